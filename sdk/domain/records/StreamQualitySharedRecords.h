#pragma once

// The stream quality records that other record groups nest, apart from the rest of their group so that
// those groups parse only these; StreamQualityRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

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

// The settings of one configured stream: width before height and a fractional frame rate,
// unlike AVStreamParam.
class StreamConfigure : public DomainRecord<339>
{
    VM_RECORD(StreamConfigure)
    VM_FIELD(int32_t, StreamId)
    VM_TEXT(StreamName)
    VM_FIELD(int32_t, VideoWidth)
    VM_FIELD(int32_t, VideoHeight)
    VM_FIELD(double, FrameRate) // frames per second
    VM_FIELD(int32_t, BitRateType)
    VM_FIELD(int32_t, BitRate)
    VM_FIELD(int32_t, Quality)
    VM_FIELD(int32_t, IFrameInterval)
    VM_FIELD(int32_t, IFrameIntervalUnit)
    VM_FIELD(int32_t, VideoEncoderType)
    VM_FIELD(int32_t, VideoEncodeLevel)
    VM_FIELD(int32_t, AudioEncoderType)
    VM_FIELD(int32_t, ResolutionId)
};

// One encoder type a stream offers. Exists only inside StreamEncodeAbility; its resolution is
// a text here.
class StreamEncodeAbilityItem : public DomainRecord<1856>
{
    VM_RECORD(StreamEncodeAbilityItem)
    VM_FIELD(int32_t, VideoEncoderType)
    VM_TEXT(ResolutionId)
};

// What a stream can be encoded with.
class StreamEncodeAbility : public DomainRecord<340>
{
    VM_RECORD(StreamEncodeAbility)
    VM_FIELD(int32_t, StreamId)
    VM_VALUE(RecordList<StreamEncodeAbilityItem>, StreamEncodeAbilityItemList)
};

// One source resolution a camera can take.
class SourceResolutionAbility : public DomainRecord<334>
{
    VM_RECORD(SourceResolutionAbility)
    VM_FIELD(int32_t, ResolutionId)
    VM_FIELD(int32_t, SourceResolutionId)
    VM_FIELD(int32_t, Mode)
};
