// Joining packets into payload units (completion at the next unit start, a pending last unit,
// continuity breaks, foreign packets, growth past the first buffer size, resynchronising after
// damage) and reading PAT, PMT and text sections within their unit.
#include "mpeg/Mpeg2Crc.h"
#include "mpeg/PSISections.h"
#include "mpeg/PayloadUnit_Parser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
// One packet: payload only (184 bytes of fill), given PID, unit start and counter.
std::vector<uint8_t> packet(uint16_t pid, bool start, int cc, uint8_t fill)
{
    std::vector<uint8_t> p(188, fill);
    p[0] = 0x47;
    p[1] = static_cast<uint8_t>((start ? 0x40 : 0) | (pid >> 8));
    p[2] = static_cast<uint8_t>(pid & 0xFF);
    p[3] = static_cast<uint8_t>(0x10 | (cc & 0xF));
    return p;
}

std::vector<uint8_t> joined(std::initializer_list<std::vector<uint8_t>> packets)
{
    std::vector<uint8_t> out;
    for (const auto &p : packets)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct Search
{
    bool found;
    int consumed;
    int length;
};

Search search(PayloadUnit_Parser &parser, const std::vector<uint8_t> &bytes, size_t from = 0)
{
    int consumed = -1;
    const bool found = parser.searchPayloadUnit(bytes.data() + from, int(bytes.size() - from), consumed,
                                                PayloadUnit_Parser::kAnyPid);
    return {found, consumed, parser.payloadLength()};
}

TEST(PayloadUnitParserTest, JoinsUnitsUpToTheNextStart)
{
    PayloadUnit_Parser parser;
    parser.setBufferSize(1000);
    const auto bytes = joined({packet(0x100, true, 0, 1), packet(0x100, false, 1, 2), packet(0x100, false, 2, 3),
                               packet(0x100, true, 3, 4), packet(0x100, false, 4, 5)});
    Search s = search(parser, bytes);
    EXPECT_TRUE(s.found);
    EXPECT_EQ(3 * 188, s.consumed) << "the next unit's start is not consumed";
    EXPECT_EQ(3 * 184, s.length);
    EXPECT_EQ(0x100, parser.firstPacket().pid);
    EXPECT_EQ(1, parser.payload()[0]);
    EXPECT_EQ(3, parser.payload()[3 * 184 - 1]);
    // The last unit stays pending until a start arrives.
    s = search(parser, bytes, 3 * 188);
    EXPECT_FALSE(s.found);
    EXPECT_EQ(2 * 188, s.consumed);
    const auto next = joined({packet(0x100, true, 5, 6)});
    s = search(parser, next);
    EXPECT_TRUE(s.found);
    EXPECT_EQ(0, s.consumed);
    EXPECT_EQ(2 * 184, s.length);
    EXPECT_EQ(4, parser.payload()[0]);
}

TEST(PayloadUnitParserTest, DropsBrokenUnits)
{
    struct Case
    {
        const char *what;
        std::vector<uint8_t> bytes;
        int firstFill; // fill byte of the unit that comes out; 0: none
    } cases[] = {
        {"skipped counter: the unit is dropped, the next start begins a new one",
         joined({packet(0x100, true, 0, 1), packet(0x100, false, 2, 2), packet(0x100, true, 3, 3),
                 packet(0x100, false, 4, 4), packet(0x100, true, 5, 5)}),
         3},
        {"a foreign packet inside a unit drops it",
         joined({packet(0x100, true, 0, 1), packet(0x200, false, 0, 2), packet(0x100, true, 1, 3),
                 packet(0x100, true, 2, 4)}),
         3},
        {"a foreign unit start completes the unit",
         joined({packet(0x100, true, 0, 1), packet(0x100, false, 1, 2), packet(0x200, true, 0, 3)}), 1},
    };
    for (const Case &c : cases) {
        PayloadUnit_Parser parser;
        parser.setBufferSize(1000);
        size_t at = 0;
        int fill = 0;
        for (int round = 0; round < 10 && at + 188 <= c.bytes.size(); ++round) {
            const Search s = search(parser, c.bytes, at);
            at += s.consumed;
            if (s.found) {
                fill = parser.payload()[0];
                break;
            }
            if (s.consumed == 0 && round > 2)
                break;
        }
        EXPECT_EQ(c.firstFill, fill) << c.what;
    }
}

TEST(PayloadUnitParserTest, GrowsItsBufferForBigUnits)
{
    PayloadUnit_Parser parser;
    parser.setBufferSize(400);
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 30; ++i) {
        const auto p = packet(0x100, i == 0, i, uint8_t(i));
        bytes.insert(bytes.end(), p.begin(), p.end());
    }
    const auto end = packet(0x100, true, 30, 0);
    bytes.insert(bytes.end(), end.begin(), end.end());
    const Search s = search(parser, bytes);
    ASSERT_TRUE(s.found);
    EXPECT_EQ(30 * 184, s.length);
    EXPECT_GE(parser.bufferSize(), 30 * 184);
    EXPECT_EQ(29, parser.payload()[29 * 184]);
}

TEST(PayloadUnitParserTest, ResynchronisesOrGivesTheRestUp)
{
    // Good data, then 100 packets of zeros: nothing to sync on, everything counts as consumed.
    PayloadUnit_Parser parser;
    parser.setBufferSize(1000);
    std::vector<uint8_t> bytes = joined({packet(0x100, true, 0, 1), packet(0x100, false, 1, 2)});
    bytes.resize(bytes.size() + 100 * 188, 0);
    Search s = search(parser, bytes);
    EXPECT_FALSE(s.found);
    EXPECT_EQ(int(bytes.size()), s.consumed);

    // A broken packet followed by 70 good ones: the parser finds the sync and goes on.
    PayloadUnit_Parser again;
    again.setBufferSize(100000);
    std::vector<uint8_t> damaged(188, 0x55);
    for (int i = 0; i < 70; ++i) {
        const auto p = packet(0x100, i == 0 || i == 69, i, uint8_t(i + 1));
        damaged.insert(damaged.end(), p.begin(), p.end());
    }
    s = search(again, damaged);
    ASSERT_TRUE(s.found);
    EXPECT_EQ(1, again.payload()[0]);
    EXPECT_EQ(69 * 184, s.length);

    // Near the end of the data (fewer than 60 packets) a sync that runs to the end is taken:
    // damage there loses only the unit it touches.
    PayloadUnit_Parser tail;
    tail.setBufferSize(1000);
    std::vector<uint8_t> bytes2 = joined({packet(0x100, true, 0, 1), packet(0x100, false, 1, 2)});
    bytes2[188] = 0x11; // the second packet's sync byte
    const auto rest = joined({packet(0x100, true, 2, 3), packet(0x100, false, 3, 4), packet(0x100, true, 4, 5)});
    bytes2.insert(bytes2.end(), rest.begin(), rest.end());
    size_t at = 0;
    int units = 0, fill = 0;
    for (int round = 0; round < 5 && at + 188 <= bytes2.size(); ++round) {
        s = search(tail, bytes2, at);
        at += s.consumed;
        if (s.found) {
            ++units;
            fill = tail.payload()[0];
        }
    }
    EXPECT_EQ(1, units);
    EXPECT_EQ(3, fill) << "the unit after the damage comes out whole";
}

TEST(PayloadUnitParserTest, FindSync)
{
    std::vector<uint8_t> run(61 * 188 + 5, 0);
    for (int k = 0; k < 61; ++k)
        run[5 + k * 188] = 0x47;
    struct Case
    {
        size_t from, length;
        bool found;
        int offset;
    } cases[] = {
        {0, run.size(), true, 5},
        {0, 11280, false, 0},       // too short to confirm 60 sync bytes
        {6, run.size() - 6, false, int(run.size() - 6 - 11280)},
    };
    for (const Case &c : cases) {
        int offset = -1;
        EXPECT_EQ(c.found, PayloadUnit_Parser::findSync(run.data() + c.from, int(c.length), offset)) << c.from;
        EXPECT_EQ(c.offset, offset) << c.from;
    }
}

// A unit holding a pointer field and a section with its CRC.
std::vector<uint8_t> unitOf(std::vector<uint8_t> sectionWithoutCrc)
{
    const uint32_t crc = mpeg2Crc32(sectionWithoutCrc.data(), sectionWithoutCrc.size());
    for (int s = 24; s >= 0; s -= 8)
        sectionWithoutCrc.push_back(uint8_t(crc >> s));
    sectionWithoutCrc.insert(sectionWithoutCrc.begin(), 0x00);
    return sectionWithoutCrc;
}

TEST(PSISectionsTest, ReadsSectionsWithinTheirUnit)
{
    // PAT: one program 0x1000 on PID 0x1000, version 1.
    const std::vector<uint8_t> pat = unitOf({0x00, 0xB0, 0x0D, 0x01, 0x00, 0xC3, 0x00, 0x00, 0x10, 0x00, 0xF0, 0x00});
    ProgramAssociationSection a;
    ASSERT_TRUE(a.read(pat.data(), int(pat.size())));
    ASSERT_EQ(1u, a.programs.size());
    EXPECT_EQ(0x1000, a.programs[0].pid);
    EXPECT_EQ(1, a.version);

    // PMT: PCR PID 0x1011, info "TS stream", streams H.264 on 0x1011 and G.711 on 0x1021.
    std::vector<uint8_t> body = {0x10, 0x00, 0xC3, 0x00, 0x00, 0xF0, 0x11, 0xF0, 0x09};
    for (char ch : std::string("TS stream"))
        body.push_back(uint8_t(ch));
    const uint8_t streams[] = {0x1B, 0xF0, 0x11, 0xF0, 0x00, 0xF1, 0xF0, 0x21, 0xF0, 0x00};
    body.insert(body.end(), streams, streams + sizeof streams);
    const int sl = int(body.size()) + 4 + 0;
    std::vector<uint8_t> pmtSection = {0x02, uint8_t(0xB0 | (sl >> 8)), uint8_t(sl)};
    pmtSection.insert(pmtSection.end(), body.begin(), body.end());
    const std::vector<uint8_t> pmt = unitOf(pmtSection);
    ProgramMapSection m;
    ASSERT_TRUE(m.read(pmt.data(), int(pmt.size())));
    ASSERT_EQ(2u, m.streams.size());
    EXPECT_EQ(0x1011, m.pcrPid);
    EXPECT_EQ(0xF1, m.find(0x1021)->streamType);
    ASSERT_TRUE(m.read(pmt.data(), int(pmt.size())));
    EXPECT_EQ(2u, m.streams.size()) << "a PID already listed is not added again";

    struct Bad
    {
        const char *what;
        std::vector<uint8_t> unit;
        bool pmt;
    };
    std::vector<uint8_t> wrongCrc = pat;
    wrongCrc.back() ^= 1;
    std::vector<uint8_t> cut = pmt;
    cut.resize(cut.size() - 6); // the section runs past the unit
    std::vector<uint8_t> longEntry = pmtSection;
    longEntry[longEntry.size() - 1] = 0x40; // the last stream's ES info runs past the section
    const Bad bad[] = {
        {"wrong CRC", wrongCrc, false},
        {"section longer than its unit", cut, true},
        {"stream entry past the section", unitOf(longEntry), true},
        {"wrong table id", unitOf({0x03, 0xB0, 0x05, 0, 0, 0, 0, 0}), false},
        {"pointer field only", {0x00}, false},
    };
    for (const Bad &b : bad) {
        ProgramMapSection mm;
        ProgramAssociationSection aa;
        const bool ok = b.pmt ? mm.read(b.unit.data(), int(b.unit.size())) : aa.read(b.unit.data(), int(b.unit.size()));
        EXPECT_FALSE(ok) << b.what;
        EXPECT_TRUE(mm.streams.empty() && aa.programs.empty()) << b.what;
    }

    TextInfoSection t;
    const std::vector<uint8_t> text = {0x00, 0x40, 0x00, 0x05, 'h', 'e', 'l', 'l', 'o'};
    ASSERT_TRUE(t.read(text.data(), int(text.size())));
    EXPECT_EQ("hello", t.text);
    const std::vector<uint8_t> longText = {0x00, 0x40, 0x0F, 0xFF, 'x'};
    ASSERT_TRUE(t.read(longText.data(), int(longText.size())));
    EXPECT_EQ("x", t.text) << "the text stops at the unit's end";
}
} // namespace
