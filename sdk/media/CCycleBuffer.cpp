// The byte ring of the smooth-mode decoder.
#include "media/CCycleBuffer.h"

#include <algorithm>
#include <cstring>

// Keeps a fixed-size ring whose read and write positions wrap at the end. Equal positions can mean
// empty or full, so two flags tell which, and each transfer clears the opposite flag before it
// moves bytes.
CCycleBuffer::CCycleBuffer() : m_buffer(size_t(m_nBufSize)) {}

CCycleBuffer::~CCycleBuffer() = default;

int32_t CCycleBuffer::held() const
{
    if (m_full)
        return m_nBufSize;
    if (m_empty)
        return 0;
    return (m_writePos - m_readPos + m_nBufSize) % m_nBufSize;
}

int32_t CCycleBuffer::write(int32_t length, const uint8_t *source)
{
    if (length <= 0 || !source || !m_buffer.data())
        return 0;
    m_empty = false;
    if (m_full)
        return 0;
    const int32_t n = std::min(length, m_nBufSize - held());
    // The copy splits at the end of the ring: with the write position 2 bytes before it, 5 bytes
    // go as 2 there and 3 at the start, leaving the position at 3.
    const int32_t first = std::min(n, m_nBufSize - m_writePos);
    std::memcpy(m_buffer.data() + m_writePos, source, size_t(first));
    std::memcpy(m_buffer.data(), source + first, size_t(n - first));
    m_writePos = (m_writePos + n) % m_nBufSize;
    m_full = m_writePos == m_readPos;
    return n;
}

int32_t CCycleBuffer::read(int32_t length, uint8_t *destination)
{
    if (length <= 0 || !destination || !m_buffer.data())
        return 0;
    m_full = false;
    if (m_empty)
        return 0;
    // Equal positions here mean a full ring, since the empty case has returned, so the second
    // branch must yield the whole size and not 0.
    const int32_t avail = m_writePos > m_readPos ? m_writePos - m_readPos : m_nBufSize - m_readPos + m_writePos;
    const int32_t n = std::min(length, avail);
    const int32_t first = std::min(n, m_nBufSize - m_readPos);
    std::memcpy(destination, m_buffer.data() + m_readPos, size_t(first));
    std::memcpy(destination + first, m_buffer.data(), size_t(n - first));
    m_readPos = (m_readPos + n) % m_nBufSize;
    m_empty = m_readPos == m_writePos;
    return n;
}

void CCycleBuffer::reset()
{
    m_buffer.zero();
    m_readPos = m_writePos = 0;
    m_empty = true;
    m_full = false;
}
