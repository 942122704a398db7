// OpenCL runtime loading, context by vendor preference, programs and kernels.
#include "media/OpenCL.h"

#include "media/FisheyeTypes.h"

#include <cstring>
#include <dlfcn.h>

OpenCL::OpenCL(const char *library)
{
    m_module = dlopen(library, RTLD_NOW | RTLD_LOCAL);
}

OpenCL::~OpenCL()
{
    releaseObjects();
    if (m_module)
        dlclose(m_module);
}

void *OpenCL::symbol(const char *name) const
{
    return m_module ? dlsym(m_module, name) : nullptr;
}

int OpenCL::init()
{
    if (!m_module)
        return -1;
    struct Entry {
        const char *name;
        void **slot;
    } entries[] = {
        {"clGetDeviceIDs", reinterpret_cast<void **>(&m_clGetDeviceIDs)},
        {"clCreateContext", reinterpret_cast<void **>(&m_clCreateContext)},
        {"clGetDeviceInfo", reinterpret_cast<void **>(&m_clGetDeviceInfo)},
        {"clGetPlatformIDs", reinterpret_cast<void **>(&m_clGetPlatformIDs)},
        {"clGetPlatformInfo", reinterpret_cast<void **>(&m_clGetPlatformInfo)},
        {"clReleaseContext", reinterpret_cast<void **>(&m_clReleaseContext)},
        {"clCreateCommandQueue", reinterpret_cast<void **>(&m_clCreateCommandQueue)},
        {"clReleaseCommandQueue", reinterpret_cast<void **>(&m_clReleaseCommandQueue)},
        {"clCreateProgramWithSource", reinterpret_cast<void **>(&m_clCreateProgramWithSource)},
        {"clBuildProgram", reinterpret_cast<void **>(&m_clBuildProgram)},
        {"clGetProgramBuildInfo", reinterpret_cast<void **>(&m_clGetProgramBuildInfo)},
        {"clReleaseProgram", reinterpret_cast<void **>(&m_clReleaseProgram)},
        {"clCreateKernel", reinterpret_cast<void **>(&m_clCreateKernel)},
        {"clReleaseKernel", reinterpret_cast<void **>(&m_clReleaseKernel)},
    };
    int code = -2;
    for (const Entry &e : entries) {
        *e.slot = symbol(e.name);
        if (!*e.slot)
            return code;
        --code;
    }
    // The four preferred vendors, then any platform with any device type.
    const struct {
        const char *vendor;
        cl_device_type type;
    } preference[] = {
        {"Advanced Micro Devices, Inc.", CL_DEVICE_TYPE_GPU},
        {"NVIDIA Corporation", CL_DEVICE_TYPE_GPU},
        {"Intel Corporation", CL_DEVICE_TYPE_CPU},
        {"Advanced Micro Devices, Inc.", CL_DEVICE_TYPE_CPU},
        {nullptr, CL_DEVICE_TYPE_ALL},
    };
    bool made = false;
    for (const auto &p : preference) {
        if (createContext(p.vendor, p.type) == 0) {
            made = true;
            break;
        }
    }
    if (!made) {
        fisheyeDiag("OpenCL::init", "createContext  faild!\n");
        return -1;
    }
    m_device = m_devices.front().id;
    cl_int error = CL_SUCCESS;
    m_queue = m_clCreateCommandQueue(m_context, m_device, CL_QUEUE_PROFILING_ENABLE, &error);
    if (!m_queue || error != CL_SUCCESS) {
        fisheyeDiag("OpenCL::init", "clCreateCommandQueue failed!\n");
        m_queue = nullptr;
        m_clReleaseContext(m_context);
        m_context = nullptr;
        return -1;
    }
    return 0;
}

int OpenCL::createContext(const char *vendor, cl_device_type type)
{
    cl_platform_id platforms[5];
    cl_uint count = 0;
    if (m_clGetPlatformIDs(5, platforms, &count) != CL_SUCCESS) {
        fisheyeDiag("OpenCL::createContext", "clGetPlatformIDs failed!\n");
        return -1;
    }
    for (cl_uint i = 0; i < count && i < 5; ++i) {
        char name[101] = {0};
        m_clGetPlatformInfo(platforms[i], CL_PLATFORM_VENDOR, 100, name, nullptr);
        fisheyeDiag("OpenCL::createContext", "Platform\t[%s]\n", name);
        if (vendor && std::strncmp(name, vendor, 5) != 0)
            continue;
        if (createDevice(platforms[i], type) == 0)
            return 0;
    }
    return -1;
}

int OpenCL::createDevice(cl_platform_id platform, cl_device_type type)
{
    cl_device_id ids[5];
    cl_uint count = 0;
    if (m_clGetDeviceIDs(platform, type, 5, ids, &count) != CL_SUCCESS || count == 0)
        return -1;
    if (count > 5)
        count = 5;
    const cl_context_properties props[] = {CL_CONTEXT_PLATFORM, reinterpret_cast<cl_context_properties>(platform), 0};
    cl_int error = CL_SUCCESS;
    cl_context context = m_clCreateContext(props, count, ids, nullptr, nullptr, &error);
    if (!context || error != CL_SUCCESS)
        return -1;
    if (m_context)
        m_clReleaseContext(m_context);
    m_context = context;
    const char *where = "OpenCL::createDevice";
    for (cl_uint i = 0; i < count; ++i) {
        OpenCLDevice d{};
        m_clGetDeviceInfo(ids[i], CL_DEVICE_NAME, 100, d.name, nullptr);
        fisheyeDiag(where, "Device\t[%s]\n", d.name);
        size_t w = 0, h = 0, group = 0, sizes[3] = {0, 0, 0};
        cl_uint units = 0, dims = 0;
        cl_ulong memory = 0;
        m_clGetDeviceInfo(ids[i], CL_DEVICE_IMAGE2D_MAX_WIDTH, sizeof w, &w, nullptr);
        m_clGetDeviceInfo(ids[i], CL_DEVICE_IMAGE2D_MAX_HEIGHT, sizeof h, &h, nullptr);
        m_clGetDeviceInfo(ids[i], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof units, &units, nullptr);
        m_clGetDeviceInfo(ids[i], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof group, &group, nullptr);
        m_clGetDeviceInfo(ids[i], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof dims, &dims, nullptr);
        m_clGetDeviceInfo(ids[i], CL_DEVICE_MAX_WORK_ITEM_SIZES, sizeof sizes, sizes, nullptr);
        m_clGetDeviceInfo(ids[i], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof memory, &memory, nullptr);
        fisheyeDiag(where, "Device\t[%d]\n", int(w));
        fisheyeDiag(where, "Device\t[%d]\n", int(h));
        fisheyeDiag(where, "Device\t[%d]\n", int(units));
        fisheyeDiag(where, "Device\t[%d]\n", int(group));
        fisheyeDiag(where, "Device\t[%d]\n", int(dims));
        for (size_t s : sizes)
            fisheyeDiag(where, "Device\t[%d]\n", int(s));
        fisheyeDiag(where, "Device MEM\t[%d]\n", int(memory));
        fisheyeDiag(where, "Device\t[%d]\n", int(dims));
        d.platform = platform;
        d.type = type;
        d.id = ids[i];
        m_devices.push_back(d);
    }
    return 0;
}

cl_program OpenCL::createProgram(const char *text)
{
    if (!m_context || !m_clCreateProgramWithSource)
        return nullptr;
    cl_int error = CL_SUCCESS;
    cl_program program = m_clCreateProgramWithSource(m_context, 1, &text, nullptr, &error);
    if (!program || error != CL_SUCCESS) {
        fisheyeDiag("OpenCL::createProgram", "clCreateProgramWithSource failed!\n");
        return nullptr;
    }
    if (m_clBuildProgram(program, 1, &m_device, nullptr, nullptr, nullptr) != CL_SUCCESS) {
        fisheyeDiag("OpenCL::createProgram", "clBuildProgram failed!\n");
        size_t size = 0;
        m_clGetProgramBuildInfo(program, m_device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size);
        std::string log(size, '\0');
        if (size)
            m_clGetProgramBuildInfo(program, m_device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr);
        fisheyeDiag("OpenCL::createProgram", "############\n%s\n", log.c_str());
        m_clReleaseProgram(program);
        return nullptr;
    }
    return program;
}

cl_kernel OpenCL::createKernel(cl_program program, const char *name)
{
    if (!program || !m_clCreateKernel)
        return nullptr;
    cl_int error = CL_SUCCESS;
    cl_kernel kernel = m_clCreateKernel(program, name, &error);
    if (error != CL_SUCCESS) {
        fisheyeDiag("OpenCL::createKernel", "%s error!\n", name);
        return nullptr;
    }
    return kernel;
}

void OpenCL::releaseProgram(cl_program program)
{
    if (program && m_clReleaseProgram)
        m_clReleaseProgram(program);
}

void OpenCL::releaseKernel(cl_kernel kernel)
{
    if (kernel && m_clReleaseKernel)
        m_clReleaseKernel(kernel);
}

void OpenCL::releaseObjects()
{
    if (m_queue && m_clReleaseCommandQueue)
        m_clReleaseCommandQueue(m_queue);
    if (m_context && m_clReleaseContext)
        m_clReleaseContext(m_context);
    m_queue = nullptr;
    m_context = nullptr;
    m_device = nullptr;
    m_devices.clear();
}
