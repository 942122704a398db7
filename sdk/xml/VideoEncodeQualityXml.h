#pragma once

// A video encoding setting: system, frame rate, format, bit rate, quantiser, key frame interval, type and
// quality.

#include "domain/TableMapper.h"
#include "domain/records/StreamQualityRecords.h"

class VideoEncodeQualityXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoEncodeQuality)
};
