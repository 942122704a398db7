#pragma once

// Device configuration tree records (DeviceConfigTreeRecords.h holds them all): the encoder and resolution
// ability trees, encoder parameters, the streams of a channel and its video abilities.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AVAbilityTreeItemRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/StreamEncodingRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class VideoEncoderAbilityConfig : public DomainRecord<1865>
{
    VM_RECORD(VideoEncoderAbilityConfig)
    VM_FIELD(int32_t, Version)
    VM_FIELD(bool, ResetFlag)
    VM_VALUE(RecordList<VideoEncoderAbilityParam>, VideoEncoderAbilityParamList)
};

class VideoResolutionAbilityConfig : public DomainRecord<1862>
{
    VM_RECORD(VideoResolutionAbilityConfig)
    VM_VALUE(RecordList<VideoSystem>, VideoSystemList)
    VM_VALUE(RecordList<VideoResolutionAbilityParam>, VideoResolutionAbilityParamList)
};

class VideoEncoderParam : public DomainRecord<1872>
{
    VM_RECORD(VideoEncoderParam)
    VM_FIELD(int32_t, VideoEncoderType)
    VM_TEXT(EncodeTypeName)
    VM_VALUE(std::vector<int32_t>, EncodeLevelList) // one comma-joined attribute in XML
    VM_VALUE(RecordList<VideoEncoderParamItem>, VideoEncoderParamItem)
};

// One stream of a channel.
class BaseStream : public DomainRecord<1870>
{
    VM_RECORD(BaseStream)
    VM_FIELD(int32_t, StreamID)
    VM_VALUE(RecordList<VideoEncoderParam>, VideoEncoderParamList)
};

// The video abilities of one channel.
class VideoAbilityParam : public DomainRecord<1874>
{
    VM_RECORD(VideoAbilityParam)
    VM_FIELD(int32_t, ChannelId)
    VM_VALUE(::ROIAbility, ROIAbility)
    VM_VALUE(RecordList<BaseStream>, BaseStreamList)
    VM_VALUE(RecordList<SVCStreamAbility>, SVCStreamAbilityList)
};
