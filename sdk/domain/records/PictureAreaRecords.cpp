// Copy and list code of the records of PictureAreaRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/PictureAreaRecords.h"

VM_RECORD_DEFINE(AreaParam)
VM_RECORD_DEFINE(BlindAreaParam)
VM_RECORD_DEFINE(ROIInfoParam)

#include <cstring>
#include <new>

DetectionAreaV2::DetectionAreaV2(const DetectionAreaV2 &other) : DomainRecord()
{
    *this = other;
}

DetectionAreaV2 &DetectionAreaV2::operator=(const DetectionAreaV2 &other)
{
    if (this == &other)
        return *this;
    m_WidthCellNumber = other.m_WidthCellNumber;
    m_HighCellNumber = other.m_HighCellNumber;
    if (other.m_Data) {
        setData(other.m_Data, other.m_DataLength);
    } else {
        // A source without a block: the target holds none either, and so no length.
        delete[] m_Data;
        m_Data = nullptr;
        m_DataLength = 0;
    }
    return *this;
}

DetectionAreaV2::~DetectionAreaV2()
{
    delete[] m_Data;
}

int32_t DetectionAreaV2::setData(const uint8_t *bytes, int32_t length)
{
    if (!bytes || length < 0)
        return -4;
    uint8_t *block = m_Data;
    if (length != m_DataLength || !m_Data) {
        // The new block first: a failed allocation leaves the record as it was.
        block = new (std::nothrow) uint8_t[length > 0 ? length : 1];
        if (!block)
            return -4;
        delete[] m_Data;
        m_Data = block;
    }
    m_DataLength = length;
    std::memset(block, 0, static_cast<std::size_t>(length));
    std::memcpy(block, bytes, static_cast<std::size_t>(length));
    return 0;
}

VM_RECORD_DEFINE(ColorParam)
