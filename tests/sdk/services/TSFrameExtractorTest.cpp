// The live frame extractor on transport stream packets built here byte by byte: the frame and its
// fields (with and without the private information block), large and audio frames, damaged,
// cut and foreign packets, and the copy into the caller's own buffer.

#include "services/TSFrameExtractor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<uint8_t>;

uint32_t mpegCrc(const Bytes &data)
{
    uint32_t crc = 0xFFFFFFFF;
    for (uint8_t b : data) {
        crc ^= uint32_t(b) << 24;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x80000000) ? (crc << 1) ^ 0x04C11DB7 : crc << 1;
    }
    return crc;
}

void put16(Bytes &b, unsigned v) { b.push_back(uint8_t(v >> 8)); b.push_back(uint8_t(v)); }

// A minimal writer of the stream layout: one program, PMT on 0x1000, video 0x1011, audio 0x1021.
class Packets
{
public:
    Bytes pat()
    {
        Bytes s = {0x00, 0xB0, 0x0D, 0x01, 0x00, 0xC3, 0x00, 0x00, 0x10, 0x00, 0xF0, 0x00};
        return psi(0x0000, s);
    }
    // streams: (stream_type, PID)
    Bytes pmt(const std::vector<std::pair<uint8_t, unsigned>> &streams)
    {
        Bytes s = {0x02, 0, 0, 0x10, 0x00, 0xC3, 0x00, 0x00, 0xF0, 0x11, 0xF0, 0x00};
        for (const auto &st : streams) {
            s.push_back(st.first);
            put16(s, 0xE000 | st.second);
            put16(s, 0xF000);
        }
        const unsigned length = unsigned(s.size()) - 3 + 4;
        s[1] = uint8_t(0xB0 | (length >> 8));
        s[2] = uint8_t(length);
        return psi(0x1000, s);
    }
    Bytes pes(unsigned pid, uint8_t streamId, const Bytes &data, bool key, uint64_t pcr,
              const Bytes &priv = {})
    {
        Bytes unit = {0, 0, 1, streamId};
        const size_t length = data.size() + 13;
        put16(unit, length > 65520 ? 0 : unsigned(length));
        unit.insert(unit.end(), {uint8_t(key ? 0x8B : 0x83), 0xC0, 10});
        for (int prefix : {3, 1}) {
            unit.push_back(uint8_t(prefix << 4 | ((pcr >> 29) & 0x0E) | 1));
            unit.push_back(uint8_t(pcr >> 22));
            unit.push_back(uint8_t(((pcr >> 14) & 0xFE) | 1));
            unit.push_back(uint8_t(pcr >> 7));
            unit.push_back(uint8_t(((pcr << 1) & 0xFE) | 1));
        }
        unit.insert(unit.end(), data.begin(), data.end());
        Bytes field = {uint8_t((key ? 0x40 : 0) | 0x10 | (priv.empty() ? 0 : 0x02)),
                       uint8_t(pcr >> 25), uint8_t(pcr >> 17), uint8_t(pcr >> 9), uint8_t(pcr >> 1),
                       uint8_t(((pcr & 1) << 7) | 0x7E), 0};
        if (!priv.empty()) {
            field.push_back(uint8_t(priv.size()));
            field.insert(field.end(), priv.begin(), priv.end());
        }
        Bytes out;
        size_t pos = 0;
        bool first = true;
        while (pos < unit.size() || first) {
            Bytes af = first ? field : Bytes{};
            const size_t left = unit.size() - pos;
            size_t room = 184 - (first ? 1 + af.size() : 0);
            if (!first && left < 184)
                room = left; // a stuffing field fills the rest
            const size_t take = std::min(room, left);
            const size_t stuff = 184 - take - (first ? 1 + af.size() : 0);
            head(out, pid, first, first || stuff > 0);
            if (first) {
                af.insert(af.end(), stuff, 0xFF);
                out.push_back(uint8_t(af.size()));
                out.insert(out.end(), af.begin(), af.end());
            } else if (stuff > 0) {
                out.push_back(uint8_t(stuff - 1));
                if (stuff > 1) {
                    out.push_back(0x00);
                    out.insert(out.end(), stuff - 2, 0xFF);
                }
            }
            out.insert(out.end(), unit.begin() + long(pos), unit.begin() + long(pos + take));
            pos += take;
            first = false;
        }
        return out;
    }

private:
    void head(Bytes &out, unsigned pid, bool start, bool adaptation)
    {
        uint8_t &cc = m_cc[pid];
        out.insert(out.end(), {0x47, uint8_t((start ? 0x40 : 0) | (pid >> 8)), uint8_t(pid),
                               uint8_t((adaptation ? 0x30 : 0x10) | cc)});
        cc = (cc + 1) & 0x0F;
    }
    Bytes psi(unsigned pid, Bytes section)
    {
        const uint32_t crc = mpegCrc(section);
        for (int shift : {24, 16, 8, 0})
            section.push_back(uint8_t(crc >> shift));
        Bytes out;
        head(out, pid, true, false);
        out.push_back(0x00);
        out.insert(out.end(), section.begin(), section.end());
        out.resize((out.size() + 187) / 188 * 188, 0xFF);
        return out;
    }
    std::map<unsigned, uint8_t> m_cc;
};

Bytes payloadOf(size_t size, int seed)
{
    Bytes b(size);
    for (size_t i = 0; i < size; ++i)
        b[i] = uint8_t(i * 31 + size_t(seed) * 7);
    return b;
}

// The 28-byte block: sequence, info byte, height, width, frame rate, info word, 90 kHz time.
Bytes infoBlock(uint32_t seq, uint8_t infoByte, uint16_t fps, uint16_t infoWord, int64_t time)
{
    Bytes b(28, 0);
    for (int i = 0; i < 4; ++i)
        b[size_t(2 + i)] = uint8_t(seq >> (8 * i));
    b[6] = infoByte;
    b[7] = 240 & 0xFF;
    b[9] = 320 & 0xFF, b[10] = 320 >> 8;
    b[11] = uint8_t(fps);
    b[12] = uint8_t(infoWord), b[13] = uint8_t(infoWord >> 8);
    for (int i = 0; i < 8; ++i)
        b[size_t(18 + i)] = uint8_t(uint64_t(time) >> (8 * i));
    return b;
}

AVData device(Bytes &bytes)
{
    AVData in;
    in.setPackType(2);
    in.setAuxValue1(3);  // channel id
    in.setAuxValue3(9);  // attribute A
    in.setAuxValue2(1);  // attribute D
    in.setSequenceId(77);
    in.setBitRate(64);
    in.setFrameRate(25);
    if (!bytes.empty())
        in.setDataPointer(bytes.data(), int32_t(bytes.size()));
    return in;
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::string text(const uint8_t *p, int n) { return std::string(reinterpret_cast<const char *>(p), size_t(n)); }
std::string text(const Bytes &b) { return text(b.data(), int(b.size())); }
} // namespace

// A key frame with its tables and block, then P frames without either, audio once declared,
// and a frame too large for one PES length field: each comes out whole with its fields.
TEST(TSFrameExtractorTest, FramesAndTheirFields)
{
    Packets w;
    TSFrameExtractor extractor;
    const std::vector<std::pair<uint8_t, unsigned>> videoOnly = {{0x1B, 0x1011}};
    const std::vector<std::pair<uint8_t, unsigned>> withAudio = {{0x1B, 0x1011}, {0xF1, 0x1021}};
    struct Case
    {
        const char *name;
        Bytes payload;
        Bytes packets;
        int mediaType, codec, frameType;
        int64_t time;
        int seq, infoByte, bitRate, fps;
    };
    const Bytes key = payloadOf(5000, 1), p1 = payloadOf(176 + 183 - 19, 2), big = payloadOf(100000, 3);
    const Bytes audio = payloadOf(160, 4), p2 = payloadOf(1, 5);
    std::vector<Case> cases;
    cases.push_back({"key frame with block", key,
                     concat({w.pat(), w.pmt(videoOnly),
                             w.pes(0x1011, 0xE0, key, true, 180000, infoBlock(500, 3, 30, 777, 180000))}),
                     1, 1, 1, 2000000, 500, 3, 777, 30});
    cases.push_back({"P frame, 183 bytes left after the first packet", p1,
                     w.pes(0x1011, 0xE0, p1, false, 183600), 1, 1, 2, 2040000, 77, 1, 64, 25});
    cases.push_back({"PES length 0", big, w.pes(0x1011, 0xE0, big, false, 187200), 1, 1, 2, 2080000, 77, 1, 64, 25});
    cases.push_back({"audio after a key frame declaring it", audio,
                     concat({w.pat(), w.pmt(withAudio), w.pes(0x1021, 0xC0, audio, false, 190800)}),
                     2, 102, 2, 2120000, 77, 1, 64, 25});
    cases.push_back({"one-byte frame", p2, w.pes(0x1011, 0xE0, p2, false, 8589934591ull), 1, 1, 2,
                     int64_t(8589934591ll * 100 / 9), 77, 1, 64, 25});
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        AVData in = device(c.packets);
        AVFrameData out;
        ASSERT_EQ(0, extractor.extract(in, out, false));
        EXPECT_EQ(text(c.payload), text(out.getData(), out.getDataLength()));
        EXPECT_EQ(1, out.getPackType());
        EXPECT_EQ(c.mediaType, out.getMediaType());
        EXPECT_EQ(c.codec, out.getEncoderType());
        EXPECT_EQ(c.frameType, out.getFrameType());
        EXPECT_EQ(c.time, out.getTimeStamp());
        EXPECT_EQ(c.seq, out.getSequenceId());
        EXPECT_EQ(c.infoByte, out.getAuxValue2());
        EXPECT_EQ(c.bitRate, out.getBitRate());
        EXPECT_EQ(c.fps, out.getFrameRate());
        EXPECT_EQ(3, out.getAuxValue1());
        EXPECT_EQ(9, out.getAuxValue3());
    }
}

// Packets that hold no whole frame give -213 and leave the next good frame untouched.
TEST(TSFrameExtractorTest, NoFrameThenTheNextOneWhole)
{
    const std::vector<std::pair<uint8_t, unsigned>> video = {{0x1B, 0x1011}};
    struct Case
    {
        const char *name;
        // The bad packets, made after the tables when tables is set.
        Bytes (*make)(Packets &w);
        bool tables;
    };
    const Case cases[] = {
        {"P frame before any PAT and PMT",
         [](Packets &w) { return w.pes(0x1011, 0xE0, payloadOf(900, 1), false, 0); }, false},
        {"no bytes", [](Packets &) { return Bytes{}; }, true},
        {"a frame's last packet missing",
         [](Packets &w) {
             Bytes b = w.pes(0x1011, 0xE0, payloadOf(900, 2), false, 0);
             b.resize(b.size() - 188);
             return b;
         },
         true},
        {"a continuity break inside the frame",
         [](Packets &w) {
             Bytes b = w.pes(0x1011, 0xE0, payloadOf(900, 3), false, 0);
             b[188 + 3] ^= 0x05;
             return b;
         },
         true},
        {"a stream no PMT lists",
         [](Packets &w) { return w.pes(0x1012, 0xE1, payloadOf(900, 4), false, 0); }, true},
        {"bytes that are no packets", [](Packets &) { return payloadOf(1000, 5); }, true},
        {"a PES length field below its header's 13 bytes",
         [](Packets &) {
             Bytes b = {0x47, 0x50, 0x11, 0x10, 0, 0, 1, 0xE0, 0, 4};
             b.resize(188, 0xFF);
             return b;
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Packets w;
        TSFrameExtractor extractor;
        AVFrameData out;
        if (c.tables) {
            const Bytes first = payloadOf(300, 9);
            Bytes key = concat({w.pat(), w.pmt(video), w.pes(0x1011, 0xE0, first, true, 0)});
            AVData in = device(key);
            ASSERT_EQ(0, extractor.extract(in, out, false));
        }
        Bytes bad = c.make(w);
        AVData in = device(bad);
        EXPECT_EQ(-213, extractor.extract(in, out, false));
        const Bytes next = payloadOf(700, 6);
        Bytes good = concat({w.pat(), w.pmt(video), w.pes(0x1011, 0xE0, next, true, 900)});
        AVData goodIn = device(good);
        ASSERT_EQ(0, extractor.extract(goodIn, out, false));
        EXPECT_EQ(text(next), text(out.getData(), out.getDataLength()));
        EXPECT_EQ(10000, out.getTimeStamp());
    }
}

// Two frames in one run of packets: the first is taken, and the frames after it stay whole.
TEST(TSFrameExtractorTest, OneFramePerRunOfPackets)
{
    Packets w;
    TSFrameExtractor extractor;
    const Bytes a = payloadOf(400, 1), b = payloadOf(500, 2), c = payloadOf(600, 3);
    Bytes two = concat({w.pat(), w.pmt({{0x1B, 0x1011}}), w.pes(0x1011, 0xE0, a, true, 0),
                        w.pes(0x1011, 0xE0, b, false, 3600)});
    AVData in = device(two);
    AVFrameData out;
    ASSERT_EQ(0, extractor.extract(in, out, false));
    EXPECT_EQ(text(a), text(out.getData(), out.getDataLength()));
    Bytes next = w.pes(0x1011, 0xE0, c, false, 7200);
    AVData nextIn = device(next);
    ASSERT_EQ(0, extractor.extract(nextIn, out, false));
    EXPECT_EQ(text(c), text(out.getData(), out.getDataLength()));
}

// With copy the bytes go into the caller's own buffer: none or one too small gives -2.
TEST(TSFrameExtractorTest, CopyIntoTheCallersBuffer)
{
    const Bytes payload = payloadOf(1000, 7);
    struct Case
    {
        int buffer; // -1 none
        int result;
    };
    for (const Case &c : {Case{-1, -2}, Case{999, -2}, Case{1000, 0}, Case{4096, 0}}) {
        SCOPED_TRACE(c.buffer);
        Packets w;
        TSFrameExtractor extractor;
        extractor.reserve(2000);
        Bytes packets = concat({w.pat(), w.pmt({{0x1B, 0x1011}}), w.pes(0x1011, 0xE0, payload, true, 0)});
        AVData in = device(packets);
        AVFrameData out;
        if (c.buffer >= 0) {
            ASSERT_TRUE(out.allocData(c.buffer));
        }
        ASSERT_EQ(c.result, extractor.extract(in, out, true));
        if (c.result == 0) {
            EXPECT_TRUE(out.getOwnsData());
            EXPECT_EQ(text(payload), text(out.getData(), out.getDataLength()));
            // The copy refers neither to the input nor to the extractor's buffer.
            Bytes other = w.pes(0x1011, 0xE0, payloadOf(1000, 8), false, 3600);
            AVData otherIn = device(other);
            AVFrameData second;
            ASSERT_EQ(0, extractor.extract(otherIn, second, false));
            packets.assign(packets.size(), 0);
            EXPECT_EQ(text(payload), text(out.getData(), out.getDataLength()));
        }
    }
}
