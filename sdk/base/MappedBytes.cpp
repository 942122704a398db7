// Mapped byte buffers.
#include "base/MappedBytes.h"

#include <cstring>
#include <sys/mman.h>
#include <utility>

uint8_t *MappedBytes::map(size_t size)
{
    if (size == 0)
        return nullptr;
    void *p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<uint8_t *>(p);
}

void MappedBytes::unmap(uint8_t *data, size_t size)
{
    if (data)
        munmap(data, size);
}

MappedBytes::MappedBytes(size_t size) : m_data(map(size)), m_size(size) {}

MappedBytes::~MappedBytes()
{
    unmap(m_data, m_size);
}

MappedBytes::MappedBytes(MappedBytes &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0))
{
}

MappedBytes &MappedBytes::operator=(MappedBytes &&other) noexcept
{
    if (this != &other) {
        unmap(m_data, m_size);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

void MappedBytes::zero()
{
    if (m_data && madvise(m_data, m_size, MADV_DONTNEED) != 0)
        std::memset(m_data, 0, m_size);
}
