#include "mpeg/PESHeader.h"

namespace {
uint64_t readTimeStamp(const uint8_t *p)
{
    return (uint64_t((p[0] >> 1) & 0x07) << 30) | (uint64_t(p[1]) << 22) |
           (uint64_t(p[2] >> 1) << 15) | (uint64_t(p[3]) << 7) | (p[4] >> 1);
}

void writeTimeStamp(uint8_t *p, uint8_t prefix, uint64_t t)
{
    t &= 0x1FFFFFFFFULL;
    p[0] = static_cast<uint8_t>((prefix << 4) | ((t >> 29) & 0x0E) | 1);
    p[1] = static_cast<uint8_t>(t >> 22);
    p[2] = static_cast<uint8_t>(((t >> 14) & 0xFE) | 1);
    p[3] = static_cast<uint8_t>(t >> 7);
    p[4] = static_cast<uint8_t>(((t << 1) & 0xFE) | 1);
}
} // namespace

const uint8_t *PESHeader::readHeader(const uint8_t *unit, int unitLength, int &payloadLength)
{
    payloadLength = 0;
    // A unit too short for the header would give a negative payload.
    if (unit == nullptr || unitLength < kSize)
        return nullptr;
    if (unit[0] != 0 || unit[1] != 0 || unit[2] != 1)
        return nullptr;
    startCodePrefix = 1;
    streamId = unit[3];
    int length = (unit[4] << 8) | unit[5];
    packetLength = static_cast<uint16_t>(length);
    if (unitLength < length + 6)
        return nullptr;
    if (length == 0)
        length = unitLength - 6;
    else if (unitLength != length + 6)
        return nullptr;
    if (length < kSize - 6)
        return nullptr;
    ptsDtsFlags = unit[7] >> 6;
    headerDataLength = unit[8];
    pts = readTimeStamp(unit + 9);
    dts = readTimeStamp(unit + 14);
    payloadLength = length - 13;
    return unit + kSize;
}

int PESHeader::buildHeader(uint8_t *out, uint8_t id, int dataLength, bool iFrame, uint64_t timeStamp)
{
    startCodePrefix = 1;
    streamId = id;
    const int64_t length = int64_t(dataLength) + 13;
    packetLength = static_cast<uint16_t>(length > kMaxPacketLength ? 0 : length);
    ptsDtsFlags = 3;
    headerDataLength = 10;
    pts = dts = timeStamp & 0x1FFFFFFFFULL;
    out[0] = 0x00;
    out[1] = 0x00;
    out[2] = 0x01;
    out[3] = streamId;
    out[4] = static_cast<uint8_t>(packetLength >> 8);
    out[5] = static_cast<uint8_t>(packetLength & 0xFF);
    out[6] = iFrame ? 0x8B : 0x83;
    out[7] = 0xC0;
    out[8] = headerDataLength;
    writeTimeStamp(out + 9, 0x3, pts);
    writeTimeStamp(out + 14, 0x1, dts);
    return kSize;
}
