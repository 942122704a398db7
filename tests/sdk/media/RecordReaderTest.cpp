// The recorded-data reader: its thread reading blocks from the controller to the end of the
// data, an empty queue, pushes without bytes, and a full queue: the frame in hand waits six
// pauses and is dropped, the rest of the block is held back, and no new block is read until
// the held-back bytes are through.
#include "TSStreamSupport.h"
#include "media/DecodeTsToAVData.h"
#include "services/SDK_RecordDataController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

namespace {
using namespace tsstreams;

// A BlockController whose first block is overtaken by a playback control: the control comes
// after the bytes were read and before their frames are queued.
class ControlAfterFirstRead : public BlockController
{
public:
    using BlockController::BlockController;
    int read(uint8_t *buffer, int size) override
    {
        noteRead();
        const int n = BlockController::read(buffer, size);
        if (reads == 1)
            seek(0); // no device behind it: only the position moves
        return n;
    }
};

std::vector<Frame> drain(DecodeTsToAVData &reader, size_t most = size_t(-1))
{
    std::vector<Frame> out;
    AVData record;
    std::unique_ptr<uint8_t[]> payload;
    while (out.size() < most && reader.readFrame(record, payload) == 0) {
        out.push_back(frameOf(record));
        EXPECT_EQ(payload.get(), record.getData()) << "the payload passes to the caller";
    }
    return out;
}

TEST(RecordReaderTest, ThreadReadsToTheEndOfTheData)
{
    const Written w = writeScenario("plain");
    ASSERT_FALSE(w.atEnd.empty());
    BlockController controller(w.bytes, 10000 + 3);
    DecodeTsToAVData reader;
    EXPECT_EQ(-4, reader.setController(nullptr));
    ASSERT_EQ(0, reader.setController(&controller));
    ASSERT_EQ(0, reader.start());
    // Reading pauses while more than 50 frames wait: the test reads along.
    std::vector<Frame> got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (reader.isRunning() && std::chrono::steady_clock::now() < end) {
        const std::vector<Frame> some = drain(reader, 10);
        got.insert(got.end(), some.begin(), some.end());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(reader.isRunning()) << "a read of 0 bytes ends the thread";
    // Frames queued before the end stay readable.
    const std::vector<Frame> rest = drain(reader);
    got.insert(got.end(), rest.begin(), rest.end());
    ASSERT_EQ(w.atEnd.size(), got.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(w.atEnd[i].seq, got[i].seq) << i;
        EXPECT_EQ(w.atEnd[i].md5, got[i].md5) << i;
    }
    reader.stop();
}

TEST(RecordReaderTest, EmptyQueueAndEmptyPushes)
{
    DecodeTsToAVData reader;
    AVData record;
    record.setSequenceId(77);
    std::unique_ptr<uint8_t[]> payload;
    EXPECT_EQ(-14, reader.readFrame(record, payload));
    EXPECT_EQ(77, record.getSequenceId()) << "the caller's record is left alone";
    const uint8_t byte = 0x47;
    EXPECT_EQ(-8, reader.push(&byte, 0));
    EXPECT_EQ(-8, reader.push(nullptr, 10));
    // No controller: the turn ends the thread.
    EXPECT_EQ(-1, reader.turn());
}

TEST(RecordReaderTest, FullQueueDropsOneFrameAndHoldsTheRestBack)
{
    const Written w = writeScenario("long");
    ASSERT_GT(w.atEnd.size(), 200u);
    BlockController controller(w.bytes, int(w.bytes.size()));
    DecodeTsToAVData reader;
    reader.setController(&controller);
    int pauses = 0;
    reader.setSleeper([&](int ms) {
        if (ms == 50)
            ++pauses;
    });

    EXPECT_EQ(0, reader.turn()) << "a turn always ends with 0 while data comes";
    EXPECT_EQ(1, controller.reads.load());
    EXPECT_EQ(DecodeTsToAVData::kQueueCapacity, reader.queuedFrames());
    // The frame in hand waits six pauses before it is dropped; the turn repeats three times.
    EXPECT_EQ(6 + 3 * (1 + 6), pauses);

    // More than 50 frames wait: the turn reads nothing.
    EXPECT_EQ(0, reader.turn());
    EXPECT_EQ(1, controller.reads.load());

    std::vector<Frame> got = drain(reader, 100);
    pauses = 0;
    EXPECT_EQ(0, reader.turn());
    EXPECT_EQ(1, controller.reads.load()) << "no block is read while bytes are held back";
    while (reader.queuedFrames() > 0) {
        const std::vector<Frame> more = drain(reader);
        got.insert(got.end(), more.begin(), more.end());
        reader.turn();
    }
    // Four frames were dropped (the first try and three repeats); the rest come in order.
    ASSERT_EQ(w.atEnd.size() - 4, got.size());
    size_t e = 0, missing = 0;
    for (const Frame &f : got) {
        while (e < w.atEnd.size() && w.atEnd[e].md5 != f.md5) {
            ++e;
            ++missing;
        }
        ASSERT_LT(e, w.atEnd.size());
        EXPECT_EQ(w.atEnd[e].seq, f.seq);
        ++e;
    }
    EXPECT_EQ(4u, missing + (w.atEnd.size() - e));
}

// The frames of a block read before a playback control never reach the queue the control
// emptied; the blocks read after it are queued, in order, up to the end of the data.
TEST(RecordReaderTest, FramesOfABlockOvertakenByAControlAreDropped)
{
    const Written w = writeScenario("plain");
    ASSERT_GT(w.atEnd.size(), 20u);
    const int half = int(w.bytes.size() / 2 / 188 * 188);
    ControlAfterFirstRead controller(w.bytes, half);
    DecodeTsToAVData reader;
    reader.setController(&controller);

    EXPECT_EQ(0, reader.turn());
    EXPECT_EQ(1, controller.generation()) << "the control came";
    EXPECT_EQ(0, reader.queuedFrames()) << "no frame of the old position";

    // Turns (reading along) until the end of the data ends them.
    std::vector<Frame> got = drain(reader);
    for (int turns = 0; turns < 100 && reader.turn() == 0; ++turns) {
        const std::vector<Frame> more = drain(reader);
        got.insert(got.end(), more.begin(), more.end());
    }
    const std::vector<Frame> rest = drain(reader);
    got.insert(got.end(), rest.begin(), rest.end());
    ASSERT_FALSE(got.empty());
    ASSERT_LT(got.size(), w.atEnd.size());
    // The frames of the later blocks: the expected list's tail, whole and in order.
    const size_t from = w.atEnd.size() - got.size();
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(w.atEnd[from + i].seq, got[i].seq) << i;
        EXPECT_EQ(w.atEnd[from + i].md5, got[i].md5) << i;
    }
}
} // namespace
