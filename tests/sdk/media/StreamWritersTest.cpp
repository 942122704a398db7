// The stream writers byte by byte: the private information block, the TS packager's packets,
// sections, streams by codec and buffer bounds, and the PS packager's packs, map and PES chunks.
#include "domain/records/AVData.h"
#include "mpeg/Mpeg2Crc.h"
#include "media/PSPackager.h"
#include "mpeg/PrivateInfoBlock.h"
#include "media/TSPackager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<uint8_t>;

// A frame that owns a payload of length bytes counting up from 0.
AVData frame(int mediaType, int codec, int frameType, int length, int64_t time)
{
    AVData f;
    f.setMediaType(mediaType);
    f.setEncoderType(codec);
    f.setFrameType(frameType);
    f.setTimeStamp(time);
    if (length > 0) {
        Bytes payload(static_cast<size_t>(length));
        for (int i = 0; i < length; ++i)
            payload[size_t(i)] = uint8_t(i * 7 + 1);
        f.allocData(length);
        f.setData(payload.data(), length);
    }
    return f;
}

Bytes bytes(const uint8_t *p, size_t n)
{
    return Bytes(p, p + n);
}

int pidOf(const uint8_t *packet)
{
    return (packet[1] & 0x1F) << 8 | packet[2];
}

uint64_t pcrOf(const uint8_t *packet)
{
    const uint8_t *b = packet + 6;
    return uint64_t(b[0]) << 25 | uint64_t(b[1]) << 17 | uint64_t(b[2]) << 9 | uint64_t(b[3]) << 1 | b[4] >> 7;
}

struct Packaged
{
    int packets;
    Bytes out;
};

Packaged pack(TSPackager &p, const AVData &f)
{
    Packaged r;
    const uint16_t pid = p.pidForCodec(f.getEncoderType());
    r.out.assign(size_t(p.packetCount(f)) * 188, 0xEE);
    r.packets = p.packFrame(pid, r.out.data(), int64_t(r.out.size()), f);
    return r;
}

TSPackager programPackager()
{
    TSPackager p(TSPackager::kTransportStreamId);
    p.setProgram(TSPackager::kProgramNumber, "TS stream");
    return p;
}

TEST(PrivateInfoBlockTest, BuildsTheDocumentedBytesAndReadsThemBack)
{
    AVData f;
    f.setSequenceId(1000);
    f.setAuxValue2(1);   // info byte
    f.setHeight(1080);
    f.setWidth(1920);
    f.setFrameRate(25);
    f.setBitRate(4096); // info word
    uint8_t block[kPrivateInfoBlockSize];
    buildInfoBlock(infoBlockOfFrame(f, 90000), block);
    const Bytes expected = {0x00, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x01, 0x38, 0x04, 0x80, 0x07, 0x19, 0x00, 0x10,
                            0x00, 0x00, 0x00, 0x00, 0x90, 0x5F, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(expected, bytes(block, sizeof block));

    PrivateInfoBlock back;
    back.Check[0] = 9;
    readInfoBlock(block, back);
    EXPECT_EQ(1000u, back.SequenceNo);
    EXPECT_EQ(1, back.InfoByte);
    EXPECT_EQ(1080, back.Height);
    EXPECT_EQ(1920, back.Width);
    EXPECT_EQ(25, back.FrameRate);
    EXPECT_EQ(4096, back.InfoWord);
    EXPECT_EQ(90000, back.Time);
    EXPECT_EQ(0, back.Check[0]);
    // Every byte travels: a block of distinct bytes reads and builds back the same.
    uint8_t all[kPrivateInfoBlockSize], again[kPrivateInfoBlockSize];
    for (int i = 0; i < kPrivateInfoBlockSize; ++i)
        all[i] = uint8_t(0xA0 + i);
    readInfoBlock(all, back);
    buildInfoBlock(back, again);
    EXPECT_EQ(bytes(all, sizeof all), bytes(again, sizeof again));
    EXPECT_LT(back.Time, 0) << "the time is signed";
}

TEST(TSPackagerTest, FirstIFrameIsPatPmtAndOneStuffedPacket)
{
    TSPackager p = programPackager();
    const AVData f = frame(1, 1, 1, 100, 3000);
    const Packaged r = pack(p, f);
    ASSERT_EQ(3, r.packets);
    const uint8_t *pat = r.out.data(), *pmt = pat + 188, *pes = pmt + 188;
    // PAT: PID 0, unit start, cc 0, pointer 0, the documented section, 0xFF fill.
    EXPECT_EQ(Bytes({0x47, 0x60, 0x00, 0x10, 0x00}), bytes(pat, 5));
    const Bytes patSection = {0x00, 0xB0, 0x0D, 0x01, 0x00, 0xC3, 0x00, 0x00, 0x10, 0x00, 0xF0, 0x00};
    EXPECT_EQ(patSection, bytes(pat + 5, 12));
    EXPECT_EQ(0u, mpeg2Crc32(pat + 5, 16)) << "CRC over the section with its CRC is 0";
    EXPECT_EQ(0xFF, pat[21]);
    EXPECT_EQ(0xFF, pat[187]);
    // PMT: PID 0x1000, cc 0, version 1, PCR PID 0x1011, "TS stream", H.264 on 0x1011 named "H.264".
    EXPECT_EQ(Bytes({0x47, 0x70, 0x00, 0x10, 0x00, 0x02}), bytes(pmt, 6));
    const int sectionLength = (pmt[6] & 0x0F) << 8 | pmt[7];
    EXPECT_EQ(9 + 9 + 5 + 5 + 4, sectionLength);
    EXPECT_EQ(0xC3, pmt[10]);
    EXPECT_EQ(0x1011, (pmt[13] & 0x1F) << 8 | pmt[14]);
    EXPECT_EQ("TS stream", std::string(reinterpret_cast<const char *>(pmt + 17), 9));
    EXPECT_EQ(Bytes({0x1B, 0xF0, 0x11, 0xF0, 0x05, 'H', '.', '2', '6', '4'}), bytes(pmt + 26, 10));
    EXPECT_EQ(0u, mpeg2Crc32(pmt + 5, size_t(sectionLength) + 3));
    // The frame: adaptation field with flags, PCR and stuffing so that header + 100 bytes end at 188.
    EXPECT_EQ(0x47, pes[0]);
    EXPECT_EQ(0x1011, pidOf(pes));
    EXPECT_EQ(0x60, pes[1] & 0xE0) << "unit start and priority";
    EXPECT_EQ(0x30, pes[3]) << "adaptation and payload, cc 0";
    EXPECT_EQ(188 - 5 - 119, pes[4]);
    EXPECT_EQ(0x70, pes[5]) << "random access, ES priority, PCR";
    EXPECT_EQ(3000u, pcrOf(pes));
    EXPECT_EQ(0x7E, pes[10] & 0x7F) << "reserved bits and extension 0";
    EXPECT_EQ(0xFF, pes[12]);
    const uint8_t *header = pes + 5 + pes[4];
    EXPECT_EQ(Bytes({0x00, 0x00, 0x01, 0xE0, 0x00, 113, 0x8B, 0xC0, 10}), bytes(header, 9));
    EXPECT_EQ(Bytes({0x31, 0x00, 0x01, 0x17, 0x71}), bytes(header + 9, 5)) << "PTS 3000";
    EXPECT_EQ(Bytes({0x11, 0x00, 0x01, 0x17, 0x71}), bytes(header + 14, 5)) << "DTS 3000";
    EXPECT_EQ(bytes(f.getData(), 100), bytes(header + 19, 100));
}

TEST(TSPackagerTest, LaterFramesAndTheirPacketEdges)
{
    TSPackager p = programPackager();
    pack(p, frame(1, 1, 1, 100, 0));
    // A P frame: no PSI, no random access or priority, cc runs on.
    const Packaged pf = pack(p, frame(1, 1, 2, 100, 3600));
    ASSERT_EQ(1, pf.packets);
    EXPECT_EQ(0x1011, pidOf(pf.out.data()));
    EXPECT_EQ(0x40, pf.out[1] & 0xE0);
    EXPECT_EQ(0x31, pf.out[3]);
    EXPECT_EQ(0x10, pf.out[5]) << "only the PCR flag";

    // Payload leaving exactly 183 bytes for the last packet: the one-byte adaptation field 0x00.
    // First packet room: 184 - 8 = 176 bytes, 157 of them payload.
    const Packaged edge = pack(p, frame(1, 1, 2, 157 + 183, 7200));
    ASSERT_EQ(2, edge.packets);
    EXPECT_EQ(0x30, edge.out[188 + 3] & 0x30);
    EXPECT_EQ(0x00, edge.out[188 + 4]);
    // 184 left: no adaptation field; 181 left: flags byte (ES priority only) and one stuffing byte.
    const Packaged full = pack(p, frame(1, 1, 2, 157 + 184, 7200));
    EXPECT_EQ(0x10, full.out[188 + 3] & 0x30);
    const Packaged stuffed = pack(p, frame(1, 1, 2, 157 + 181, 7200));
    EXPECT_EQ(Bytes({2, 0x00, 0xFF}), bytes(stuffed.out.data() + 188 + 4, 3));

    // Over 65507 bytes the PES length is 0; every byte of the payload arrives in order.
    AVData big = frame(1, 1, 1, 70000, 9000);
    uint8_t block[28];
    for (int i = 0; i < 28; ++i)
        block[i] = uint8_t(0x50 + i);
    big.setPrivateData(block, 28);
    const Packaged b = pack(p, big);
    ASSERT_EQ(p.packetCount(big), b.packets);
    Bytes joined;
    for (int i = 2; i < b.packets; ++i) {
        const uint8_t *pk = b.out.data() + 188 * i;
        const int start = (pk[3] & 0x20) ? 5 + pk[4] : 4;
        joined.insert(joined.end(), pk + start, pk + 188);
    }
    ASSERT_EQ(size_t(19 + 70000), joined.size());
    EXPECT_EQ(0, joined[4] | joined[5]);
    EXPECT_EQ(bytes(big.getData(), 70000), Bytes(joined.begin() + 19, joined.end()));
    // The I frame's private block rides in its first packet, behind the PCR.
    EXPECT_EQ(0x12, b.out[2 * 188 + 5] & 0x12) << "PCR and private data flags";
    EXPECT_EQ(28, b.out[2 * 188 + 12]);
    EXPECT_EQ(bytes(block, 28), bytes(b.out.data() + 2 * 188 + 13, 28));
}

TEST(TSPackagerTest, StreamsByCodecAndTheirChanges)
{
    TSPackager p = programPackager();
    EXPECT_EQ(0xFFFF, p.pidForCodec(5));
    EXPECT_EQ(0xFFFF, p.pidForCodec(109));
    EXPECT_EQ(0x1011, p.pidForCodec(1));
    EXPECT_EQ(0x1011, p.pidForCodec(1)) << "same codec, same stream";
    pack(p, frame(1, 1, 1, 10, 0));
    EXPECT_EQ(1, p.pmtVersion());
    // Codec 1 -> 7: stream id 0xE1 on 0x1012, PCR PID follows, the old entry leaves the PMT,
    // and the version goes up by one at the next I frame.
    EXPECT_EQ(0x1012, p.pidForCodec(7));
    EXPECT_EQ(0x1012, p.pcrPid());
    const Packaged r = pack(p, frame(1, 7, 1, 10, 3600));
    EXPECT_EQ(2, p.pmtVersion());
    const uint8_t *pmt = r.out.data() + 188;
    EXPECT_EQ(Bytes({0x24, 0xF0, 0x12}), bytes(pmt + 26, 3));
    EXPECT_EQ(9 + 9 + 10 + 4, (pmt[6] & 0x0F) << 8 | pmt[7]) << "one stream left";
    EXPECT_EQ(0xE1, r.out[2 * 188 + 5 + r.out[2 * 188 + 4] + 3]);
    EXPECT_EQ(-16, p.packFrame(0x1011, std::vector<uint8_t>(188 * 4).data(), 188 * 4, frame(1, 1, 2, 10, 0)));

    // Audio and private streams: ids stay in their class and PIDs in their ranges over many
    // changes; the first 14 changes are those of the unbounded numbering.
    struct Kind
    {
        int codecA, codecB, idClass, firstPid;
    } kinds[] = {{102, 103, 0xC0, 0x1021}, {1, 7, 0xE0, 0x1011}};
    for (const Kind &k : kinds) {
        TSPackager q = programPackager();
        for (int change = 0; change < 40; ++change) {
            const int codec = change % 2 ? k.codecB : k.codecA;
            const uint16_t pid = q.pidForCodec(codec);
            const int n = change == 0 ? 0 : (change - 1) % 15 + 1;
            EXPECT_EQ(k.firstPid + n % 15, pid) << change;
            const Packaged a = pack(q, frame(k.idClass == 0xE0 ? 1 : 2, codec, 2, 10, 0));
            const uint8_t *pk = a.out.data();
            const int streamId = pk[5 + pk[4] + 3];
            EXPECT_EQ(k.idClass | n, streamId) << change;
            EXPECT_EQ(k.idClass, streamId & 0xF0) << change;
        }
    }
    TSPackager q = programPackager();
    EXPECT_EQ(0x1031, q.pidForCodec(204)) << "private data below no audio or video PID";
}

TEST(TSPackagerTest, RefusesABufferTooSmallForTheFrame)
{
    TSPackager p = programPackager();
    const AVData f = frame(1, 1, 1, 5000, 0);
    const uint16_t pid = p.pidForCodec(1);
    const int needed = p.packetCount(f);
    std::vector<uint8_t> out(size_t(needed) * 188);
    EXPECT_EQ(-2, p.packFrame(pid, out.data(), int64_t(out.size()) - 1, f));
    EXPECT_EQ(needed, p.packFrame(pid, out.data(), int64_t(out.size()), f));
}

// PS: splits its output into units by start code for the checks below.
struct Unit
{
    uint8_t code;
    Bytes bytes;
};

std::vector<Unit> units(const Bytes &ps)
{
    std::vector<Unit> out;
    size_t at = 0;
    while (at + 6 <= ps.size()) {
        const uint8_t code = ps[at + 3];
        const size_t len = code == 0xBA ? 14 : 6 + (size_t(ps[at + 4]) << 8 | ps[at + 5]);
        out.push_back({code, Bytes(ps.begin() + long(at), ps.begin() + long(at + len))});
        at += len;
    }
    EXPECT_EQ(at, ps.size());
    return out;
}

Bytes packPs(PSPackager &p, const AVData &f, int *rc = nullptr)
{
    Bytes out(size_t(PSPackager::maxOutputSize(f.getDataLength())));
    int written = 0;
    const int r = p.packFrame(f, out.data(), int(out.size()), written);
    if (rc)
        *rc = r;
    out.resize(size_t(written));
    return out;
}

uint64_t scrOf(const Bytes &h)
{
    const uint64_t base = uint64_t((h[4] >> 3) & 7) << 30 | uint64_t(h[4] & 3) << 28 | uint64_t(h[5]) << 20 |
                          uint64_t(h[6] >> 3) << 15 | uint64_t(h[6] & 3) << 13 | uint64_t(h[7]) << 5 | h[8] >> 3;
    return base * 300 + ((h[8] & 3) << 7 | h[9] >> 1);
}

TEST(PSPackagerTest, FirstIFrameIsPackMapAndOneHeader)
{
    PSPackager p;
    AVData f = frame(1, 1, 1, 1000, 5000000);
    f.setBitRate(0x1234);
    f.setFrameRate(25);
    const Bytes out = packPs(p, f);
    ASSERT_EQ(1069u, out.size());
    const std::vector<Unit> u = units(out);
    ASSERT_EQ(3u, u.size());
    EXPECT_EQ(0xBA, u[0].code);
    EXPECT_EQ(0u, scrOf(u[0].bytes));
    EXPECT_EQ(32250u, uint32_t(u[0].bytes[10]) << 14 | uint32_t(u[0].bytes[11]) << 6 | u[0].bytes[12] >> 2);
    EXPECT_EQ(Bytes({0x00, 0x00, 0x01, 0xBC, 0x00, 18, 0xE2, 0xFF, 0, 0, 0, 8, 0x1B, 0xE0, 0, 0, 0x90, 0xC0, 0, 0}),
              bytes(u[1].bytes.data(), 20));
    EXPECT_EQ(mpeg2Crc32(u[1].bytes.data(), 20),
              uint32_t(u[1].bytes[20]) << 24 | uint32_t(u[1].bytes[21]) << 16 | uint32_t(u[1].bytes[22]) << 8 | u[1].bytes[23]);
    const Bytes &pes = u[2].bytes;
    EXPECT_EQ(Bytes({0x00, 0x00, 0x01, 0xE0, 0x04, 0x01, 0x80, 0x81, 22, 0x21, 0x00, 0x01, 0x00, 0x01, 0x8E}),
              bytes(pes.data(), 15)) << "length 1000 + 25, PTS 0";
    EXPECT_EQ(Bytes({0, 0, 0, 0, 0, 0x4C, 0x4B, 0x40, 0, 0, 0x12, 0x34, 25, 0xFF, 0xFF, 0xFF}),
              bytes(pes.data() + 15, 16)) << "source time, info word, frame rate";
    EXPECT_EQ(bytes(f.getData(), 1000), bytes(pes.data() + 31, 1000));
}

TEST(PSPackagerTest, FrameKindsTimesAndChunks)
{
    PSPackager p;
    // P frames before the first I frame give nothing; audio before it is written.
    EXPECT_TRUE(packPs(p, frame(1, 1, 2, 500, 1000000)).empty());
    const Bytes early = packPs(p, frame(2, 102, 0, 160, 1010000));
    ASSERT_EQ(1u, units(early).size());
    EXPECT_EQ(0xC0, early[3]);
    packPs(p, frame(1, 1, 1, 100, 1040000));
    // A P frame: pack header and one header; SCR = 40 ms after the first frame's time.
    const std::vector<Unit> pf = units(packPs(p, frame(1, 1, 2, 100, 1080000)));
    ASSERT_EQ(2u, pf.size());
    EXPECT_EQ(0xBA, pf[0].code);
    EXPECT_EQ(uint64_t(80000) * 27, scrOf(pf[0].bytes));
    // Audio carries the time of the frame handled before it: PTS 80 ms, not 90.
    const std::vector<Unit> au = units(packPs(p, frame(2, 102, 0, 160, 1090000)));
    ASSERT_EQ(1u, au.size());
    const uint8_t *pts = au[0].bytes.data() + 9;
    const uint64_t t = uint64_t((pts[0] >> 1) & 7) << 30 | uint64_t(pts[1]) << 22 | uint64_t(pts[2] >> 1) << 15 |
                       uint64_t(pts[3]) << 7 | pts[4] >> 1;
    EXPECT_EQ(80000u * 90 / 1000, t);
    // 150,000 bytes: chunks of 65,500, 65,500 and 19,000; only the first header carries PTS and
    // private data.
    const AVData big = frame(1, 1, 2, 150000, 1120000);
    const std::vector<Unit> b = units(packPs(p, big));
    ASSERT_EQ(4u, b.size());
    const size_t sizes[] = {65500, 65500, 19000};
    Bytes joined;
    for (int c = 0; c < 3; ++c) {
        const Bytes &h = b[size_t(c) + 1].bytes;
        const size_t headerSize = c == 0 ? 31 : 9;
        EXPECT_EQ(sizes[c], h.size() - headerSize) << c;
        EXPECT_EQ(c == 0 ? 0x81 : 0x00, h[7]) << c;
        joined.insert(joined.end(), h.begin() + long(headerSize), h.end());
    }
    EXPECT_EQ(bytes(big.getData(), 150000), joined);
}

TEST(PSPackagerTest, MuxRateAndDeclaredCodecs)
{
    PSPackager p;
    // 25 frames of 1000 bytes a second: the rate stays 32250 until more than a second has passed.
    int64_t counted = 0;
    for (int i = 0; i <= 25; ++i) {
        const Bytes out = packPs(p, frame(1, 1, i % 25 == 0 ? 1 : 2, 1000, int64_t(i) * 40000));
        if (i < 25) {
            EXPECT_EQ(32250u, p.muxRate()) << i;
            counted += int64_t(out.size());
        }
    }
    EXPECT_EQ(32250u, p.muxRate()) << "exactly one second is not more than one second";
    packPs(p, frame(1, 1, 2, 1000, 26 * 40000 + 1));
    EXPECT_EQ(uint32_t((counted + 1069) / 50), p.muxRate()) << "the bytes of frames 0 to 25";

    // H.265 and AAC are declared as such, each change raising the map version; H.264 and G.711
    // A-law keep 1B and 90.
    PSPackager q;
    struct Case
    {
        int media, codec;
        int videoType, audioType, version;
    } cases[] = {{1, 1, 0x1B, 0x90, 2},  {2, 102, 0x1B, 0x90, 2}, {1, 7, 0x24, 0x90, 3},
                 {2, 110, 0x24, 0x0F, 4}, {1, 7, 0x24, 0x0F, 4},  {1, 1, 0x1B, 0x0F, 5}};
    for (const Case &c : cases) {
        const Bytes out = packPs(q, frame(c.media, c.codec, 1, 10, 0));
        EXPECT_EQ(c.videoType, q.videoStreamType()) << c.codec;
        EXPECT_EQ(c.audioType, q.audioStreamType()) << c.codec;
        EXPECT_EQ(c.version, q.mapVersion()) << c.codec;
        if (c.media == 1) {
            const std::vector<Unit> u = units(out);
            ASSERT_EQ(0xBC, u[1].code);
            EXPECT_EQ(c.videoType, u[1].bytes[12]);
            EXPECT_EQ(c.audioType, u[1].bytes[16]);
            EXPECT_EQ(0xE0 | c.version, u[1].bytes[6]);
        }
    }
}

TEST(PSPackagerTest, ArgumentErrors)
{
    PSPackager p;
    const AVData f = frame(1, 1, 1, 1000, 0);
    int written = 0;
    EXPECT_EQ(-4, p.packFrame(f, nullptr, 5000, written));
    Bytes out(1068);
    EXPECT_EQ(-2, p.packFrame(f, out.data(), 999, written)) << "capacity below the payload";
    EXPECT_EQ(-2, p.packFrame(f, out.data(), 1068, written)) << "output one byte too long";
    EXPECT_EQ(0, written);
    EXPECT_EQ(0, p.packFrame(frame(4, 204, 0, 10, 0), out.data(), 1068, written)) << "other media: nothing";
    EXPECT_EQ(0, written);
}
} // namespace
