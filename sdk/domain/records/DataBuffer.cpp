#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/DataBuffer.h"

#include <cstring>
#include <new>

DataBuffer::DataBuffer(const DataBuffer &other) : DomainRecord(other)
{
    setData(other.m_Data, other.m_DataLength);
}

// Assigning an empty buffer empties the target, so a copy always equals its source.
DataBuffer &DataBuffer::operator=(const DataBuffer &other)
{
    if (this != &other) {
        DomainRecord::operator=(other);
        if (other.m_Data == nullptr || other.m_DataLength <= 0)
            clear();
        else
            setData(other.m_Data, other.m_DataLength);
    }
    return *this;
}

DataBuffer::~DataBuffer()
{
    clear();
}

void DataBuffer::clear()
{
    delete[] m_Data;
    m_Data = nullptr;
    m_DataLength = 0;
}

bool DataBuffer::setData(const uint8_t *bytes, int32_t length)
{
    if (bytes == nullptr || length <= 0)
        return false;
    if (m_Data != nullptr && m_DataLength >= length) {
        std::memmove(m_Data, bytes, size_t(length));
    } else {
        auto *block = new (std::nothrow) uint8_t[size_t(length)];
        if (block == nullptr)
            return false;
        std::memcpy(block, bytes, size_t(length));
        delete[] m_Data;
        m_Data = block;
    }
    m_DataLength = length;
    return true;
}
