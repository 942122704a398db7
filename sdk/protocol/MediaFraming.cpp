// Reading and writing the packet and slice layouts of the media data connection.
#include "protocol/MediaFraming.h"

#include <cstring>

namespace mediaframing {
namespace {
struct CodecRow
{
    int byte;
    int code;
};

constexpr CodecRow kSliceCodecs[] = {
    {0x80, 1},   {0x81, 7},   {0x82, 0},   {0x83, 2},   {0x90, 102},
    {0x91, 103}, {0x92, 107}, {0x93, 108}, {0x94, 105}, {0x95, 110},
};

uint64_t readBigEndian(const uint8_t *bytes, int width)
{
    uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

void writeBigEndian(uint64_t value, int width, uint8_t *out)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<uint8_t>(value & 0xFF);
        value >>= 8;
    }
}

uint64_t readLittleEndian(const uint8_t *bytes, int width)
{
    uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

int64_t fieldValue(const FrameInfoFieldRow &row, uint64_t raw)
{
    if (row.isSigned && row.width == 1)
        return static_cast<int8_t>(raw);
    return static_cast<int64_t>(raw);
}
} // namespace

void readFrameInfo(const uint8_t *block, int64_t available, uint32_t frameInfoLength, FrameInfo &info)
{
    // A zero-padded copy of the block, so that a field straddling the end of the data reads zeros.
    uint8_t local[kTextOffset + kTextLength] = {};
    const int64_t copied = available < int64_t(sizeof local) ? available : int64_t(sizeof local);
    if (copied > 0)
        std::memcpy(local, block, size_t(copied));
    // The sequence number is always read.
    for (int f = 0; f < kFrameInfoFieldCount; ++f) {
        const FrameInfoFieldRow &row = kFrameInfoFields[f];
        if (f != kSequence && uint32_t(row.offset - 4) >= frameInfoLength)
            continue;
        info.values[f] = fieldValue(row, readBigEndian(local + row.offset, row.width));
    }
    if (uint32_t(kTextOffset - 4) < frameInfoLength) {
        std::memcpy(info.text, local + kTextOffset, kTextLength);
        info.text[kTextLength] = '\0';
    }
}

void writeFrameInfo(const FrameInfo &info, uint8_t *out)
{
    std::memset(out, 0, 4 + kFullFrameInfoLength);
    writeBigEndian(kFullFrameInfoLength, 4, out);
    for (int f = 0; f < kFrameInfoFieldCount; ++f) {
        const FrameInfoFieldRow &row = kFrameInfoFields[f];
        writeBigEndian(static_cast<uint64_t>(info.values[f]), row.width, out + row.offset);
    }
    std::memcpy(out + kTextOffset, info.text, kTextLength);
}

void frameInfoToAVData(const FrameInfo &info, AVData &frame)
{
    const int64_t *v = info.values;
    frame.setSequenceId(int32_t(v[kSequence]));
    frame.setTimeStamp(v[kTimeStamp]);
    frame.setTimeStamp2(v[kTimeStamp2]);
    frame.setAuxValue3(int32_t(v[kAttributeA]));
    frame.setAuxValue4(int32_t(v[kStreamId]));
    frame.setHeight(int32_t(v[kHeight]));
    frame.setWidth(int32_t(v[kWidth]));
    frame.setPackType(int32_t(v[kPackFormat]));
    frame.setMediaType(int32_t(v[kMediaType]));
    frame.setEncoderType(int32_t(v[kCodec]));
    frame.setBitRate(int32_t(v[kBitRate]));
    frame.setFrameRate(int32_t(v[kFrameRate]));
    frame.setFrameType(int32_t(v[kFrameType]));
    frame.setAuxValue5(int32_t(v[kAttributeB]));
    frame.setAuxValue6(int32_t(v[kAttributeC]));
    frame.setAuxValue1(int32_t(v[kChannelId]));
    frame.setAuxText(info.text);
}

void frameInfoFromAVData(const AVData &frame, FrameInfo &info)
{
    int64_t *v = info.values;
    v[kSequence] = uint32_t(frame.getSequenceId());
    v[kTimeStamp] = frame.getTimeStamp();
    v[kTimeStamp2] = frame.getTimeStamp2();
    v[kAttributeA] = frame.getAuxValue3();
    v[kStreamId] = frame.getAuxValue4();
    v[kHeight] = frame.getHeight();
    v[kWidth] = frame.getWidth();
    v[kPackFormat] = frame.getPackType();
    v[kMediaType] = frame.getMediaType();
    v[kCodec] = frame.getEncoderType();
    v[kBitRate] = frame.getBitRate();
    v[kFrameRate] = frame.getFrameRate();
    v[kFrameType] = frame.getFrameType();
    v[kAttributeB] = frame.getAuxValue5();
    v[kAttributeC] = frame.getAuxValue6();
    v[kPayloadLength] = frame.getDataLength();
    v[kChannelId] = 0;
    std::memset(info.text, 0, sizeof info.text);
}

void writePacketHead(uint32_t sequence, uint8_t packFormat, uint32_t followingLength, uint8_t *out)
{
    std::memset(out, 0, kPacketHeadLength);
    out[0] = kPacketMagic;
    out[1] = kPacketVersion;
    writeBigEndian(sequence, 4, out + 4);
    out[15] = packFormat;
    writeBigEndian(followingLength, 4, out + 16);
}

bool readSliceFrameHeader(const uint8_t *frame, int length, SliceFrameHeader &header)
{
    if (length < kSliceFrameHeaderLength)
        return false;
    header.kind = frame[0] & 0x7F;
    header.keyFrame = (frame[0] & 0x80) != 0;
    header.codecByte = frame[1];
    int next = 4;
    if (header.kind == kSliceKindVideo) {
        header.width = int(readLittleEndian(frame + 4, 2));
        header.height = int(readLittleEndian(frame + 6, 2));
    }
    if (header.kind == kSliceKindVideo || header.kind == kSliceKindAudio)
        next = 8;
    header.timeStamp = static_cast<int64_t>(readLittleEndian(frame + next + 4, 8));
    header.headerLength = next + 12;
    return true;
}

int sliceCodecCode(int codecByte)
{
    for (const CodecRow &row : kSliceCodecs)
        if (row.byte == codecByte)
            return row.code;
    return 255;
}

int sliceCodecByte(int codecCode)
{
    for (const CodecRow &row : kSliceCodecs)
        if (row.code == codecCode)
            return row.byte;
    return 0;
}

int sliceMediaType(int kind)
{
    switch (kind) {
    case kSliceKindVideo:
        return 1;
    case kSliceKindAudio:
        return 2;
    case kSliceKindPrivate:
        // The media type every reader of a frame takes for analysis data.
        return 4;
    default:
        return 0;
    }
}
} // namespace mediaframing
