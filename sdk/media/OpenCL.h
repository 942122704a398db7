// The OpenCL runtime, loaded at run time from the system's ICD loader: its
// entry points bound by name, a context and command queue on the preferred
// platform's devices, programs and kernels. No link-time OpenCL dependency.
#ifndef MORVANE_MEDIA_OPENCL_H
#define MORVANE_MEDIA_OPENCL_H

#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#include <string>
#include <vector>

struct OpenCLDevice
{
    char name[101];
    cl_platform_id platform;
    cl_device_type type;
    cl_device_id id;
};

class OpenCL
{
public:
    static constexpr const char *kDefaultLibrary = "libOpenCL.so.1";

    // Loads the module (nothing is bound yet).
    explicit OpenCL(const char *library = kDefaultLibrary);
    ~OpenCL();
    OpenCL(const OpenCL &) = delete;
    OpenCL &operator=(const OpenCL &) = delete;

    // Binds the entry points (no module -1, first missing -2 ...), then makes a
    // context by vendor preference and a command queue; 0 or -1.
    int init();
    int createContext(const char *vendor, cl_device_type type);
    int createDevice(cl_platform_id platform, cl_device_type type);
    // Null on failure (printed with the build log).
    cl_program createProgram(const char *text);
    // Null on failure.
    cl_kernel createKernel(cl_program program, const char *name);
    // Releases the queue and the context (the module stays loaded).
    void releaseObjects();
    void releaseProgram(cl_program program);
    void releaseKernel(cl_kernel kernel);

    void *module() const { return m_module; }
    // An entry point by name from the module (null without it).
    void *symbol(const char *name) const;
    cl_context context() const { return m_context; }
    cl_command_queue queue() const { return m_queue; }
    cl_device_id device() const { return m_device; }
    const std::vector<OpenCLDevice> &devices() const { return m_devices; }

private:
    void *m_module = nullptr;
    cl_device_id m_device = nullptr;
    cl_context m_context = nullptr;
    cl_command_queue m_queue = nullptr;
    std::vector<OpenCLDevice> m_devices;

    decltype(&::clGetDeviceIDs) m_clGetDeviceIDs = nullptr;
    decltype(&::clCreateContext) m_clCreateContext = nullptr;
    decltype(&::clGetDeviceInfo) m_clGetDeviceInfo = nullptr;
    decltype(&::clGetPlatformIDs) m_clGetPlatformIDs = nullptr;
    decltype(&::clGetPlatformInfo) m_clGetPlatformInfo = nullptr;
    decltype(&::clReleaseContext) m_clReleaseContext = nullptr;
    decltype(&::clCreateCommandQueue) m_clCreateCommandQueue = nullptr;
    decltype(&::clReleaseCommandQueue) m_clReleaseCommandQueue = nullptr;
    decltype(&::clCreateProgramWithSource) m_clCreateProgramWithSource = nullptr;
    decltype(&::clBuildProgram) m_clBuildProgram = nullptr;
    decltype(&::clGetProgramBuildInfo) m_clGetProgramBuildInfo = nullptr;
    decltype(&::clReleaseProgram) m_clReleaseProgram = nullptr;
    decltype(&::clCreateKernel) m_clCreateKernel = nullptr;
    decltype(&::clReleaseKernel) m_clReleaseKernel = nullptr;
};

#endif
