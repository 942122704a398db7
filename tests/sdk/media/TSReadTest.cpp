// Reading transport streams written by an independent writer (ts_writer.py): the frames, their
// payload bytes, sequence numbers and times through Mpeg2TSBuffer and through the recorded-data
// reader fed in odd-sized blocks, for codec changes, sequence wrap, streams without information
// blocks, a frame above the unit buffer's first size, time jumps, late or broken PSI and damage
// (continuity breaks, a broken sync byte, 100 packets of zeros, a unit under 19 bytes).
#include "TSStreamSupport.h"
#include "media/DecodeTsToAVData.h"
#include "media/Mpeg2TSBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {
using namespace tsstreams;

std::vector<Frame> readWithBuffer(const std::vector<uint8_t> &bytes, int64_t seekTo = -1)
{
    Mpeg2TSBuffer buffer;
    if (seekTo >= 0)
        buffer.setSeekTime(seekTo);
    std::vector<Frame> out;
    int pos = 0;
    const int length = static_cast<int>(bytes.size());
    while (length - pos >= 188) {
        AVData record;
        int consumed = 0;
        const int r = buffer.parseTSStream(bytes.data() + pos, length - pos, consumed, record);
        pos += consumed;
        if (r != 0)
            break;
        out.push_back(frameOf(record));
    }
    // The data has ended: the last unit is complete.
    AVData last;
    if (buffer.endTSStream(last) == 0)
        out.push_back(frameOf(last));
    return out;
}

std::vector<Frame> readWithReader(const std::vector<uint8_t> &bytes, int block)
{
    DecodeTsToAVData reader;
    reader.setSleeper([](int) {});
    std::vector<Frame> out;
    auto drain = [&] {
        AVData record;
        std::unique_ptr<uint8_t[]> payload;
        while (reader.readFrame(record, payload) == 0)
            out.push_back(frameOf(record));
    };
    for (size_t at = 0; at < bytes.size(); at += block) {
        const int n = static_cast<int>(std::min(bytes.size() - at, size_t(block)));
        EXPECT_EQ(0, reader.push(bytes.data() + at, n));
        drain();
    }
    reader.finishData();
    drain();
    return out;
}

void expectFrames(const std::vector<Frame> &expected, const std::vector<Frame> &got, const std::string &what)
{
    ASSERT_EQ(expected.size(), got.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        const Frame &e = expected[i], &g = got[i];
        EXPECT_EQ(e.media, g.media) << what << " frame " << i;
        EXPECT_EQ(e.codec, g.codec) << what << " frame " << i;
        EXPECT_EQ(e.seq, g.seq) << what << " frame " << i;
        EXPECT_EQ(e.time, g.time) << what << " frame " << i;
        EXPECT_EQ(e.length, g.length) << what << " frame " << i;
        EXPECT_EQ(e.md5, g.md5) << what << " frame " << i;
    }
}

class TSReadScenarioTest : public ::testing::TestWithParam<const char *>
{
};

TEST_P(TSReadScenarioTest, ReadsThroughBufferAndReader)
{
    const char *name = GetParam();
    const Written w = writeScenario(name);
    ASSERT_FALSE(w.bytes.empty()) << name;
    ASSERT_FALSE(w.atEnd.empty()) << name;
    expectFrames(w.atEnd, readWithBuffer(w.bytes), std::string(name) + " (buffer)");
    // Blocks that cut packets and units anywhere.
    expectFrames(w.atEnd, readWithReader(w.bytes, 50000 + 7), std::string(name) + " (reader)");
    expectFrames(w.atEnd, readWithReader(w.bytes, 10000 + 3), std::string(name) + " (small blocks)");
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TSReadScenarioTest,
                         ::testing::Values("plain", "codec-change", "sequence-wrap", "no-info", "big-frame",
                                           "time-jump", "late-psi", "bad-crc", "cc-break", "bitflip", "zeros",
                                           "short-unit", "block-times"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             std::string n = info.param;
                             for (char &c : n)
                                 if (c == '-')
                                     c = '_';
                             return n;
                         });

TEST(TSReadTest, SeekPassesEarlierFramesOver)
{
    const Written w = writeScenario("plain");
    ASSERT_GT(w.atEnd.size(), 40u);
    // The second group of pictures starts at video frame 10 (90 kHz 900000 + 10 x 3600).
    const int64_t target = int64_t((900000 + 10 * 3600) / 90000.0 * 1000000);
    const std::vector<Frame> got = readWithBuffer(w.bytes, target);
    ASSERT_FALSE(got.empty());
    size_t first = 0;
    while (first < w.atEnd.size() && w.atEnd[first].seq != 110)
        ++first;
    ASSERT_LT(first, w.atEnd.size());
    expectFrames(std::vector<Frame>(w.atEnd.begin() + first, w.atEnd.end()), got, "after the seek");
}
} // namespace
