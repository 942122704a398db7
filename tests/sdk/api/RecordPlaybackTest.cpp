// Record-by-date playback through the exported interface against the simulator serving a
// recording from the independent writer: every frame in order with its payload, -14 when no
// frame waits, the controls in the device's log with a restarted reader and an empty queue,
// code 5 refused, raw reads into a small buffer, close, and the segment struct's round trip.
#include "api/Morvane.h"
#include "api/PlaybackStructConversion.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "support/DevSim.h"
#include "../media/TSStreamSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {
using testsupport::DevSim;
using namespace tsstreams;

class RecordPlaybackTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(0, SDK_Init()); }

    // Serves the independent writer's plain recording, or the file `recording` names.
    void start(const std::vector<std::string> &faults = {}, const std::string &recording = "")
    {
        char folder[] = "/tmp/recplay-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        m_folder = folder;
        if (recording.empty()) {
            written = writeScenario("plain", m_folder + "/rec.ts");
            ASSERT_FALSE(written.expected.empty());
        } else {
            std::filesystem::copy_file(recording, m_folder + "/rec.ts");
        }
        std::vector<std::string> args = {"--recording", m_folder + "/rec.ts"};
        for (const std::string &f : faults) {
            args.push_back("--fault");
            args.push_back(f);
        }
        sim = std::make_unique<DevSim>("127.0.0.1", args);
        ASSERT_TRUE(sim->waitReady()) << sim->error();
        LoginInfo info;
        std::memset(&info, 0, sizeof info);
        std::strcpy(info.Address, "127.0.0.1");
        info.Port = uint16_t(sim->port());
        info.IPProtoVer = 1;
        std::strcpy(info.UserName, "admin");
        std::strcpy(info.Password, "admin");
        info.DeviceType = 1;
        ASSERT_EQ(0, SDK_Login(&login, &info, 3000));
    }
    void TearDown() override
    {
        if (login)
            SDK_Logout(login);
        sim.reset();
        if (!m_folder.empty())
            std::system(("rm -rf " + m_folder).c_str());
    }
    size_t logged(int cmd)
    {
        size_t n = 0;
        for (const testsupport::Json &e : sim->commands())
            n += e["cmd"].asInt() == cmd ? 1 : 0;
        return n;
    }
    // Reads frames until count came or 10 s passed.
    std::vector<Frame> readFrames(int handle, size_t count)
    {
        std::vector<Frame> out;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (out.size() < count && std::chrono::steady_clock::now() < end) {
            RecordFrameInfo f;
            std::memset(&f, 0, sizeof f);
            const int r = SDK_RecordDateController_ReadFrame(handle, &f);
            if (r == -14) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            EXPECT_EQ(0, r);
            out.push_back({f.MediaType, f.Codec, f.SequenceNo, f.TimeStamp, f.DataLength, md5Of(f.Data, f.DataLength)});
        }
        return out;
    }

    Written written;
    std::unique_ptr<DevSim> sim;
    int login = 0;

private:
    std::string m_folder;
};

RecordTimeSegmentData segmentData()
{
    RecordTimeSegmentData s;
    std::memset(&s, 0, sizeof s);
    s.Lock = 1;
    s.VideoEncoderType = 7;
    s.RecordDataLength = 1234;
    s.RecordBeginTime.Year = 2026;
    s.RecordBeginTime.Month = 13;
    s.RecordEndTime.Hour = 23;
    s.RecordEndTime.Milliseconds = 999;
    return s;
}

TEST_F(RecordPlaybackTest, PlaysEveryFrameThenControlsAndCloses)
{
    start();
    int handle = 0;
    EXPECT_EQ(-4, SDK_RecordDateController_Open(0, 1, segmentData(), &handle));
    ASSERT_EQ(0, SDK_RecordDateController_Open(login, 1, segmentData(), &handle));
    ASSERT_NE(0, handle);

    // The last frame is queued once the reader finds the end of the data: after it nothing comes.
    const std::vector<Frame> got = readFrames(handle, written.atEnd.size());
    ASSERT_EQ(written.atEnd.size(), got.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(written.atEnd[i].media, got[i].media) << i;
        EXPECT_EQ(written.atEnd[i].seq, got[i].seq) << i;
        EXPECT_EQ(written.atEnd[i].time, got[i].time) << i;
        EXPECT_EQ(written.atEnd[i].md5, got[i].md5) << i;
    }
    RecordFrameInfo none;
    EXPECT_EQ(-14, SDK_RecordDateController_ReadFrame(handle, &none)) << "after the last frame";

    // Code 5: refused, queue untouched.
    EXPECT_EQ(-8, SDK_RecordDateController_Ctrl(handle, 5, 0));
    // Controls 1 to 4 reach the device; after the end of the data each restarts the reader.
    EXPECT_EQ(0, SDK_RecordDateController_Ctrl(handle, 2, 0));
    EXPECT_EQ(0, SDK_RecordDateController_Ctrl(handle, 3, 0));
    EXPECT_EQ(0, SDK_RecordDateController_Ctrl(handle, 3, 9));
    EXPECT_EQ(0, SDK_RecordDateController_Ctrl(handle, 4, 0));
    EXPECT_EQ(0, SDK_RecordDateController_Ctrl(handle, 1, 0));
    EXPECT_EQ(1u, logged(15023));
    EXPECT_EQ(2u, logged(15024));
    EXPECT_EQ(1u, logged(15022));
    // The seek went back to the start: the recording plays again from its first frame.
    const std::vector<Frame> again = readFrames(handle, 3);
    ASSERT_EQ(3u, again.size());
    EXPECT_EQ(written.expected[0].md5, again[0].md5);

    EXPECT_EQ(0, SDK_RecordDateController_Close(handle));
    SDK_UnInit(); // the close's end (its commands to the device) has run
    EXPECT_EQ(1u, logged(15017));
    EXPECT_NE(0, SDK_RecordDateController_ReadFrame(handle, &none)) << "the handle is gone";
    EXPECT_NE(0, SDK_RecordDateController_Close(handle));
}

TEST_F(RecordPlaybackTest, RawReadsAndOversizedPacks)
{
    start({"pack-oversize"});
    int handle = 0;
    ASSERT_EQ(0, SDK_RecordDateController_Open(login, 1, segmentData(), &handle));
    unsigned char buffer[100];
    EXPECT_EQ(-10, SDK_RecordDateController_Read(handle, buffer, sizeof buffer));
    // The reader's blocks are larger than the whole recording and one packet more: the Open's
    // look at the recording read it whole, and its frames wait.
    RecordFrameInfo f;
    EXPECT_EQ(0, SDK_RecordDateController_ReadFrame(handle, &f));
    EXPECT_EQ(0, SDK_RecordDateController_Close(handle));
}

TEST_F(RecordPlaybackTest, ReadsRaceControlsAndClose)
{
    start();
    int handle = 0;
    ASSERT_EQ(0, SDK_RecordDateController_Open(login, 1, segmentData(), &handle));
    std::atomic<bool> stop{false};
    std::atomic<int> frames{0}, unexpected{0};
    std::vector<std::thread> readers;
    for (int k = 0; k < 2; ++k)
        readers.emplace_back([&] {
            while (!stop) {
                RecordFrameInfo f;
                const int r = SDK_RecordDateController_ReadFrame(handle, &f);
                if (r == 0) {
                    ++frames;
                    // The payload stays readable until this pair's next call.
                    if (f.DataLength > 0 && f.Data == nullptr)
                        ++unexpected;
                } else if (r != -14 && r != -3 && r != -4) {
                    ++unexpected;
                }
            }
        });
    for (int i = 0; i < 10; ++i) {
        const int r = SDK_RecordDateController_Ctrl(handle, 1 + i % 4, 0);
        EXPECT_TRUE(r == 0 || r == -503) << r;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(0, SDK_RecordDateController_Close(handle));
    stop = true;
    for (std::thread &t : readers)
        t.join();
    EXPECT_EQ(0, unexpected.load());
}

size_t threadsNamed(const std::string &name)
{
    size_t n = 0;
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "comm");
        std::string comm;
        std::getline(in, comm);
        n += comm == name ? 1 : 0;
    }
    return n;
}

size_t openDescriptors()
{
    return size_t(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// ReadFrame, Ctrl and Close of one pair on three threads while the device streams, a few rounds:
// every answer is one the family gives (a frame or an empty queue; a control's 0; the closed
// handle's -3 once Close took it out), and Close leaves no reader thread and no connection.
TEST_F(RecordPlaybackTest, ReadFrameCtrlAndCloseOnThreeThreads)
{
    start();
    const size_t descriptors = openDescriptors();
    std::atomic<int> keepAlives{0};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int handle = 0;
        ASSERT_EQ(0, SDK_RecordDateController_Open(login, 1, segmentData(), &handle));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::atomic<int> frames{0}, controls{0}, readerOdd{0}, controlOdd{0};
        // Each side runs until the handle is gone.
        std::thread reader([&] {
            while (std::chrono::steady_clock::now() < end) {
                RecordFrameInfo f;
                const int r = SDK_RecordDateController_ReadFrame(handle, &f);
                if (r == -3)
                    return;
                if (r == 0 && (f.DataLength == 0 || f.Data != nullptr))
                    ++frames;
                else if (r != -14)
                    readerOdd = r == 0 ? 1 : r;
            }
        });
        std::thread controller([&] {
            for (int i = 0; std::chrono::steady_clock::now() < end; ++i) {
                const int r = SDK_RecordDateController_Ctrl(handle, 1 + i % 4, 0);
                if (r == -3)
                    return;
                if (r == 0) {
                    ++controls;
                    keepAlives += i % 4 == 3 ? 1 : 0;
                } else {
                    controlOdd = r;
                }
                // A control empties the queue and drops what was read before it: the next one
                // waits for a frame of the new position (or 300 ms), so that frames get through.
                const int seen = frames;
                const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
                while (frames == seen && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                std::this_thread::sleep_for(std::chrono::milliseconds(round * 3));
            }
        });
        // Close once both sides are under way (the later rounds let them run longer).
        while (std::chrono::steady_clock::now() < end && (frames < 1 + round * 5 || controls < 4 + round * 4))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(0, SDK_RecordDateController_Close(handle));
        reader.join();
        controller.join();
        EXPECT_GT(frames.load(), 0);
        EXPECT_GE(controls.load(), 4);
        EXPECT_EQ(0, readerOdd.load());
        EXPECT_EQ(0, controlOdd.load());

        RecordFrameInfo f;
        unsigned char bytes[16];
        EXPECT_EQ(-3, SDK_RecordDateController_ReadFrame(handle, &f));
        EXPECT_EQ(-3, SDK_RecordDateController_Ctrl(handle, 2, 0));
        EXPECT_EQ(-3, SDK_RecordDateController_Read(handle, bytes, sizeof bytes));
        EXPECT_EQ(-3, SDK_RecordDateController_Close(handle));
        SDK_UnInit(); // the close's end (its commands to the device) has run
        EXPECT_EQ(0u, threadsNamed("decoderTs")) << "the reader's thread ended";
        // The data connection is closed with the controller.
        const auto closedBy = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (openDescriptors() != descriptors && std::chrono::steady_clock::now() < closedBy)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(descriptors, openDescriptors());
    }
    EXPECT_EQ(3u, logged(15017));
    // The keep-alive is sent without an answer: the device logs it when its reader for the data
    // connection gets to it, which on a loaded machine can be after the Close that followed on
    // the login connection. Each one the library sent is logged, and none after a Close (that
    // one answers -3, checked above).
    const auto allLogged = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (logged(13011) < size_t(keepAlives.load()) && std::chrono::steady_clock::now() < allLogged)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(size_t(keepAlives.load()), logged(13011));
    // No answered control reaches the device between a Close (15017) and the next Open (15015):
    // the device logs a command before it answers, and the library waits for the answer.
    bool closed = false;
    for (const testsupport::Json &e : sim->commands()) {
        const int cmd = int(e["cmd"].asInt());
        if (cmd == 15017 || cmd == 15015) {
            closed = cmd == 15017;
        } else if (closed) {
            EXPECT_TRUE(cmd != 15022 && cmd != 15023 && cmd != 15024) << cmd << " after a close";
        }
    }
}

TEST(RecordSegmentStructTest, RoundTripsThroughTheRecord)
{
    const RecordTimeSegmentData in = segmentData();
    RecordTimeSegment record;
    structToRecord(&in, &record);
    EXPECT_EQ(13, record.getRecordBeginTime().getMonth()) << "no range check";
    RecordTimeSegmentData out;
    std::memset(&out, 0xAB, sizeof out);
    recordToStruct(&record, &out);
    // Every converted byte equal (the two padding bytes are not converted).
    EXPECT_EQ(0, std::memcmp(&in.VideoEncoderType, &out.VideoEncoderType, sizeof in - 4));
    EXPECT_EQ(in.Lock, out.Lock);
    EXPECT_EQ(in.AlarmRecord, out.AlarmRecord);
    recordToStruct(static_cast<const RecordTimeSegment *>(nullptr), &out);
    structToRecord(&in, nullptr);
}
// A recording the reader cannot play is refused by the Open, with the reason the caller can
// show: ffmpeg's transport stream (no information blocks), bytes that are no transport stream,
// an empty file. The pair stays registered until its Close, as after any failed Open.
struct Unplayable
{
    const char *name;
    const char *make; // shell command writing the file $F
    int refused;
};

class RecordPlaybackRefusalTest : public RecordPlaybackTest, public ::testing::WithParamInterface<Unplayable>
{
};

TEST_P(RecordPlaybackRefusalTest, TheOpenRefusesARecordingItCannotPlay)
{
    char folder[] = "/tmp/recrefuse-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string file = std::string(folder) + "/file";
    ASSERT_EQ(0, std::system(("F=" + file + "; " + GetParam().make).c_str()));
    start({}, file);
    std::system(("rm -rf " + std::string(folder)).c_str());
    int handle = 0;
    EXPECT_EQ(GetParam().refused, SDK_RecordDateController_Open(login, 1, segmentData(), &handle));
    EXPECT_NE(0, handle);
    EXPECT_EQ(0, SDK_RecordDateController_Close(handle));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecordPlaybackRefusalTest,
    ::testing::Values(Unplayable{"ffmpeg", "ffmpeg -nostdin -v error -f lavfi -i testsrc=size=160x120:rate=25 -t 2 "
                                           "-c:v libx264 -f mpegts -y $F",
                                 -719},
                      Unplayable{"junk", "head -c 200000 /dev/urandom > $F", -717},
                      Unplayable{"empty", ": > $F", -728}),
    [](const ::testing::TestParamInfo<Unplayable> &info) { return std::string(info.param.name); });
} // namespace
