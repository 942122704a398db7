// Mpeg2TSBuffer's frame list: a whole buffer loaded and walked both ways, frame-by-frame
// feeding, play mode 2, the searches by sequence number (a wrapped range included) and time,
// empty-list answers, and the I-frame index of a file given in two blocks.
#include "TSStreamSupport.h"
#include "domain/records/DataBuffer.h"
#include "media/Mpeg2TSBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using namespace tsstreams;

// Drives Mpeg2TSBuffer in three ways: with a generated transport stream given to feed, with bare
// frames from videoFrame given to appendFrame, and with blocks given to buildIndex. The stream's
// expected list holds sequence number, time and MD5 of its frames, against which the walk is
// checked. Walking moves a cursor kept in the buffer, so the steps of a test depend on the ones
// before. Navigation calls return 0 and set the frame pointer, or give a negative code.
AVData videoFrame(int seq, int64_t time, bool iFrame)
{
    AVData f;
    f.setMediaType(1);
    f.setSequenceId(seq);
    f.setTimeStamp(time);
    f.setFrameType(iFrame ? 1 : 2);
    return f;
}

TEST(FrameNavigationTest, LoadsAWholeBufferAndWalksIt)
{
    const Written w = writeScenario("plain");
    ASSERT_FALSE(w.expected.empty());
    Mpeg2TSBuffer b;
    // With true the whole stream is parsed at once; with false parsing stops at the first video
    // frame, as the next test shows.
    ASSERT_EQ(0, b.feed(w.bytes.data(), int(w.bytes.size()), true));
    ASSERT_EQ(int(w.expected.size()), int(w.expected.size()));
    AVData *f = nullptr;
    for (size_t i = 0; i < w.expected.size(); ++i) {
        ASSERT_EQ(0, b.nextFrame(f)) << i;
        EXPECT_EQ(w.expected[i].seq, f->getSequenceId()) << i;
        EXPECT_EQ(w.expected[i].time, f->getTimeStamp()) << i;
        EXPECT_EQ(w.expected[i].md5, md5Of(f->getData(), f->getDataLength())) << i;
    }
    EXPECT_EQ(1080, b.firstHeight());
    EXPECT_EQ(1920, b.firstWidth());
    EXPECT_EQ(w.expected.front().seq, b.firstSequence());
    EXPECT_EQ(w.expected.back().time, b.lastTime());

    // The cursor stands after the last frame here. This call moves it to 130, which is why the
    // next one gives 129.
    ASSERT_EQ(0, b.previousIFrame(f, true));
    EXPECT_EQ(130, f->getSequenceId()) << "the last group's I frame";
    ASSERT_EQ(0, b.previousVideoFrame(f));
    EXPECT_EQ(129, f->getSequenceId());
    ASSERT_EQ(0, b.findIFrameBySequence(115, f, 1));
    EXPECT_EQ(120, f->getSequenceId()) << "forwards: the first I frame at or after";
    ASSERT_EQ(0, b.findIFrameBySequence(115, f, 0));
    EXPECT_EQ(110, f->getSequenceId()) << "backwards: the last I frame at or before";
    ASSERT_EQ(0, b.findVideoFrameByTime(w.expected[10].time, f, 1));
    EXPECT_EQ(w.expected[10].seq, f->getSequenceId());
    // Times are in microseconds, so this asks for one second past the end.
    EXPECT_EQ(-1, b.findVideoFrameByTime(w.expected.back().time + 1000000, f, 1));

    b.rewind();
    ASSERT_EQ(0, b.nextFrame(f));
    // The first frame has just been read, so there is none before it. The call fails but still
    // moves the cursor, and the next nextFrame gives the same frame again.
    EXPECT_EQ(-1, b.previousFrame(f)) << "at the first frame";
    ASSERT_EQ(0, b.nextFrame(f));
    EXPECT_EQ(w.expected[0].seq, f->getSequenceId()) << "the cursor went back before the first frame";
    ASSERT_EQ(0, b.nextIFrame(f));
    EXPECT_EQ(110, f->getSequenceId());

    b.seekToEnd();
    // Set once the cursor is at the end, so the very next read runs out and triggers the clearing.
    b.setPlayMode(2);
    EXPECT_EQ(-1, b.nextFrame(f));
    EXPECT_TRUE(b.isEmpty()) << "play mode 2 clears the list at its end";
    // An empty list answers -1 here, not 0.
    EXPECT_EQ(-1, b.videoFrameCount());
    EXPECT_EQ(-1, b.firstSequence());
    EXPECT_EQ(-1, b.lastVideoTime());
}

TEST(FrameNavigationTest, FeedsOneVideoFrameAtATime)
{
    const Written w = writeScenario("plain");
    Mpeg2TSBuffer b;
    ASSERT_EQ(0, b.feed(w.bytes.data(), int(w.bytes.size()), false));
    EXPECT_EQ(1, b.videoFrameCount()) << "parsing stops at the first video frame";
    AVData *f = nullptr;
    ASSERT_EQ(0, b.nextFrame(f));
    EXPECT_EQ(w.expected[0].seq, f->getSequenceId());
    ASSERT_EQ(0, b.nextFrame(f)) << "the next frame is parsed from the source";
    EXPECT_EQ(w.expected[1].md5, md5Of(f->getData(), f->getDataLength()));
    ASSERT_EQ(0, b.nextVideoFrame(f));
    EXPECT_EQ(w.expected[2].seq, f->getSequenceId());
    // Three frames were taken and the source must still hold bytes, so it was not parsed to the
    // end on the way.
    EXPECT_LT(0, b.unconsumedLength());
}

TEST(FrameNavigationTest, SearchesBySequenceNumber)
{
    struct Case
    {
        const char *what;
        std::vector<int> sequences;
        int wanted;
        int direction;
        int result;
        // Looked at when result is 0; the 0 in the failing cases is a filler.
        int found;
    } cases[] = {
        {"first and last both 7: only 7", {7, 7}, 8, 1, -1, 0},
        {"first and last both 7: 7 found", {7, 7}, 7, 1, 0, 7},
        {"wrapped range 900..5: 3 inside", {900, 950, 2, 3, 5}, 3, 1, 0, 900},
        {"wrapped range 900..5: 950 inside, backwards", {900, 950, 2, 3, 5}, 950, 0, 0, 5},
        {"wrapped range 900..5: 100 outside", {900, 950, 2, 3, 5}, 100, 1, -1, 0},
        {"inside but no fitting frame", {10, 12}, 11, 1, 0, 12},
        {"outside", {10, 12}, 13, 1, -1, 0},
    };
    // A list whose first number is above its last counts as wrapped: 900 to 5 holds numbers from
    // 900 up and up to 5, so 100 is outside. Within the range the numbers are compared plainly in
    // list order. Forwards from 3, the first frame at or above it is 900; backwards from 950, the
    // last frame at or below it is 5.
    for (const Case &c : cases) {
        Mpeg2TSBuffer b;
        for (size_t i = 0; i < c.sequences.size(); ++i)
            b.appendFrame(videoFrame(c.sequences[i], int64_t(i) * 40000, false));
        AVData *f = nullptr;
        EXPECT_EQ(c.result, b.findVideoFrameBySequence(c.wanted, f, c.direction)) << c.what;
        if (c.result == 0) {
            // Stops before the next line would read through a null pointer.
            ASSERT_NE(nullptr, f) << c.what;
            EXPECT_EQ(c.found, f->getSequenceId()) << c.what;
        }
    }
    Mpeg2TSBuffer b;
    b.appendFrame(videoFrame(10, 0, false));
    b.appendFrame(videoFrame(12, 40000, false));
    AVData *f = nullptr;
    // 11 lies within 10 to 12, so the answer is not the -1 for a number outside, but -2: the range
    // fits and both frames are of the other type.
    EXPECT_EQ(-2, b.findIFrameBySequence(11, f, 1)) << "no I frame fits";
}

TEST(FrameNavigationTest, IndexesAFileGivenInBlocks)
{
    const Written w = writeScenario("plain");
    Mpeg2TSBuffer b;
    std::vector<int64_t> times, sequences, positions;
    // Blocks of whole packets, cut inside a group of pictures.
    const size_t half = 300 * 188;
    DataBuffer first, second;
    first.setData(w.bytes.data(), int(half));
    second.setData(w.bytes.data() + half, int(w.bytes.size() - half));
    // Both calls use the same buffer and the same vectors. Entries are appended, and the positions
    // count from the start of the file, not of the block.
    ASSERT_EQ(0, b.buildIndex(first, times, sequences, positions));
    ASSERT_EQ(0, b.buildIndex(second, times, sequences, positions));
    ASSERT_EQ(std::vector<int64_t>({100, 110, 120, 130}), sequences);
    ASSERT_EQ(4u, positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        // The unpackager call that completed each I frame began at a unit start before it.
        const int64_t at = positions[i];
        // Makes sure the four header bytes of a packet can be read at this position.
        ASSERT_LT(size_t(at) + 3, w.bytes.size());
        // Transport stream packets are 188 bytes long, start with 0x47, and have the payload unit
        // start flag as bit 0x40 of the second byte.
        EXPECT_EQ(0, at % 188) << i;
        EXPECT_EQ(0x47, w.bytes[at]) << i;
        EXPECT_EQ(0x40, w.bytes[at + 1] & 0x40) << i;
        if (i > 0) {
            EXPECT_LT(positions[i - 1], at);
        }
    }
    EXPECT_EQ(int64_t((900000 + 10 * 3600) / 90000.0 * 1000000), times[1]);
    DataBuffer tiny;
    // One byte short of two packets (376), which buildIndex must refuse.
    tiny.setData(w.bytes.data(), 375);
    EXPECT_EQ(-1, b.buildIndex(tiny, times, sequences, positions));
}
} // namespace
