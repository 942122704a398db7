// A video controller's Close while its frame or message callback is held up for 3 s on another
// thread (the host's callback waits for something the closing thread has): the Close comes back
// after a short bounded wait, the callback under way is the last one, and none starts after.
#include "api/Morvane.h"
#include "sdk/api/ApiTestKit.h"
#include "support/DevSim.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {
using apitest::loginInfo;
using apitest::waitFor;
using testsupport::DevSim;
using Clock = std::chrono::steady_clock;

// The Close's wait for a callback under way (100 ms) and room for the thread handing over: the
// stream's end is left to a release worker. Stretched under a sanitizer.
constexpr int kCloseBoundMs = (100 + 150) * vmtest::kSanitizerSlowdown;
constexpr int kHoldMs = 3000;

enum class Held { Frame, Message };

struct Case
{
    const char *name;
    Held held;
    std::vector<std::string> fault; // what makes the held callback come
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

const Case kCases[] = {
    {"FrameCallback", Held::Frame, {}},
    // The data connection closes after 5 frames: the read error reaches the message callback.
    {"MessageCallback", Held::Message, {"--fault", "stream-close=5"}},
};

struct Calls
{
    std::atomic<int> started{0};
    std::atomic<int> inside{0};
    std::atomic<int> afterClose{0}; // callbacks that began after the Close returned
    std::atomic<bool> closed{false};

    void enter(bool hold)
    {
        if (closed)
            ++afterClose;
        ++inside;
        if (started++ == 0 && hold)
            std::this_thread::sleep_for(std::chrono::milliseconds(kHoldMs));
        --inside;
    }
};
Calls gCalls;
Held gHeld = Held::Frame;

void onFrame(int, AVFrameInfo *, SDKUserData)
{
    gCalls.enter(gHeld == Held::Frame);
}

void onMessage(int, int, SDKUserData)
{
    gCalls.enter(gHeld == Held::Message);
}

class VideoControllerCloseTest : public ::testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite()
    {
        clip = new apitest::Clip(25);
        ASSERT_TRUE(clip->made());
    }
    static void TearDownTestSuite()
    {
        delete clip;
        clip = nullptr;
    }
    static apitest::Clip *clip;
};
apitest::Clip *VideoControllerCloseTest::clip = nullptr;

TEST_P(VideoControllerCloseTest, ReturnsAfterABoundedWaitAndTheHeldCallbackIsTheLast)
{
    const Case &c = GetParam();
    gHeld = c.held;
    gCalls.started = 0;
    gCalls.inside = 0;
    gCalls.afterClose = 0;
    gCalls.closed = false;
    ASSERT_EQ(0, SDK_Init());
    std::vector<std::string> args = {"--media", clip->path(), "--fps", "25", "--size", "160x120"};
    args.insert(args.end(), c.fault.begin(), c.fault.end());
    DevSim sim("127.0.0.1", args);
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    LoginInfo info = loginInfo(sim.port());
    int login = 0, controller = 0;
    ASSERT_EQ(0, SDK_Login(&login, &info, 1000));
    ASSERT_EQ(0, SDK_VideoController_Open(login, 1, 1, 1, &controller));
    // Only the held kind calls back, so that each count below is that callback's.
    if (c.held == Held::Frame)
        ASSERT_EQ(0, SDK_VideoController_SetAVDataCallback(controller, onFrame, 1));
    else
        ASSERT_EQ(0, SDK_VideoController_SetMessageCallback(controller, onMessage, 1));
    ASSERT_EQ(0, SDK_VideoController_StartVideo(controller));
    ASSERT_TRUE(waitFor([] { return gCalls.inside > 0; }, 10000)) << "the callback never came";

    const auto start = Clock::now();
    auto closing = std::async(std::launch::async, [&] {
        const int r = SDK_VideoController_Close(controller);
        gCalls.closed = true;
        return r;
    });
    const bool returned = closing.wait_for(std::chrono::milliseconds(kCloseBoundMs)) == std::future_status::ready;
    const long took = long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    EXPECT_TRUE(returned) << "Close did not return within " << took << " ms: it waited for the held callback";
    EXPECT_EQ(0, closing.get());
    EXPECT_EQ(-3, SDK_VideoController_StartVideo(controller));

    // The held callback ends by itself; nothing starts after it, though the device kept sending.
    EXPECT_TRUE(waitFor([] { return gCalls.inside == 0; }, kHoldMs + 2000));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(1, gCalls.started.load());
    EXPECT_EQ(0, gCalls.afterClose.load());
    EXPECT_EQ(0, SDK_Logout(login));
    SDK_UnInit();
}

INSTANTIATE_TEST_SUITE_P(Table, VideoControllerCloseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
} // namespace
