#pragma once
// Hand-built media data connection bytes for the connector and sender tests: packets of packet
// framing and slices of slice framing, written here from the layouts, not with the library's own
// writers, so that a mistake in those is not mirrored.

#include <cstdint>
#include <string>

namespace mediabytes {
inline void putBig(std::string &out, uint64_t value, int width)
{
    for (int i = width - 1; i >= 0; --i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

inline void putLittle(std::string &out, uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

struct PacketFields
{
    uint32_t sequence = 1;
    uint64_t timeStamp = 0x0000000100000002ull;
    uint64_t timeStamp2 = 77;
    uint8_t attributeA = 1;
    uint8_t streamId = 1;
    uint16_t height = 720;
    uint16_t width = 1280;
    uint8_t packFormat = 1;
    uint8_t mediaType = 1;
    uint8_t codec = 1;
    uint16_t bitRate = 2048;
    uint8_t frameRate = 25;
    uint8_t frameType = 1;
    int8_t attributeB = -2;
    int8_t attributeC = 3;
    int8_t channelId = 4;
    std::string text = "cam";
    uint8_t magic = 0xFF;
    uint8_t version = 0x01;
};

// One packet: the 20-byte head, L, the first L bytes of the 50-byte field block, the payload.
// payloadLength overrides the D field (for lies about the length).
inline std::string packet(const PacketFields &f, const std::string &payload, uint32_t frameInfoLength = 50,
                          int64_t payloadLength = -1)
{
    const uint32_t d = payloadLength < 0 ? uint32_t(payload.size()) : uint32_t(payloadLength);
    std::string block;
    putBig(block, f.sequence, 4);
    putBig(block, f.timeStamp, 8);
    putBig(block, f.timeStamp2, 8);
    putBig(block, f.attributeA, 1);
    putBig(block, f.streamId, 1);
    putBig(block, f.height, 2);
    putBig(block, f.width, 2);
    putBig(block, f.packFormat, 1);
    putBig(block, f.mediaType, 1);
    putBig(block, f.codec, 1);
    putBig(block, f.bitRate, 2);
    putBig(block, f.frameRate, 1);
    putBig(block, f.frameType, 1);
    putBig(block, uint8_t(f.attributeB), 1);
    putBig(block, uint8_t(f.attributeC), 1);
    putBig(block, d, 4);
    putBig(block, uint8_t(f.channelId), 1);
    std::string text = f.text.substr(0, 10);
    text.resize(10, '\0');
    block += text;
    block.resize(frameInfoLength, '\0');
    std::string out;
    out.push_back(char(f.magic));
    out.push_back(char(f.version));
    out.append(2, '\0');
    putBig(out, f.sequence, 4);
    out.append(1, '\0');
    out.append(4, '\0');
    out.append(2, '\0');
    out.push_back(char(f.packFormat));
    putBig(out, 4 + frameInfoLength + d, 4);
    putBig(out, frameInfoLength, 4);
    out += block;
    out += payload;
    return out;
}

// One slice: type byte, channel byte, stream byte (0x20 stream 2), the data.
inline std::string slice(uint8_t type, uint8_t channel, uint8_t stream, const std::string &data,
                         int64_t length = -1)
{
    std::string out;
    out.push_back(char(type));
    out.push_back('\0');
    out.push_back(char(channel));
    out.push_back(char(stream));
    putLittle(out, uint32_t(length < 0 ? int64_t(data.size()) : length), 4);
    return out + data;
}

// A slice frame header: kind byte (bit 7 key frame), codec byte, width and height (video), the
// time stamp; 20 bytes for audio and video kinds, 16 for any other.
inline std::string sliceFrameHeader(uint8_t kindByte, uint8_t codec, uint16_t width, uint16_t height,
                                    uint64_t timeStamp)
{
    std::string out;
    out.push_back(char(kindByte));
    out.push_back(char(codec));
    out.append(2, '\0');
    const int kind = kindByte & 0x7F;
    if (kind == 2) {
        putLittle(out, width, 2);
        putLittle(out, height, 2);
    } else if (kind == 1) {
        out.append(4, '\x11');
    }
    out.append(4, '\0');
    putLittle(out, timeStamp, 8);
    return out;
}

// A whole frame cut into slices of at most sliceSize bytes: 0x00, 0x01 ..., 0x80 (one slice
// alone is a last slice).
inline std::string slicedFrame(uint8_t channel, uint8_t stream, const std::string &frame, size_t sliceSize)
{
    std::string out;
    for (size_t at = 0; at < frame.size(); at += sliceSize) {
        const bool last = at + sliceSize >= frame.size();
        const uint8_t type = last ? 0x80 : (at == 0 ? 0x00 : 0x01);
        out += slice(type, channel, stream, frame.substr(at, sliceSize));
    }
    return out;
}
} // namespace mediabytes
