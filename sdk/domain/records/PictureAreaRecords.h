#pragma once

// Picture areas, blind areas, cell masks and regions of interest.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

// A rectangle of the picture.
class AreaParam : public DomainRecord<29>
{
    VM_RECORD(AreaParam)
    VM_FIELD(int32_t, TopX)
    VM_FIELD(int32_t, TopY)
    VM_FIELD(int32_t, Width)
    VM_FIELD(int32_t, Height)
};

// A colour with transparency.
class ColorParam : public DomainRecord<79>
{
    VM_RECORD(ColorParam)
    VM_FIELD(int32_t, Red)
    VM_FIELD(int32_t, Green)
    VM_FIELD(int32_t, Blue)
    VM_FIELD(int32_t, Alpha)
};

// One privacy mask of a channel.
class BlindAreaParam : public DomainRecord<53>
{
    VM_RECORD(BlindAreaParam)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, AreaId)
    VM_FIELD(bool, EnableFlag)
    VM_VALUE(ColorParam, Color)
    VM_VALUE(AreaParam, AreaParam)
    VM_TEXT(AreaName)
    VM_FIELD(int32_t, MirrorValue)
    VM_FIELD(int32_t, Type, 1)
};

// One region of interest of a stream.
class ROIInfoParam : public DomainRecord<295>
{
    VM_RECORD(ROIInfoParam)
    VM_TEXT(Name)
    VM_FIELD(int32_t, StreamID)
    VM_FIELD(int32_t, IndexID)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, ROILevel)
    VM_VALUE(AreaParam, AreaParam)
};

// A grid of cells over the picture with an owned block of mask bytes. DataLength is 0 whenever
// there is no block.
class DetectionAreaV2 : public DomainRecord<96>
{
public:
    DetectionAreaV2() = default;
    DetectionAreaV2(const DetectionAreaV2 &other);
    DetectionAreaV2 &operator=(const DetectionAreaV2 &other);
    ~DetectionAreaV2() override;

    VM_FIELD(int32_t, WidthCellNumber)
    VM_FIELD(int32_t, HighCellNumber)

    // The block (no copy), null when there is none.
    const uint8_t *getData() const { return m_Data; }
    int32_t getDataLength() const { return m_DataLength; }
    // Copies `length` bytes into a zero-filled block of that length, reusing the block when the
    // length is unchanged; 0. -4, changing nothing, for no bytes, a negative length or a block
    // that cannot be had (the new block is allocated before the old one is freed).
    int32_t setData(const uint8_t *bytes, int32_t length);

private:
    uint8_t *m_Data = nullptr;
    int32_t m_DataLength = 0;
};
