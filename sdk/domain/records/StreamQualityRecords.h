#pragma once

// Stream, resolution and quality records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>

// The encoding quality of a camera.
class VideoEncodeQuality : public DomainRecord<375>
{
    VM_RECORD(VideoEncodeQuality)
    VM_FIELD(int32_t, VideoSystem)
    VM_FIELD(double, FrameRate) // frames per second
    VM_FIELD(int32_t, ImageFormatId)
    VM_FIELD(int32_t, BitRateType)
    VM_FIELD(int32_t, BitRate)
    VM_FIELD(int32_t, Quant)
    VM_FIELD(int32_t, IFrameInterval)
    VM_FIELD(int32_t, EncodeType)
    VM_FIELD(int32_t, Quality)
    VM_FIELD(int32_t, CodingFlag)
};
