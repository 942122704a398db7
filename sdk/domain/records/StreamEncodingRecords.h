#pragma once

// Stream and encoding records: the encoding settings of one stream of a channel, the scalable
// sub-streams, the multicast destination of a channel's stream, the per-channel lists of streams
// and regions of interest, and the video systems a device offers.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/PictureAreaRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The height comes before the width.
class AVStreamParam : public DomainRecord<46>
{
    VM_RECORD(AVStreamParam)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, StreamId)
    VM_TEXT(StreamName)
    VM_FIELD(int32_t, VideoHeight)
    VM_FIELD(int32_t, VideoWidth)
    VM_FIELD(int32_t, FrameRate)
    VM_FIELD(int32_t, BitRateType)
    VM_FIELD(int32_t, BitRate)
    VM_FIELD(int32_t, Quality)
    VM_FIELD(int32_t, IFrameInterval)
    VM_FIELD(int32_t, IFrameIntervalUnit)
    VM_FIELD(int32_t, VideoEncoderType)
    VM_FIELD(int32_t, VideoEncodeLevel)
    VM_FIELD(int32_t, AudioEncoderType)
};

class AVStreamMulticastAddr : public DomainRecord<45>
{
    VM_RECORD(AVStreamMulticastAddr)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, ChannelId)
    VM_TEXT(MulticastIP)
    VM_FIELD(int32_t, MulticastPort)
};

// One scalable sub-stream taken from a source stream by skipping frames.
class SVCStreamParam : public DomainRecord<346>
{
    VM_RECORD(SVCStreamParam)
    VM_FIELD(int32_t, SourceStreamID)
    VM_FIELD(int32_t, SVCStreamID)
    VM_FIELD(int32_t, FrameSkipInterval)
    VM_TEXT(SVCStreamName)
};

// One video signal standard with the frame frequencies it allows.
class VideoSystem : public DomainRecord<390>
{
    VM_RECORD(VideoSystem)
    VM_FIELD(int32_t, VideoSystemId)
    VM_TEXT(VideoSystemName)
    VM_VALUE(std::vector<int32_t>, VideoFrequencyList)
};

// The per-channel lists name their channel "ChannelID", unlike the stream records' "ChannelId".
class CameraSVCStreamParam : public DomainRecord<420>
{
    VM_RECORD(CameraSVCStreamParam)
    VM_VALUE(RecordList<SVCStreamParam>, SVCStreamParamList)
    VM_FIELD(int32_t, ChannelID)
};

class CameraROIInfoParam : public DomainRecord<421>
{
    VM_RECORD(CameraROIInfoParam)
    VM_VALUE(RecordList<ROIInfoParam>, ROIInfoParamList)
    VM_FIELD(int32_t, ChannelID)
};

// Every stream and every scalable sub-stream of one channel.
class ChannelStreamParam : public DomainRecord<5007>
{
    VM_RECORD(ChannelStreamParam)
    VM_FIELD(int32_t, ChannelID)
    VM_VALUE(RecordList<AVStreamParam>, AVStreamParamVec)
    VM_VALUE(RecordList<SVCStreamParam>, SVCStreamParamVec)
};
