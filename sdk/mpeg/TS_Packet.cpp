#include "mpeg/TS_Packet.h"

#include "mpeg/TSUnpackagerLog.h"

#include <cstring>

namespace {
constexpr int kPayloadRoom = 184; // bytes after the 4-byte header
}

TS_Packet::TS_Packet() = default;

TS_Packet::TS_Packet(uint16_t writerPid)
    : transportPriority(1), pid(writerPid & 0x1FFF)
{
}

void TS_Packet::init()
{
    *this = TS_Packet();
}

const uint8_t *TS_Packet::parse(const uint8_t *p, int &payloadLength)
{
    init();
    payloadLength = 0;
    if (p[0] != 0x47) {
        tsUnpackagerLog("TS_Packet", "parse", "parse head isn't 0x47");
        return nullptr;
    }
    transportErrorIndicator = p[1] >> 7;
    payloadUnitStartIndicator = (p[1] >> 6) & 1;
    transportPriority = (p[1] >> 5) & 1;
    pid = static_cast<uint16_t>(((p[1] & 0x1F) << 8) | p[2]);
    adaptationFieldControl = (p[3] >> 4) & 3;
    continuityCounter = p[3] & 0x0F;
    if (adaptationFieldControl != 2 && adaptationFieldControl != 3) {
        payloadLength = kPayloadRoom;
        return p + 4;
    }
    adaptationFieldLength = p[4];
    // Fields are read only where they lie inside both the field and the packet.
    const int end = 5 + (adaptationFieldLength > 183 ? 183 : adaptationFieldLength);
    if (adaptationFieldLength != 0) {
        const uint8_t flags = p[5];
        discontinuityIndicator = flags >> 7;
        randomAccessIndicator = (flags >> 6) & 1;
        esPriorityIndicator = (flags >> 5) & 1;
        pcrFlag = (flags >> 4) & 1;
        privateDataFlag = (flags >> 1) & 1;
        int pos = 6;
        if (pcrFlag && pos + 6 <= end) {
            pcrBase = (uint64_t(p[pos]) << 25) | (uint64_t(p[pos + 1]) << 17) |
                      (uint64_t(p[pos + 2]) << 9) | (uint64_t(p[pos + 3]) << 1) | (p[pos + 4] >> 7);
            pcrExtension = static_cast<uint16_t>(((p[pos + 4] & 1) << 8) | p[pos + 5]);
            pos += 6;
        }
        if (privateDataFlag && pos < end) {
            int n = p[pos++];
            if (n > end - pos)
                n = end - pos;
            if (n > kMaxPrivateData)
                n = kMaxPrivateData;
            privateDataLength = static_cast<uint8_t>(n);
            std::memcpy(privateData, p + pos, n);
        }
    }
    payloadLength = 183 - adaptationFieldLength;
    return p + 5 + adaptationFieldLength;
}

void TS_Packet::setPrivateData(const uint8_t *bytes, int length)
{
    if (length > kMaxPrivateData)
        length = kMaxPrivateData;
    if (length < 0 || bytes == nullptr)
        length = 0;
    privateDataLength = static_cast<uint8_t>(length);
    if (length > 0)
        std::memcpy(privateData, bytes, length);
    privateDataFlag = length > 0 ? 1 : 0;
}

uint8_t TS_Packet::flagsByte() const
{
    return static_cast<uint8_t>((discontinuityIndicator << 7) | (randomAccessIndicator << 6) |
                                (esPriorityIndicator << 5) | (pcrFlag << 4) | (privateDataFlag << 1));
}

void TS_Packet::writeHeader(uint8_t *out, bool adaptation)
{
    adaptationFieldControl = adaptation ? 3 : 1;
    out[0] = 0x47;
    out[1] = static_cast<uint8_t>((payloadUnitStartIndicator << 6) | (transportPriority << 5) |
                                  ((pid >> 8) & 0x1F));
    out[2] = static_cast<uint8_t>(pid & 0xFF);
    out[3] = static_cast<uint8_t>((adaptationFieldControl << 4) | (continuityCounter & 0x0F));
    continuityCounter = (continuityCounter + 1) & 0x0F;
}

int TS_Packet::writePES(uint8_t *out, const uint8_t *payload, int length, bool withAdaptation)
{
    if (length < 0)
        length = 0;
    stuffingCount = 0;
    if (!withAdaptation && length >= kPayloadRoom) {
        writeHeader(out, false);
        std::memcpy(out + 4, payload, kPayloadRoom);
        return kPayloadRoom;
    }
    if (!withAdaptation && length == kPayloadRoom - 1) {
        writeHeader(out, true);
        out[4] = 0x00;
        std::memcpy(out + 5, payload, length);
        return length;
    }
    uint8_t field[kPayloadRoom];
    int n = 0;
    if (withAdaptation) {
        field[n++] = flagsByte();
        if (pcrFlag) {
            const uint64_t b = pcrBase & 0x1FFFFFFFFULL;
            field[n++] = static_cast<uint8_t>(b >> 25);
            field[n++] = static_cast<uint8_t>(b >> 17);
            field[n++] = static_cast<uint8_t>(b >> 9);
            field[n++] = static_cast<uint8_t>(b >> 1);
            field[n++] = static_cast<uint8_t>(((b & 1) << 7) | 0x7E | ((pcrExtension >> 8) & 1));
            field[n++] = static_cast<uint8_t>(pcrExtension & 0xFF);
        }
        if (privateDataFlag) {
            field[n++] = privateDataLength;
            std::memcpy(field + n, privateData, privateDataLength);
            n += privateDataLength;
        }
    } else {
        // Only the elementary stream priority survives the frame's first packet.
        field[n++] = static_cast<uint8_t>(esPriorityIndicator << 5);
    }
    int room = kPayloadRoom - 1 - n;
    int take = length < room ? length : room;
    stuffingCount = room - take;
    std::memset(field + n, 0xFF, stuffingCount);
    n += stuffingCount;
    writeHeader(out, true);
    out[4] = static_cast<uint8_t>(n);
    std::memcpy(out + 5, field, n);
    std::memcpy(out + 5 + n, payload, take);
    discontinuityIndicator = 0;
    randomAccessIndicator = 0;
    pcrFlag = 0;
    privateDataFlag = 0;
    return take;
}

int TS_Packet::writePSI(uint8_t *out, const uint8_t *section, int length)
{
    if (length < 0)
        length = 0;
    writeHeader(out, false);
    int pos = 4;
    if (payloadUnitStartIndicator)
        out[pos++] = 0x00;
    const int room = kSize - pos;
    const int take = length < room ? length : room;
    std::memcpy(out + pos, section, take);
    std::memset(out + pos + take, 0xFF, room - take);
    return take;
}
