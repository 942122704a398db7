#pragma once

// A video encoding setting: system, frame rate, format, bit rate, quantiser, key frame interval, type and
// quality.

#include "domain/TableMapperClass.h"

class VideoEncodeQuality;

class VideoEncodeQualityXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoEncodeQuality)
};
