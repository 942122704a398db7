// Program stream packaging: time base, rate measurement, pack header, map and PES headers.
#include "media/PSPackager.h"

#include "domain/records/AVData.h"
#include "mpeg/CodecTables.h"
#include "mpeg/Mpeg2Crc.h"

#include <cstring>

namespace {
constexpr uint8_t kVideoId = 0xE0, kAudioId = 0xC0;
constexpr int64_t kClock = 27000000;

// The 5-byte PTS/DTS form: prefix, bits 32..30, marker, 29..15, marker, 14..0, marker.
void putTimeStamp(uint8_t *at, uint8_t prefix, uint64_t t)
{
    t &= 0x1FFFFFFFFull;
    at[0] = uint8_t(prefix << 4 | ((t >> 30) & 0x07) << 1 | 1);
    at[1] = uint8_t(t >> 22);
    at[2] = uint8_t(((t >> 15) & 0x7F) << 1 | 1);
    at[3] = uint8_t(t >> 7);
    at[4] = uint8_t((t & 0x7F) << 1 | 1);
}

void putBigEndian(uint8_t *at, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = uint8_t(v >> (8 * (bytes - 1 - i)));
}
} // namespace

PSPackager::PSPackager() = default;

int64_t PSPackager::maxOutputSize(int64_t dataLength)
{
    const int64_t chunks = dataLength <= 0 ? 1 : (dataLength + kMaxChunk - 1) / kMaxChunk;
    return kPackHeaderSize + kMapSize + kFirstPesHeaderSize + (chunks - 1) * kNextPesHeaderSize + dataLength;
}

uint8_t PSPackager::declaredStreamType(int mediaKind, int codec)
{
    // H.264 and G.711 A-law keep the traditional 0x1B and 0x90; other codecs are declared by the
    // codec stream table, so that players pick the right decoder.
    if (mediaKind == 1) {
        if (codec == 1 || codec == 4 || codec == 5)
            return 0x1B;
        if (codec == 8 || codec == 9)
            return streamTypeOfCodec(7);
        return idClassOfCodec(codec) == codectables::kVideoIdClass ? streamTypeOfCodec(codec) : 0;
    }
    if (codec == 102)
        return 0x90;
    return idClassOfCodec(codec) == codectables::kAudioIdClass ? streamTypeOfCodec(codec) : 0;
}

int PSPackager::writePackHeader(uint8_t *at, int64_t scr) const
{
    const uint64_t base = uint64_t(scr < 0 ? 0 : scr) / 300 & 0x1FFFFFFFFull;
    const uint32_t ext = uint32_t(uint64_t(scr < 0 ? 0 : scr) % 300);
    at[0] = 0x00, at[1] = 0x00, at[2] = 0x01, at[3] = 0xBA;
    at[4] = uint8_t(0x40 | ((base >> 30) & 0x07) << 3 | 0x04 | ((base >> 28) & 0x03));
    at[5] = uint8_t(base >> 20);
    at[6] = uint8_t(((base >> 15) & 0x1F) << 3 | 0x04 | ((base >> 13) & 0x03));
    at[7] = uint8_t(base >> 5);
    at[8] = uint8_t((base & 0x1F) << 3 | 0x04 | ((ext >> 7) & 0x03));
    at[9] = uint8_t((ext & 0x7F) << 1 | 1);
    at[10] = uint8_t(m_muxRate >> 14);
    at[11] = uint8_t(m_muxRate >> 6);
    at[12] = uint8_t((m_muxRate & 0x3F) << 2 | 0x03);
    at[13] = 0xF8; // reserved '11111', no stuffing
    return kPackHeaderSize;
}

int PSPackager::writeMap(uint8_t *at) const
{
    static constexpr int kStreams = 2;
    at[0] = 0x00, at[1] = 0x00, at[2] = 0x01, at[3] = 0xBC;
    putBigEndian(at + 4, 10 + 4 * kStreams, 2);
    at[6] = uint8_t(0xE0 | (m_mapVersion & 0x1F)); // current_next 1, single_extension_stream 1, reserved 1
    at[7] = 0xFF;                                    // reserved, marker
    putBigEndian(at + 8, 0, 2);                      // program_stream_info_length
    putBigEndian(at + 10, 4 * kStreams, 2);
    const uint8_t ids[kStreams] = {kVideoId, kAudioId};
    for (int s = 0; s < kStreams; ++s) {
        uint8_t *e = at + 12 + 4 * s;
        e[0] = m_streamType[s];
        e[1] = ids[s];
        e[2] = 0, e[3] = 0;
    }
    putBigEndian(at + 20, mpeg2Crc32(at, 20), 4);
    return kMapSize;
}

int PSPackager::packFrame(const AVData &frame, uint8_t *out, int capacity, int &written)
{
    if (!out)
        return -4;
    const int length = frame.getDataLength();
    if (capacity < length)
        return -2;
    const int kind = frame.getMediaType();
    if (kind != 1 && kind != 2)
        return 0;
    const bool video = kind == 1;
    const bool iFrame = frame.getFrameType() == 1;
    const int64_t sourceTime = frame.getTimeStamp();

    if (m_firstFrame) {
        m_baseTime = sourceTime;
        m_firstFrame = false;
        m_seenIFrame = false;
    }
    if (video && !m_seenIFrame) {
        if (!iFrame)
            return 0;
        m_seenIFrame = true;
    }
    const int64_t delta = (video ? sourceTime : m_lastSourceTime) - m_baseTime;
    const int64_t clock = delta * kClock / 1000000;
    m_lastSourceTime = sourceTime;

    // A codec the map does not yet declare raises its version (written with the next I frame).
    const uint8_t declared = declaredStreamType(kind, frame.getEncoderType());
    uint8_t &current = m_streamType[video ? 0 : 1];
    if (declared != 0 && declared != current) {
        current = declared;
        m_mapVersion = (m_mapVersion + 1) & 0x1F;
    }

    const int chunks = length <= 0 ? 1 : (length + kMaxChunk - 1) / kMaxChunk;
    const int64_t total = (video ? kPackHeaderSize : 0) + (iFrame ? kMapSize : 0) + kFirstPesHeaderSize +
                          int64_t(chunks - 1) * kNextPesHeaderSize + length;

    // Rate measurement over about one second of frames.
    if (m_rateBytes == 0) {
        m_rateReference = clock;
    } else if (clock - m_rateReference >= kClock + 1) {
        m_muxRate = uint32_t(m_rateBytes / 50) & 0x3FFFFF;
        m_rateBytes = 0;
        m_rateReference = clock;
    }
    if (total > int64_t(capacity) - 0)
        return -2;
    m_rateBytes += total;

    uint8_t *at = out;
    if (video)
        at += writePackHeader(at, clock);
    if (iFrame)
        at += writeMap(at);
    const uint8_t id = video ? kVideoId : kAudioId;
    const uint8_t *payload = frame.getData();
    for (int c = 0; c < chunks; ++c) {
        const int offset = c * kMaxChunk;
        const int size = length - offset < kMaxChunk ? length - offset : kMaxChunk;
        const int headerData = c == 0 ? 22 : 0;
        at[0] = 0x00, at[1] = 0x00, at[2] = 0x01, at[3] = id;
        putBigEndian(at + 4, uint64_t(size + headerData + 3), 2);
        at[6] = 0x80;
        at[7] = c == 0 ? 0x81 : 0x00;
        at[8] = uint8_t(headerData);
        at += 9;
        if (c == 0) {
            putTimeStamp(at, 0x2, clock > 0 ? uint64_t(clock / 300) : 0);
            at[5] = 0x8E; // PES private data only
            putBigEndian(at + 6, uint64_t(sourceTime), 8);
            putBigEndian(at + 14, uint32_t(frame.getBitRate()), 4);
            at[18] = uint8_t(frame.getFrameRate());
            at[19] = at[20] = at[21] = 0xFF;
            at += 22;
        }
        if (size > 0) {
            std::memcpy(at, payload + offset, size_t(size));
            at += size;
        }
    }
    written += int(at - out);
    return 0;
}
