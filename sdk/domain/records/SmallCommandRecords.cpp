#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/SmallCommandRecords.h"

#include <cstring>

ComData::ComData(const ComData &other) : DomainRecord(other)
{
    setData(other.m_Data, other.m_DataLength);
}

ComData &ComData::operator=(const ComData &other)
{
    if (this == &other)
        return *this;
    DomainRecord::operator=(other);
    if (!setData(other.m_Data, other.m_DataLength))
        clear();
    return *this;
}

ComData::~ComData()
{
    clear();
}

bool ComData::setData(const unsigned char *bytes, int32_t length)
{
    if (bytes == nullptr || length <= 0)
        return false;
    if (m_Data == nullptr || m_DataLength < length) {
        delete[] m_Data;
        m_Data = nullptr;
        m_DataLength = 0;
        m_Data = new unsigned char[static_cast<size_t>(length)];
    }
    std::memmove(m_Data, bytes, static_cast<size_t>(length));
    m_DataLength = length;
    return true;
}

void ComData::clear()
{
    delete[] m_Data;
    m_Data = nullptr;
    m_DataLength = 0;
}

VM_RECORD_DEFINE(ZQString)
VM_RECORD_DEFINE(ChannelId)
VM_RECORD_DEFINE(StreamId)
VM_RECORD_DEFINE(CameraInfo)
VM_RECORD_DEFINE(DeviceListInfo)
VM_RECORD_DEFINE(DetectionArea)
VM_RECORD_DEFINE(UserParam)
VM_RECORD_DEFINE(UserParamEvent)
VM_RECORD_DEFINE(PTZSpeed)
VM_RECORD_DEFINE(UserDefinedPTZ)
