// The exported video controller with its "VideoControlThread" against the device simulator:
// frames delivered to a listener in order on that thread, keep-alives on an injected clock,
// five keep-alive failures, a read error, a stream gone silent, control numbers 1 to 14, the stream modes
// that are not available, and the thread-safety cases (listener changed during delivery, close during a
// blocked read, two controllers on one session).

#include "services/SDKVideoController.h"

#include "LiveDevice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>
#include <unistd.h>

using servicetest::attr;
using servicetest::LiveDevice;

namespace {
class RecordingListener : public IAVDataListener
{
public:
    int onAVData(AVFrameData &frame, const AVFrameExtras &) override
    {
        char name[32] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        std::lock_guard<std::mutex> guard(lock);
        threadNames.emplace_back(name);
        sequences.push_back(frame.getSequenceId());
        streams.push_back(frame.getAuxValue4());
        return 0;
    }
    int onMessage(int channelId, int streamId, int code) override
    {
        std::lock_guard<std::mutex> guard(lock);
        messages.push_back({channelId, streamId, code});
        return 0;
    }
    size_t frameCount()
    {
        std::lock_guard<std::mutex> guard(lock);
        return sequences.size();
    }
    size_t messageCount()
    {
        std::lock_guard<std::mutex> guard(lock);
        return messages.size();
    }

    std::mutex lock;
    std::vector<std::string> threadNames;
    std::vector<int> sequences;
    std::vector<int> streams;
    std::vector<std::vector<int>> messages;
};

template <class F> bool waitFor(F done, int timeoutMs = 5000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class VideoControlThreadTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        char folder[] = "/tmp/videothread-XXXXXX";
        s_folder = mkdtemp(folder);
        s_clip = servicetest::makeClip(s_folder, "h264");
    }
    static void TearDownTestSuite()
    {
        std::remove(s_clip.c_str());
        ::rmdir(s_folder.c_str());
    }

    void start(std::vector<std::string> extra = {}, const char *framing = "packet")
    {
        ASSERT_FALSE(s_clip.empty());
        std::vector<std::string> args = {"--media", s_clip, "--framing", framing, "--fps", "100"};
        args.insert(args.end(), extra.begin(), extra.end());
        device = std::make_unique<LiveDevice>(args);
        ASSERT_TRUE(device->login());
        controller = makeController(1);
    }

    std::unique_ptr<SDKVideoController> makeController(int stream)
    {
        auto made = std::make_unique<SDKVideoController>();
        EXPECT_TRUE(made->attachSession(device->sessionId));
        made->setChannelId(1);
        made->setStreamId(stream);
        made->thread().setClock([this] { return TimeValue(clockSeconds.load(), 0); });
        made->setListener(&listener);
        return made;
    }

    size_t keepAlives() const { return device->commands(13011).size(); }

    static std::string s_folder;
    static std::string s_clip;
    std::atomic<int> clockSeconds{1000};
    RecordingListener listener;
    std::unique_ptr<LiveDevice> device;
    std::unique_ptr<SDKVideoController> controller;
};
std::string VideoControlThreadTest::s_folder;
std::string VideoControlThreadTest::s_clip;

TEST_F(VideoControlThreadTest, FramesInOrderOnTheControlThread)
{
    start();
    ASSERT_EQ(0, controller->open());
    ASSERT_EQ(0, controller->startVideo());
    EXPECT_EQ(controller->thread().getActiveStreamCount(), 1);
    ASSERT_TRUE(waitFor([&] { return listener.frameCount() >= 30; }));
    ASSERT_EQ(0, controller->stopVideo());
    EXPECT_EQ(controller->thread().getActiveStreamCount(), 0);
    EXPECT_EQ(0, controller->close());
    std::lock_guard<std::mutex> guard(listener.lock);
    for (size_t i = 0; i < listener.sequences.size(); ++i) {
        EXPECT_EQ(listener.sequences[i], int(i)) << "from the first frame, in order";
        EXPECT_EQ(listener.threadNames[i], "VideoControlThr") << "(the name as the system cuts it)";
    }
    EXPECT_TRUE(listener.messages.empty());
}

TEST_F(VideoControlThreadTest, KeepAliveAtTheFirstTurnAndEverySixtySeconds)
{
    start();
    ASSERT_EQ(0, controller->open());
    ASSERT_TRUE(waitFor([&] { return keepAlives() == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(keepAlives(), 1u);
    clockSeconds += 59;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(keepAlives(), 1u);
    clockSeconds += 1;
    ASSERT_TRUE(waitFor([&] { return keepAlives() == 2; }));
    clockSeconds += 60;
    ASSERT_TRUE(waitFor([&] { return keepAlives() == 3; }));
    for (const auto &entry : device->commands(13011))
        EXPECT_EQ(entry["role"].asText(), "data");
    controller->close();
}

// Turns of the thread body driven by hand: four failed keep-alives are counted, the fifth
// reaches onMessage once and ends the thread; the data channel stays open.
TEST_F(VideoControlThreadTest, FifthKeepAliveFailureEndsTheThread)
{
    start();
    SDK_VideoControlThread &thread = controller->thread();
    ASSERT_EQ(0, thread.open());
    ASSERT_EQ(0, thread.run()) << "first turn: keep-alive sent";
    ASSERT_TRUE(device->sim.control(R"({"do": "close-data"})"));
    // Sends fail once the device's reset has arrived.
    ASSERT_TRUE(waitFor([&] { return thread.controller().keepAliveDataChannel() != 0; }));
    for (int turn = 1; turn <= 4; ++turn) {
        clockSeconds += 60;
        EXPECT_EQ(0, thread.run()) << "failure " << turn;
        EXPECT_EQ(listener.messageCount(), 0u);
    }
    clockSeconds += 60;
    EXPECT_EQ(-1, thread.run());
    ASSERT_EQ(listener.messageCount(), 1u);
    EXPECT_EQ(listener.messages[0][0], 1);
    EXPECT_EQ(listener.messages[0][1], 1);
    EXPECT_LT(listener.messages[0][2], 0);
    EXPECT_TRUE(thread.controller().isOpen());
}

TEST_F(VideoControlThreadTest, ReadErrorEndsTheThreadUntilCloseAndOpen)
{
    start({"--fault", "stream-close=5"});
    ASSERT_EQ(0, controller->open());
    ASSERT_EQ(0, controller->startVideo());
    ASSERT_TRUE(waitFor([&] { return listener.messageCount() == 1; }));
    ASSERT_TRUE(waitFor([&] { return !controller->thread().isRunning(); }));
    EXPECT_EQ(listener.frameCount(), 5u);
    EXPECT_EQ(listener.messages[0][2], -212);
    EXPECT_FALSE(controller->thread().controller().isOpen()) << "a read error closes the channel";
    // StartVideo does not restart the thread; close and open do.
    controller->startVideo();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(controller->thread().isRunning());
    EXPECT_EQ(listener.messageCount(), 1u);
    EXPECT_EQ(0, controller->close());
    ASSERT_EQ(0, controller->open());
    EXPECT_TRUE(controller->thread().isRunning());
    controller->close();
}

// A stream that stops while its connection stays open is a broken stream too: 15 s without a
// frame change nothing, at 16 s onMessage gets -213 once, the channel closes and the thread ends.
TEST_F(VideoControlThreadTest, SilentStreamIsToldOnceAtSixteenSeconds)
{
    start({"--fault", "stream-stop=5"});
    ASSERT_EQ(0, controller->open());
    ASSERT_EQ(0, controller->startVideo());
    ASSERT_TRUE(waitFor([&] { return listener.frameCount() == 5; }));
    clockSeconds += 15;
    std::this_thread::sleep_for(std::chrono::milliseconds(1200)); // two reads time out
    EXPECT_EQ(listener.messageCount(), 0u);
    EXPECT_TRUE(controller->thread().isRunning());
    clockSeconds += 1;
    ASSERT_TRUE(waitFor([&] { return listener.messageCount() == 1; }));
    ASSERT_TRUE(waitFor([&] { return !controller->thread().isRunning(); }));
    EXPECT_EQ(listener.messages[0][2], -213);
    EXPECT_FALSE(controller->thread().controller().isOpen());
    clockSeconds += 60;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(listener.messageCount(), 1u) << "told once";
    // Close and open again: a new stream, watched afresh.
    EXPECT_EQ(0, controller->close());
    ASSERT_EQ(0, controller->open());
    ASSERT_EQ(0, controller->startVideo());
    EXPECT_TRUE(waitFor([&] { return listener.frameCount() == 10; }));
    EXPECT_EQ(listener.messageCount(), 1u);
    controller->close();
}

TEST_F(VideoControlThreadTest, ControlNumbersReachTheirOperations)
{
    start();
    ASSERT_EQ(0, controller->open());
    // The thread's first-turn keep-alive comes before the counted commands, however late it runs.
    ASSERT_TRUE(waitFor([&] { return keepAlives() == 1; }));
    ASSERT_EQ(0, controller->startVideo());
    const size_t before = device->sim.commands().size();
    struct Step
    {
        int number;
        int cmd;
        const char *field;
        const char *value;
    };
    const Step steps[] = {
        {1, 13008, "CameraId", "1"},      {2, 13007, "CameraId", "1"},     {3, 13006, "StreamId", "1"},
        {4, 13010, "ControllType", "3"},  {5, 13010, "ControllType", "2"}, {6, 13011, nullptr, nullptr},
        {7, 13010, "ControllType", "4"},  {8, 13010, "ControllType", "5"}, {9, 35048, "Type", "1"},
        {10, 35048, "Type", "2"},         {11, 20083, "ConsumerType", "4"}, {14, 20083, "Type", "2"},
        {12, 20083, "ConsumerType", "5"}, {14, 20083, "Type", "2"},         {13, 20083, "ConsumerType", "7"},
    };
    std::vector<int> cmds;
    for (const Step &s : steps) {
        controller->control(s.number);
        cmds.push_back(s.cmd);
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(-8, controller->control(0));
    EXPECT_EQ(-8, controller->control(15));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "unknown ctrl!\nunknown ctrl!\n");
    ASSERT_TRUE(device->sim.waitForCommands(before + cmds.size()));
    auto all = device->sim.commands();
    std::vector<int> sent;
    std::vector<testsupport::Json> entries;
    for (size_t i = before; i < all.size(); ++i) {
        sent.push_back(int(all[i]["cmd"].asInt()));
        entries.push_back(all[i]);
    }
    // The keep-alive is logged by the data connection's thread: compare without order there.
    std::vector<int> expectedSorted = cmds;
    std::vector<int> sentSorted = sent;
    std::sort(expectedSorted.begin(), expectedSorted.end());
    std::sort(sentSorted.begin(), sentSorted.end());
    EXPECT_EQ(sentSorted, expectedSorted);
    size_t at = 0;
    for (const Step &s : steps) {
        if (!s.field)
            continue;
        while (at < entries.size() && entries[at]["cmd"].asInt() != s.cmd)
            ++at;
        ASSERT_LT(at, entries.size()) << "control " << s.number;
        EXPECT_EQ(attr(entries[at], s.field), s.value) << "control " << s.number;
        ++at;
    }
    controller->close();
}

// Without the repackagers installed (the library installs them at SDK_Init).
TEST_F(VideoControlThreadTest, StreamModesTwoAndFourAreNotAvailableWithoutRepackagers)
{
    start();
    for (int mode : {2, 4}) {
        controller->setStreamMode(mode);
        EXPECT_EQ(-6, controller->open());
        EXPECT_FALSE(controller->thread().isRunning());
    }
    EXPECT_TRUE(device->commands(12005).empty()) << "nothing was connected";
    controller->setStreamMode(7); // any other value reads as mode 1
    EXPECT_EQ(0, controller->open());
    controller->close();
}

TEST_F(VideoControlThreadTest, StopWithoutStartNeverReads)
{
    start();
    ASSERT_EQ(0, controller->open());
    EXPECT_EQ(0, controller->stopVideo());
    EXPECT_EQ(controller->thread().getActiveStreamCount(), 0);
    // The device streams for another consumer on the data channel? No: nothing started, and
    // nothing is read or delivered.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(listener.frameCount(), 0u);
    controller->close();
}

TEST_F(VideoControlThreadTest, ListenerChangedDuringDelivery)
{
    start();
    RecordingListener other;
    ASSERT_EQ(0, controller->open());
    ASSERT_EQ(0, controller->startVideo());
    for (int i = 0; i < 200; ++i) {
        controller->setListener(i % 2 ? &listener : &other);
        IAVDataListener *current = nullptr;
        controller->getListener(current);
        EXPECT_EQ(current, i % 2 ? static_cast<IAVDataListener *>(&listener) : &other);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    controller->setListener(nullptr);
    controller->close();
    EXPECT_GT(listener.frameCount() + other.frameCount(), 5u);
}

TEST_F(VideoControlThreadTest, CloseDuringABlockedRead)
{
    start();
    SDK_VideoControllerImpl &impl = controller->thread().controller();
    ASSERT_EQ(0, impl.open());
    // Nothing streams: the read waits; close from this thread ends it.
    std::atomic<int> result{1};
    std::atomic<bool> started{false};
    std::thread reader([&] {
        AVFrameData frame;
        int r = -213;
        started = true;
        // A read times out after 500 ms and is asked again, as the stream loop does; the pause
        // between two lets the close take the controller's lock (a mutex is not fair).
        while (r == -213) {
            r = impl.readFrame(frame, false, true);
            if (r == -213)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        result = r;
    });
    // The read must be under way (not merely scheduled) when close comes.
    EXPECT_TRUE(waitFor([&] { return started.load(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(0, impl.close());
    reader.join();
    EXPECT_EQ(result.load(), -503);
}

TEST_F(VideoControlThreadTest, TwoControllersOnOneSession)
{
    start({"--media2", s_clip});
    auto second = makeController(2);
    RecordingListener secondListener;
    second->setListener(&secondListener);
    ASSERT_EQ(0, controller->open());
    ASSERT_EQ(0, second->open());
    std::thread a([&] { EXPECT_EQ(0, controller->startVideo()); });
    std::thread b([&] { EXPECT_EQ(0, second->startVideo()); });
    a.join();
    b.join();
    ASSERT_TRUE(waitFor([&] { return listener.frameCount() >= 10 && secondListener.frameCount() >= 10; }));
    std::thread c([&] { controller->close(); });
    second->close();
    c.join();
    std::lock_guard<std::mutex> guard(secondListener.lock);
    for (int stream : secondListener.streams)
        EXPECT_EQ(stream, 2);
}
} // namespace
