#pragma once

// Stream format descriptions and the request records of the media commands: the audio and
// video format of a stream, the stream request (13001) and the data channel request (12005).

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>

// An audio format in the manner of a wave format header.
class AudioInfo : public DomainRecord<36>
{
    VM_RECORD(AudioInfo)
    VM_FIELD(uint16_t, FormatTag)
    VM_FIELD(uint16_t, Channels)
    VM_FIELD(int32_t, SamplesPerSec)
    VM_FIELD(int32_t, AvgBytesPerSec)
    VM_FIELD(uint16_t, BlockAlign)
    VM_FIELD(uint16_t, BitsPerSample)
    VM_FIELD(uint16_t, CBSize)
    VM_FIELD(int32_t, EncodeType)
};

// A video format in the manner of a bitmap info header, with the stream's parameter sets.
// SPS_PPSData is a byte string (parameter sets hold zero bytes): set it from a std::string
// that carries its length; readers use at most min(SPS_PPSDataLen, its size) bytes.
class VideoInfo : public DomainRecord<378>
{
    VM_RECORD(VideoInfo)
    VM_FIELD(int32_t, BitRate)
    VM_FIELD(int32_t, BitErrorRate)
    VM_FIELD(int32_t, TimePerFrame)
    VM_FIELD(int32_t, Size)
    VM_FIELD(int32_t, Width)
    VM_FIELD(int32_t, Height)
    VM_FIELD(uint16_t, Planes)
    VM_FIELD(uint16_t, BitCount)
    VM_FIELD(int32_t, Compression)
    VM_FIELD(int32_t, SizeImage)
    VM_FIELD(int32_t, XPelsPerMeter)
    VM_FIELD(int32_t, YPelsPerMeter)
    VM_FIELD(int32_t, ClrUsed)
    VM_FIELD(int32_t, ClrImportant)
    VM_TEXT(SPS_PPSData)
    VM_FIELD(int32_t, SPS_PPSDataLen)
};

// The stream request; the video controller sends Mode 2.
class VideoStreamParamReq : public DomainRecord<1104>
{
    VM_RECORD(VideoStreamParamReq)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, StreamId)
    VM_FIELD(int32_t, DataChannelId)
    VM_FIELD(int32_t, Mode)
};

// Pack format of a media data channel: 1 packet framing, 2 slice framing.
class PackFormat : public DomainRecord<1929>
{
    VM_RECORD(PackFormat)
    VM_FIELD(int32_t, Mode, 1)
};

class Protocol : public DomainRecord<1928>
{
    VM_RECORD(Protocol)
    VM_FIELD(int32_t, Type, 1)
};
