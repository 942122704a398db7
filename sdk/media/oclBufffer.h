// A device buffer over host memory (use-host-pointer), in the context and
// queue of the OpenCL object it was made from; read back with a blocking read.
#ifndef MORVANE_MEDIA_OCLBUFFFER_H
#define MORVANE_MEDIA_OCLBUFFFER_H

#include "media/OpenCL.h"

#include <cstddef>

class oclBufffer
{
public:
    oclBufffer() = default;
    ~oclBufffer() { release(); }
    oclBufffer(const oclBufffer &) = delete;
    oclBufffer &operator=(const oclBufffer &) = delete;

    // 0, or -1 (printed "createBuffer failed!").
    int create(const OpenCL &cl, size_t size, void *hostMemory);
    // 0, or -1 when the buffer object cannot be released (printed).
    int release();
    void umap();
    // Blocking read of size bytes into memory: 0, or -1.
    int read(void *memory, size_t size);

    cl_mem buffer() const { return m_buffer; }
    size_t size() const { return m_size; }

private:
    cl_context m_context = nullptr;
    cl_command_queue m_queue = nullptr;
    void *m_mapped = nullptr;
    size_t m_size = 0;
    cl_mem m_buffer = nullptr;
    decltype(&::clReleaseMemObject) m_clReleaseMemObject = nullptr;
    decltype(&::clEnqueueReadBuffer) m_clEnqueueReadBuffer = nullptr;
    decltype(&::clEnqueueUnmapMemObject) m_clEnqueueUnmapMemObject = nullptr;
};

#endif
