// Device buffers over the fisheye's host maps.
#include "media/oclBufffer.h"

#include "media/FisheyeTypes.h"

int oclBufffer::create(const OpenCL &cl, size_t size, void *hostMemory)
{
    release();
    m_context = cl.context();
    m_queue = cl.queue();
    auto createBuffer = reinterpret_cast<decltype(&::clCreateBuffer)>(cl.symbol("clCreateBuffer"));
    m_clReleaseMemObject = reinterpret_cast<decltype(&::clReleaseMemObject)>(cl.symbol("clReleaseMemObject"));
    m_clEnqueueReadBuffer = reinterpret_cast<decltype(&::clEnqueueReadBuffer)>(cl.symbol("clEnqueueReadBuffer"));
    m_clEnqueueUnmapMemObject =
        reinterpret_cast<decltype(&::clEnqueueUnmapMemObject)>(cl.symbol("clEnqueueUnmapMemObject"));
    cl_int error = CL_SUCCESS;
    if (createBuffer && m_context && size > 0)
        m_buffer = createBuffer(m_context, CL_MEM_READ_WRITE | CL_MEM_USE_HOST_PTR, size, hostMemory, &error);
    if (!m_buffer || error != CL_SUCCESS) {
        fisheyeDiag("oclBufffer::create", "createBuffer failed!\n");
        m_buffer = nullptr;
        return -1;
    }
    m_size = size;
    return 0;
}

void oclBufffer::umap()
{
    if (m_mapped && m_clEnqueueUnmapMemObject)
        m_clEnqueueUnmapMemObject(m_queue, m_buffer, m_mapped, 0, nullptr, nullptr);
    m_mapped = nullptr;
}

int oclBufffer::release()
{
    umap();
    int result = 0;
    if (m_buffer) {
        if (!m_clReleaseMemObject || m_clReleaseMemObject(m_buffer) != CL_SUCCESS) {
            fisheyeDiag("oclBufffer::release", "Could not release OpenCL buffer!\n");
            result = -1;
        }
    }
    m_buffer = nullptr;
    m_size = 0;
    return result;
}

int oclBufffer::read(void *memory, size_t size)
{
    if (!m_buffer || !m_clEnqueueReadBuffer || size > m_size)
        return -1;
    return m_clEnqueueReadBuffer(m_queue, m_buffer, CL_TRUE, 0, size, memory, 0, nullptr, nullptr) == CL_SUCCESS ? 0
                                                                                                           : -1;
}
