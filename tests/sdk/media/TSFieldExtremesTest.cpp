// Every length, count and time a transport stream carries, at its extremes, through the
// demultiplexer: a PAT, a PMT and three video units (an I frame with its information block, two
// P frames), one field changed per case. Lengths that do not fit their unit drop what they
// describe; numbers and times wrap or hold as the reader's rules say; nothing reads outside.
#include "domain/records/AVData.h"
#include "media/Mpeg2TSBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<uint8_t>;
// PIDs are 13 bits wide. These constants go into the packet headers and into the PAT and PMT that
// announce them, so the tables and the packets cannot disagree.
constexpr uint16_t kPmtPid = 0x1000, kVideoPid = 0x1011;

// The MPEG-2 section CRC: most significant bit first, starting from all ones, with no final
// inversion. Other CRC-32 variants give different values for the same bytes.
uint32_t crc32(const Bytes &data)
{
    uint32_t crc = 0xFFFFFFFF;
    for (uint8_t b : data) {
        crc ^= uint32_t(b) << 24;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x80000000) ? (crc << 1) ^ 0x04C11DB7 : crc << 1;
    }
    return crc;
}

// The defaults build a valid stream, so a case names only what it changes. The length overrides
// change just the length bytes: no data is added or removed to match them.
struct Fields
{
    int patSectionLength = -1; // -1: the true one
    int pmtInfoLength = -1;
    int esInfoLength = -1;
    int adaptationLength = -1; // of the I frame's first packet
    // The information block's size. All 28 bytes are written whatever this says, so 0 leaves them
    // in the adaptation field undeclared, and 255 claims more than the field holds.
    int privateLength = 28;
    int pesLength = -1; // of the I frame's unit
    uint64_t pcr = 900000;
    uint32_t sequence = 100;
    uint8_t frameRate = 25;
    int64_t pDistance = 3600; // 90 kHz ticks between the frames
};

// The length counts what follows it: the body and the 4 CRC bytes, so the PAT's 9-byte body gives
// 13. An override of 4095 writes 0xBF 0xFF. The CRC is taken over the header with the overridden
// length, so it covers the bytes as written.
Bytes section(uint8_t tableId, const Bytes &body, int lengthOverride)
{
    const int length = lengthOverride >= 0 ? lengthOverride : int(body.size()) + 4;
    Bytes s = {tableId, uint8_t(0xB0 | (length >> 8)), uint8_t(length & 0xFF)};
    s.insert(s.end(), body.begin(), body.end());
    const uint32_t crc = crc32(s);
    for (int i = 3; i >= 0; --i)
        s.push_back(uint8_t(crc >> (8 * i)));
    return s;
}

// Wraps one section in one packet: the unit start flag, a pointer byte of 0, then 0xFF up to 188
// bytes. The section must fit in 183 bytes, as resize would cut a longer one. The caller's counter
// advances, and its low 4 bits are sent.
Bytes psiPacket(uint16_t pid, const Bytes &sec, int &cc)
{
    Bytes p = {0x47, uint8_t(0x40 | (pid >> 8)), uint8_t(pid & 0xFF), uint8_t(0x10 | (cc++ & 0xF)), 0x00};
    p.insert(p.end(), sec.begin(), sec.end());
    p.resize(188, 0xFF);
    return p;
}

// One frame's packets: the first with an adaptation field (random access for an I frame, the
// PCR, the private data), the PES header of 19 bytes, then payload packets.
void framePackets(Bytes &out, const Fields &f, bool iFrame, uint64_t pcr, uint32_t sequence, int &cc)
{
    Bytes unit = {0, 0, 1, 0xE0, 0, 0, 0x80, 0xC0, 10};
    // The ten bytes of PTS and DTS are the same filler in each frame, so they cannot tell the
    // frames apart. The times that differ are the PCR and the one in the information block.
    unit.resize(19, 0x21);
    // Neighbouring bytes differ by 7 modulo 256, so two zeros never meet and the payload cannot
    // imitate a 00 00 01 start code.
    for (int i = 0; i < 600; ++i)
        unit.push_back(uint8_t(i * 7));
    // The PES length leaves out the 6 bytes up to and including itself: 19 + 600 - 6 = 613.
    const int pesLength = iFrame && f.pesLength >= 0 ? f.pesLength : int(unit.size()) - 6;
    unit[4] = uint8_t(pesLength >> 8);
    unit[5] = uint8_t(pesLength & 0xFF);

    Bytes af = {uint8_t((iFrame ? 0x40 : 0) | 0x10 | (iFrame ? 0x02 : 0)),
                uint8_t(pcr >> 25),
                uint8_t(pcr >> 17),
                uint8_t(pcr >> 9),
                uint8_t(pcr >> 1),
                uint8_t(((pcr & 1) << 7) | 0x7E),
                0};
    if (iFrame) {
        af.push_back(uint8_t(f.privateLength));
        Bytes block(28, 0);
        // Numbers in the block are little-endian, unlike the big-endian transport fields around
        // it.
        for (int i = 0; i < 4; ++i)
            block[2 + i] = uint8_t(sequence >> (8 * i));
        block[7] = 0x38, block[8] = 0x04, block[9] = 0x80, block[10] = 0x07, block[11] = f.frameRate;
        for (int i = 0; i < 8; ++i)
            block[18 + i] = uint8_t(pcr >> (8 * i));
        af.insert(af.end(), block.begin(), block.end());
    }
    const size_t take = 183 - af.size();
    // An overridden adaptation length leaves the layout alone. Both 184 and 255 exceed the 183
    // bytes that remain after the length byte.
    Bytes first = {0x47, uint8_t(0x40 | (kVideoPid >> 8)), uint8_t(kVideoPid & 0xFF),
                   uint8_t(0x30 | (cc++ & 0xF)),
                   uint8_t(iFrame && f.adaptationLength >= 0 ? f.adaptationLength : int(af.size()))};
    first.insert(first.end(), af.begin(), af.end());
    first.insert(first.end(), unit.begin(), unit.begin() + long(take));
    out.insert(out.end(), first.begin(), first.end());
    for (size_t at = take; at < unit.size(); at += 184) {
        const size_t rest = unit.size() - at;
        Bytes p = {0x47, uint8_t(kVideoPid >> 8), uint8_t(kVideoPid & 0xFF), uint8_t(0x10 | (cc++ & 0xF))};
        if (rest < 184) { // the last packet: an adaptation field of stuffing fills it
            p[3] |= 0x20;
            p.push_back(uint8_t(183 - rest));
            // With exactly 183 bytes left the length byte is 0 and fills the packet alone, so
            // there is no flags byte.
            if (rest < 183) {
                p.push_back(0x00);
                p.resize(188 - rest, 0xFF);
            }
        }
        p.insert(p.end(), unit.begin() + long(at), unit.begin() + long(std::min(at + 184, unit.size())));
        out.insert(out.end(), p.begin(), p.end());
    }
}

Bytes stream(const Fields &f)
{
    // Continuity is counted per PID, and the video counter runs on across all three frames.
    int patCc = 0, pmtCc = 0, videoCc = 0;
    Bytes out;
    const Bytes pat = {
        0x01, 0x00, 0xC1, 0, 0, 0x00, 0x01, uint8_t(0xE0 | (kPmtPid >> 8)), uint8_t(kPmtPid & 0xFF)};
    const int patLength = f.patSectionLength;
    const Bytes patPacket = psiPacket(0, section(0x00, pat, patLength), patCc);
    out.insert(out.end(), patPacket.begin(), patPacket.end());
    // No descriptors are ever written, so the true length is 0. With 4095 the descriptors would
    // run past the end of the section, whose own length stays correct.
    const int info = f.pmtInfoLength >= 0 ? f.pmtInfoLength : 0;
    const int es = f.esInfoLength >= 0 ? f.esInfoLength : 0;
    const Bytes pmt = {0x00,
                       0x01,
                       0xC1,
                       0,
                       0,
                       uint8_t(0xE0 | (kVideoPid >> 8)),
                       uint8_t(kVideoPid & 0xFF),
                       uint8_t(0xF0 | (info >> 8)),
                       uint8_t(info & 0xFF),
                       0x1B,
                       uint8_t(0xE0 | (kVideoPid >> 8)),
                       uint8_t(kVideoPid & 0xFF),
                       uint8_t(0xF0 | (es >> 8)),
                       uint8_t(es & 0xFF)};
    const Bytes pmtPacket = psiPacket(kPmtPid, section(0x02, pmt, -1), pmtCc);
    out.insert(out.end(), pmtPacket.begin(), pmtPacket.end());
    const uint64_t step = uint64_t(f.pDistance);
    framePackets(out, f, true, f.pcr, f.sequence, videoCc);
    framePackets(out, f, false, (f.pcr + step) & 0x1FFFFFFFFULL, 0, videoCc);
    framePackets(out, f, false, (f.pcr + 2 * step) & 0x1FFFFFFFFULL, 0, videoCc);
    return out;
}

struct Got
{
    int64_t time;
    int32_t sequence;
    int length;
};

// One buffer serves the whole stream, because a unit spans packets and calls; each call resumes
// after the bytes the last one consumed. The end of the data is not announced, so the third unit
// stays pending and an intact stream gives two frames.
std::vector<Got> read(const Bytes &bytes)
{
    Mpeg2TSBuffer buffer;
    std::vector<Got> frames;
    int pos = 0;
    while (int(bytes.size()) - pos >= 188) {
        AVData record;
        int consumed = 0;
        const int r = buffer.parseTSStream(bytes.data() + pos, int(bytes.size()) - pos, consumed, record);
        EXPECT_GE(consumed, 0);
        EXPECT_LE(consumed, int(bytes.size()) - pos);
        pos += consumed;
        if (r != 0)
            break;
        frames.push_back({record.getTimeStamp(), record.getSequenceId(), record.getDataLength()});
    }
    return frames;
}

TEST(TSFieldExtremesTest, LengthsCountsAndTimesAtTheirLimits)
{
    struct Case
    {
        const char *what;
        Fields fields;
        std::vector<Got> frames; // what comes out: the I frame and the first P frame
    };
    auto with = [](auto change) {
        Fields f;
        change(f);
        return f;
    };
    // Record times are in microseconds: 900,000 / 90,000 is 10 s. In the same way 3600 ticks are
    // 40,000.
    const int64_t t0 = 10000000; // 900,000 ticks
    const Case cases[] = {
        {"the stream as written", Fields{}, {{t0, 100, 600}, {t0 + 40000, 101, 600}}},
        {"PAT section length 4095", with([](Fields &f) { f.patSectionLength = 0xFFF; }), {}},
        {"PAT section length 0", with([](Fields &f) { f.patSectionLength = 0; }), {}},
        {"PMT program info length 4095", with([](Fields &f) { f.pmtInfoLength = 0xFFF; }), {}},
        {"PMT stream info length 4095", with([](Fields &f) { f.esInfoLength = 0xFFF; }), {}},
        {"adaptation field length 255", with([](Fields &f) { f.adaptationLength = 255; }), {}},
        {"adaptation field length 184", with([](Fields &f) { f.adaptationLength = 184; }), {}},
        {"private data length 255: cut at the field's end",
         with([](Fields &f) { f.privateLength = 255; }),
         {{t0, 100, 600}, {t0 + 40000, 101, 600}}},
        {"private data length 0: no information block", with([](Fields &f) { f.privateLength = 0; }), {}},
        {"PES length 65535, longer than the unit", with([](Fields &f) { f.pesLength = 0xFFFF; }), {}},
        {"PES length 1, shorter than its header", with([](Fields &f) { f.pesLength = 1; }), {}},
        {"PES length 0: the unit's length",
         with([](Fields &f) { f.pesLength = 0; }),
         {{t0, 100, 600}, {t0 + 40000, 101, 600}}},
        {"sequence number 0xFFFFFFFF wraps",
         with([](Fields &f) { f.sequence = 0xFFFFFFFF; }),
         {{t0, -1, 600}, {t0 + 40000, 0, 600}}},
        {"PCR at its 33-bit top",
         with([](Fields &f) { f.pcr = 0x1FFFFFFFFULL - 3600; }),
         {{95443677677, 100, 600}, {95443677677 + 40000, 101, 600}}},
        {"PCR wrapping to 0: paced by the frame rate",
         with([](Fields &f) { f.pcr = 0x1FFFFFFFFULL; }),
         {{95443717677, 100, 600}, {95443717677 + 40000, 101, 600}}},
        {"frame rate 0 and a 4 s gap: paced as 25",
         with([](Fields &f) {
             f.frameRate = 0;
             // The gap of 360,000 ticks would be 4,000,000 microseconds, but the expected step is
             // one frame at 25 per second, 40,000.
             f.pDistance = 4 * 90000;
         }),
         {{t0, 100, 600}, {t0 + 40000, 101, 600}}},
        {"frame rate 255 and a 4 s gap",
         with([](Fields &f) {
             // The step is an integer division: 1,000,000 / 255 gives 3921.
             f.frameRate = 255;
             f.pDistance = 4 * 90000;
         }),
         {{t0, 100, 600}, {t0 + 1000000 / 255, 101, 600}}},
    };
    for (const Case &c : cases) {
        const std::vector<Got> got = read(stream(c.fields));
        // A wrong count ends the whole test here, which keeps the indexing below within both
        // lists; the later cases then do not run.
        ASSERT_EQ(c.frames.size(), got.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(c.frames[i].time, got[i].time) << c.what << " frame " << i;
            EXPECT_EQ(c.frames[i].sequence, got[i].sequence) << c.what << " frame " << i;
            EXPECT_EQ(c.frames[i].length, got[i].length) << c.what << " frame " << i;
        }
    }
}
} // namespace
