#include "base/ByteBuffer.h"

#include <cstdlib>
#include <cstring>

ByteBuffer::ByteBuffer() : m_data(nullptr), m_readPtr(nullptr), m_capacity(0), m_length(0), m_reserved(0)
{
}

ByteBuffer::~ByteBuffer()
{
    std::free(m_data);
}

bool ByteBuffer::alloc(int size)
{
    if (size <= 0)
        return false;
    if (m_data && m_capacity == static_cast<unsigned>(size)) {
        memset(m_data, 0, m_capacity);
        m_readPtr = m_data;
        m_length = 0;
        return true;
    }
    std::free(m_data);
    m_data = nullptr;
    m_readPtr = nullptr;
    m_length = 0;
    m_data = static_cast<unsigned char *>(calloc(static_cast<size_t>(size), 1));
    if (!m_data)
        return false;
    m_readPtr = m_data;
    m_capacity = static_cast<unsigned>(size);
    return true;
}

bool ByteBuffer::append(const void *bytes, unsigned count)
{
    if (!bytes || !m_data || count > m_capacity - m_length)
        return false;
    if (count > 0)
        memcpy(m_data + m_length, bytes, count);
    m_length += count;
    return true;
}

bool ByteBuffer::appendBuffer(const ByteBuffer &source)
{
    return append(source.m_readPtr, source.m_length);
}

bool ByteBuffer::appendInt32(const int32_t *value)
{
    return value && append(value, 4);
}

bool ByteBuffer::appendInt16(const int16_t *value)
{
    return value && append(value, 2);
}

void ByteBuffer::setLength(unsigned count)
{
    m_length = count < m_capacity ? count : m_capacity;
}

void ByteBuffer::release()
{
    std::free(m_data);
    m_data = nullptr;
    m_readPtr = nullptr;
    m_capacity = 0;
    m_length = 0;
}

void ByteBuffer::free()
{
    std::free(m_data);
    m_data = nullptr;
    m_readPtr = nullptr;
}
