#pragma once

// Stream and encoding records: the encoding settings of one stream of a channel and the
// multicast destination of a channel's stream.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>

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
