#pragma once

// Audio and video ability tree items (AVAbilityTreeRecords.h holds them all): the encoder, audio codec,
// resolution and video capture items.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

class VideoEncoderParamItem : public DomainRecord<1867>
{
    VM_RECORD(VideoEncoderParamItem)
    VM_FIELD(int32_t, ResolutionId)
    VM_TEXT(Name)
    VM_FIELD(int32_t, Width)
    VM_FIELD(int32_t, Hight)
    VM_FIELD(int32_t, MaxFrameRate)
    VM_FIELD(int32_t, MinFrameRate)
    VM_TEXT(BitRateTypeList) // one text, not a list
    VM_FIELD(int32_t, MaxBitRate)
    VM_FIELD(int32_t, MinBitRate)
    VM_FIELD(int32_t, MaxQuality)
    VM_FIELD(int32_t, MinQuality)
    VM_FIELD(int32_t, MaxIFrameInterval)
    VM_FIELD(int32_t, MinIFrameInterval)
};

class VideoEncoderAbilityParam : public DomainRecord<1866>
{
    VM_RECORD(VideoEncoderAbilityParam)
    VM_FIELD(int32_t, EncoderType)
    VM_TEXT(EncoderName)
    VM_VALUE(std::vector<int32_t>, EncodeLevelList) // one comma-joined attribute in XML
    VM_FIELD(int32_t, VideoEncodeTotleAbility)
    VM_VALUE(RecordList<VideoEncoderParamItem>, VideoEncoderParamItemList)
};

// One audio codec a camera can encode.
class AudioEncodeTypeParam : public DomainRecord<1854>
{
    VM_RECORD(AudioEncodeTypeParam)
    VM_FIELD(int32_t, Id)
    VM_FIELD(int32_t, Type)
    VM_FIELD(int32_t, Mode)
    VM_TEXT(Description)
};

// One audio codec a camera can decode; the fields of AudioEncodeTypeParam.
class AudioDecodeTypeParam : public DomainRecord<1853>
{
    VM_RECORD(AudioDecodeTypeParam)
    VM_FIELD(int32_t, Id)
    VM_FIELD(int32_t, Type)
    VM_FIELD(int32_t, Mode)
    VM_TEXT(Description)
};

// One resolution under one video system.
class VideoResolutionAbilityParamItem : public DomainRecord<1864>
{
    VM_RECORD(VideoResolutionAbilityParamItem)
    VM_FIELD(int32_t, VideoSystem)
    VM_TEXT(Name)
    VM_FIELD(int32_t, Width)
    VM_FIELD(int32_t, Height)
    VM_FIELD(int32_t, SourceFrameRate)
};

// One resolution id with its picture size and source frame rate under each video system.
class VideoResolutionAbilityParam : public DomainRecord<1863>
{
    VM_RECORD(VideoResolutionAbilityParam)
    VM_FIELD(int32_t, ResolutionId)
    VM_VALUE(RecordList<VideoResolutionAbilityParamItem>, VideoResolutionAbilityParamItemList)
};

// One video capture input.
class VideoCaptureParam : public DomainRecord<1969>
{
    VM_RECORD(VideoCaptureParam)
    VM_FIELD(int32_t, CaptureId)
    VM_FIELD(int32_t, ResolutionId)
    VM_FIELD(int32_t, Interlace)
    VM_TEXT(DeviceName)
    VM_FIELD(int32_t, VIPId)
    VM_FIELD(int32_t, BufferNumber)
};
