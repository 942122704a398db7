#pragma once

// Stream quality records (StreamQualityRecords.h holds them all): a camera's source resolution and video
// system, picture adjustments, the stream facts shown on the picture, and a stream request with its answer.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioVideoTypeRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/StreamEncodingRecords.h"
#include "domain/records/TimeSystemRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The source format of one camera.
class SourceResolution : public DomainRecord<333>
{
    VM_RECORD(SourceResolution)
    VM_FIELD(int32_t, CameraId)
    VM_VALUE(VideoSystem, VideoSystem)
    VM_VALUE(VideoResolution, VideoResolution)
};

// The video system of one channel.
class CameraVideoSystem : public DomainRecord<119>
{
    VM_RECORD(CameraVideoSystem)
    VM_FIELD(int32_t, ChannelId)
    VM_VALUE(VideoSystemParam, VideoSystemParam)
};

// The picture adjustments of one camera.
class VideoQuality : public DomainRecord<385>
{
    VM_RECORD(VideoQuality)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, Contrast)
    VM_FIELD(int32_t, Brightness)
    VM_FIELD(int32_t, Hue)
    VM_FIELD(int32_t, Saturation)
    VM_FIELD(int32_t, Sharpness)
};

// Which stream facts are shown on the picture.
class SpecialCustom : public DomainRecord<336>
{
    VM_RECORD(SpecialCustom)
    VM_FIELD(bool, DispalyInfoShowFlag)
    VM_FIELD(bool, StreamNameShowFlag)
    VM_FIELD(bool, EncodeTypeShowFlag)
    VM_FIELD(bool, ResolutionNameShowFlag)
    VM_FIELD(bool, FrameRateShowFlag)
    VM_FIELD(bool, BitRateShowFlag)
};

// A client's request for a stream of a camera.
class VideoStreamRequestInfo : public DomainRecord<388>
{
    VM_RECORD(VideoStreamRequestInfo)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, StreamId)
    VM_FIELD(int32_t, Mode)
    VM_FIELD(int32_t, DataChannelId)
};

// The device's answer: a consumer number, the address to fetch from and the stream's settings.
class VideoStreamResponseInfo : public DomainRecord<389>
{
    VM_RECORD(VideoStreamResponseInfo)
    VM_FIELD(int32_t, ConsumerId)
    VM_VALUE(InetAddr, InetAddr)
    VM_VALUE(AVStreamParam, AVStreamParam)
};
