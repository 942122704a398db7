// Every way a video controller's stream can break, through the exports against the simulator:
// the device stops sending while the connection stays open, closes it after some frames or in
// the middle of a frame, or sends a broken packet or slice head. Each break reaches the message
// callback exactly once with its code, and the caller's reaction from inside that callback
// (close the controller, open a new one, start it) brings frames again, break after break.
#include "api/Morvane.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {
using testsupport::DevSim;
using Clock = std::chrono::steady_clock;

struct Case
{
    const char *name;
    std::vector<std::string> fault;
    int code;   // what the message callback is told
    int waitMs; // how long one stream may take to break (the silent one counts 16 s)
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

// Per controller handle: frames and messages, and what the reaction did.
struct PerHandle
{
    int frames = 0;
    int framesAfterMessage = 0;
    std::vector<int> messages;
};

struct Seen
{
    std::mutex lock;
    std::map<int, PerHandle> handles;
    std::vector<int> order; // handles in the order opened
    std::vector<int> reopenResults;
    std::atomic<int> login{0};
    std::atomic<int> reactions{0};
    int reactionsWanted = 1;
};
Seen g;

void onFrame(int handle, AVFrameInfo *, SDKUserData)
{
    std::lock_guard<std::mutex> guard(g.lock);
    PerHandle &h = g.handles[handle];
    ++h.frames;
    if (!h.messages.empty())
        ++h.framesAfterMessage;
}

void onMessage(int handle, int code, SDKUserData);

int openController()
{
    int handle = 0;
    int r = SDK_VideoController_Open(g.login, 1, 1, 1, &handle);
    if (r == 0)
        r = SDK_VideoController_SetMessageCallback(handle, onMessage, 1);
    if (r == 0)
        r = SDK_VideoController_SetAVDataCallback(handle, onFrame, 1);
    if (r == 0)
        r = SDK_VideoController_StartVideo(handle);
    std::lock_guard<std::mutex> guard(g.lock);
    g.reopenResults.push_back(r);
    if (r == 0)
        g.order.push_back(handle);
    return r == 0 ? handle : 0;
}

// The caller's reaction, on the library's thread: close this controller and open another.
void onMessage(int handle, int code, SDKUserData)
{
    {
        std::lock_guard<std::mutex> guard(g.lock);
        g.handles[handle].messages.push_back(code);
    }
    SDK_VideoController_Close(handle);
    if (g.reactions < g.reactionsWanted) {
        openController();
        ++g.reactions;
    }
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class VideoControllerBreakTest : public ::testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(0, SDK_Init());
        char folder[] = "/tmp/vcbreak-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        dir = folder;
        clip = dir + "/clip.h264";
        const std::string make = "python3 '" + ::vmtest::sourcePath("tools/devsim/makemedia.py") +
                                 "' --codec h264 --seconds 1 --fps 25 --size 160x120 '" + clip +
                                 "' >/dev/null 2>&1";
        ASSERT_EQ(0, std::system(make.c_str()));
    }
    static void TearDownTestSuite()
    {
        std::remove(clip.c_str());
        ::rmdir(dir.c_str());
    }
    static std::string dir, clip;
};
std::string VideoControllerBreakTest::dir, VideoControllerBreakTest::clip;

TEST_P(VideoControllerBreakTest, EveryBreakIsToldOnceAndTheReopenFromTheCallbackDelivers)
{
    const Case c = GetParam();
    std::vector<std::string> args = {"--media", clip, "--fps", "50", "--size", "160x120"};
    args.insert(args.end(), c.fault.begin(), c.fault.end());
    DevSim sim("127.0.0.1", args);
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    LoginInfo info;
    std::memset(&info, 0, sizeof info);
    std::strncpy(info.Address, "127.0.0.1", sizeof info.Address - 1);
    info.Port = uint16_t(sim.port());
    info.IPProtoVer = 1;
    std::strncpy(info.UserName, "admin", sizeof info.UserName - 1);
    std::strncpy(info.Password, "admin", sizeof info.Password - 1);
    int login = 0;
    ASSERT_EQ(0, SDK_Login(&login, &info, 1000));
    g.login = login;
    ASSERT_NE(0, openController());

    // The first stream breaks, the reaction opens a second, that one breaks too and is closed
    // without a reopen.
    const int streams = g.reactionsWanted + 1;
    const bool allTold = waitFor(
        [&] {
            std::lock_guard<std::mutex> guard(g.lock);
            int told = 0;
            for (int h : g.order)
                told += !g.handles[h].messages.empty();
            return told >= streams;
        },
        streams * c.waitMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // nothing more may come
    std::lock_guard<std::mutex> guard(g.lock);
    EXPECT_TRUE(allTold) << "a broken stream passed in silence";
    for (int r : g.reopenResults)
        EXPECT_EQ(0, r) << "an open from inside the callback failed";
    ASSERT_EQ(size_t(streams), g.order.size());
    for (size_t i = 0; i < g.order.size(); ++i) {
        SCOPED_TRACE("stream " + std::to_string(i + 1));
        const PerHandle &h = g.handles[g.order[i]];
        EXPECT_GE(h.frames, 10) << "the stream delivered nothing before it broke";
        ASSERT_EQ(1u, h.messages.size()) << "told exactly once";
        EXPECT_EQ(c.code, h.messages[0]);
        EXPECT_EQ(0, h.framesAfterMessage) << "frames after the break was told";
        // The closed handle is gone.
        EXPECT_EQ(-3, SDK_VideoController_Ctrl(g.order[i], 3));
    }
    EXPECT_EQ(0, SDK_Logout(login));
}

const Case kCases[] = {
    {"StreamStop", {"--fault", "stream-stop=20"}, -213, 20000},
    {"StreamClose", {"--fault", "stream-close=20"}, -212, 4000},
    {"CloseMidFrame", {"--fault", "close-mid-frame=20"}, -212, 4000},
    {"BadPacketHead", {"--fault", "bad-packet-head=20"}, -231, 4000},
    {"BadSlice", {"--fault", "bad-slice=20", "--framing", "slice"}, -231, 4000},
};

INSTANTIATE_TEST_SUITE_P(Breaks, VideoControllerBreakTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.name);
                         });
} // namespace
