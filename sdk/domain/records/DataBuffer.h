#pragma once

#include "domain/BaseDomain.h"

#include <cstdint>

// A block of raw bytes carried in a binary message body (an imported parameter file, a
// snapshot picture, a block of a file read). Owns its block; has no XML form.
class DataBuffer : public DomainRecord<416>
{
public:
    DataBuffer() = default;
    DataBuffer(const DataBuffer &other);
    DataBuffer &operator=(const DataBuffer &other);
    ~DataBuffer() override;

    // False, changing nothing, for null bytes or a length of 0 or less. The block is kept
    // when DataLength is at least the new length, else made anew.
    bool setData(const uint8_t *bytes, int32_t length);
    const uint8_t *getData() const { return m_Data; }
    uint8_t *getData() { return m_Data; }
    int32_t getDataLength() const { return m_DataLength; }

private:
    void clear();

    int32_t m_DataLength = 0;
    uint8_t *m_Data = nullptr;
};
