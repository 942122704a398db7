// Closing never waits for a device that does not answer: 8 live players and 2 video controllers
// play from the simulator, the simulator is frozen (SIGSTOP), and everything is closed and logged
// out. Every call returns at once (StopVideo says that no answer came); what is left to tell the
// device ends on the library's threads once the device is gone, and after SDK_UnInit the threads
// and descriptors are back to their count before the opening.
#include "api/Morvane.h"
#include "sdk/api/ApiTestKit.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

// Last: Xlib defines macros (None, Bool) that the headers above use as names.
#include "sdk/media/XDisplays.h"

namespace {
using apitest::loginInfo;
using apitest::waitFor;
using testsupport::DevSim;
using testsupport::Json;
using Clock = std::chrono::steady_clock;

// The calls promise 200 ms; the bound leaves room for a loaded 2-core machine (a call that
// waited for the device took 2 to 6 s).
constexpr long kCallBoundMs = 800;
constexpr int kPlayers = 8;
constexpr int kControllers = 2;

using apitest::descriptors;
using apitest::threads;

template <class Call> long timedMs(int &result, Call call)
{
    const auto start = Clock::now();
    result = call();
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

std::atomic<int> gDraws[kPlayers];
std::atomic<int> gFrames[kControllers];

void onDraw(int, uintptr_t, SDKUserData user)
{
    ++gDraws[user];
}

void onFrame(int, AVFrameInfo *, SDKUserData user)
{
    ++gFrames[user];
}

TEST(FrozenDevice, ClosingReturnsAtOnceAndLeavesNothingBehind)
{
    ASSERT_EQ(0, SDK_Init());
    xtest::PrivateXvfb xvfb;
    apitest::Clip clip;
    ASSERT_TRUE(clip.made());
    DevSim sim("127.0.0.1", {"--media", clip.path(), "--fps", "25", "--size", "160x120"});
    ASSERT_TRUE(sim.waitReady()) << sim.error();

    std::vector<std::unique_ptr<xtest::Window>> windows;
    for (int i = 0; i < kPlayers; ++i)
        windows.push_back(std::make_unique<xtest::Window>(xvfb.name(), 160, 120));
    LoginInfo info = loginInfo(sim.port());
    int login = 0;
    ASSERT_EQ(0, SDK_Login(&login, &info, 1000));
    // What the process holds before anything is opened on the login (its keep-alive threads run).
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int threadsBefore = threads(), descriptorsBefore = descriptors();

    int players[kPlayers] = {};
    for (int i = 0; i < kPlayers; ++i) {
        ASSERT_EQ(0, SDK_RemoteLivePlayer_Open(login, apitest::playerParam(windows[size_t(i)]->id()), &players[i]));
        ASSERT_EQ(0, SDK_RemoteLivePlayer_SetDrawCallback(players[i], onDraw, i));
        ASSERT_EQ(0, SDK_RemoteLivePlayer_Play(players[i]));
    }
    int videos[kControllers] = {};
    for (int i = 0; i < kControllers; ++i) {
        ASSERT_EQ(0, SDK_VideoController_Open(login, 1, 1, 1, &videos[i]));
        ASSERT_EQ(0, SDK_VideoController_SetAVDataCallback(videos[i], onFrame, i));
        ASSERT_EQ(0, SDK_VideoController_StartVideo(videos[i]));
    }
    for (int i = 0; i < kPlayers; ++i)
        ASSERT_TRUE(waitFor([i] { return gDraws[i] > 2; }, 20000)) << "player " << i << " never drew";
    for (int i = 0; i < kControllers; ++i)
        ASSERT_TRUE(waitFor([i] { return gFrames[i] > 2; }, 20000)) << "controller " << i << " got no frame";

    ASSERT_TRUE(sim.signal(SIGSTOP));
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // what was under way drains
    ASSERT_TRUE(sim.stopped()) << "the simulator did not stop";

    int r = 0;
    for (int i = 0; i < kPlayers; ++i) {
        EXPECT_LT(timedMs(r, [&] { return SDK_RemoteLivePlayer_Close(players[i]); }), kCallBoundMs) << "player " << i;
        EXPECT_EQ(0, r);
    }
    for (int i = 0; i < kControllers; ++i) {
        const long stopMs = timedMs(r, [&] { return SDK_VideoController_StopVideo(videos[i]); });
        EXPECT_LT(stopMs, kCallBoundMs);
        EXPECT_EQ(-213, r) << "the device never answered the stop (the call took " << stopMs << " ms; the "
                           << (sim.stopped() ? "simulator was still stopped)" : "simulator ran again)");
        EXPECT_LT(timedMs(r, [&] { return SDK_VideoController_Close(videos[i]); }), kCallBoundMs);
        EXPECT_EQ(0, r);
    }
    EXPECT_LT(timedMs(r, [&] { return SDK_Logout(login); }), kCallBoundMs);
    EXPECT_EQ(0, r) << "the login has ended, whatever the device answers later";
    for (int i = 0; i < kPlayers; ++i)
        EXPECT_EQ(-3, SDK_RemoteLivePlayer_Play(players[i]));
    for (int i = 0; i < kControllers; ++i)
        EXPECT_EQ(-3, SDK_VideoController_StartVideo(videos[i]));
    EXPECT_EQ(-3, SDK_Logout(login));
    int drawsThen[kPlayers];
    for (int i = 0; i < kPlayers; ++i)
        drawsThen[i] = gDraws[i];

    // The device goes away: its connections end, and what the library still had to say fails
    // at once. SDK_UnInit returns when nothing of it is left to run.
    ASSERT_TRUE(sim.signal(SIGKILL));
    const auto uninitStart = Clock::now();
    EXPECT_EQ(0, SDK_UnInit());
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - uninitStart).count(), 30);
    // The simulator's output reader (a thread and a pipe of this test) ends with the simulator,
    // and the logout closed the login's own connection.
    const int threadsAfter = threadsBefore - 1, descriptorsAfter = descriptorsBefore - 2;
    EXPECT_TRUE(waitFor([&] { return threads() == threadsAfter && descriptors() == descriptorsAfter; }, 10000))
        << "threads " << threads() << " (expected " << threadsAfter << "), descriptors " << descriptors()
        << " (expected " << descriptorsAfter << ")";
    for (int i = 0; i < kPlayers; ++i)
        EXPECT_EQ(drawsThen[i], gDraws[i].load()) << "player " << i << " drew after its Close";
    windows.clear();
}
} // namespace

namespace {
// The centers that keep their handle: Close ends the device sessions without waiting for a
// device that does not answer (the alarm center's release waited 3.3 s for it), and the handle
// opens again afterwards.
TEST(FrozenDevice, CentersCloseAtOnceAndOpenAgain)
{
    ASSERT_EQ(0, SDK_Init());
    DevSim sim;
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    LoginInfo device = loginInfo(sim.port());
    std::strncpy(device.DeviceId, "DEVSIM-0001", sizeof device.DeviceId - 1);
    int messages = 0, alarms = 0;
    ASSERT_EQ(0, SDK_MessageCenter_Init(&messages));
    ASSERT_EQ(0, SDK_MessageCenter_AddDevice(messages, &device));
    ASSERT_EQ(0, SDK_MessageCenter_Open(messages));
    ASSERT_EQ(0, CMS_Init(&alarms));
    ASSERT_EQ(0, CMS_AlarmCenter_AddDeviceInfo(alarms, &device));
    ASSERT_EQ(0, CMS_AlarmCenter_Open(alarms));
    auto count = [&](int id) {
        int n = 0;
        for (const Json &e : sim.commands())
            n += e["cmd"].asInt() == id;
        return n;
    };
    // Both centers asked for what they listen to: the message center subscribed (42527) and the
    // alarm center took its consumer (17007). A count of commands alone is reached by the message
    // center's own logins before a slow alarm center has a consumer to release.
    ASSERT_TRUE(waitFor([&] { return count(42527) >= 1 && count(17007) == 1; }, 8000));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    ASSERT_TRUE(sim.signal(SIGSTOP));
    int r = 0;
    EXPECT_LT(timedMs(r, [&] { SDK_MessageCenter_Close(messages); return 0; }), kCallBoundMs);
    EXPECT_LT(timedMs(r, [&] { return CMS_AlarmCenter_Close(alarms); }), kCallBoundMs);
    EXPECT_EQ(0, r);
    // The device wakes: the alarm consumer's release (17006) is said after the call returned,
    // and both centers open again on their handles.
    ASSERT_TRUE(sim.signal(SIGCONT));
    EXPECT_TRUE(waitFor([&] { return count(17006) == 1; }, 8000)) << "the release was never said";
    EXPECT_EQ(0, SDK_MessageCenter_AddDevice(messages, &device));
    EXPECT_EQ(0, SDK_MessageCenter_Open(messages));
    EXPECT_EQ(0, CMS_AlarmCenter_Open(alarms));
    EXPECT_TRUE(waitFor([&] { return count(17007) == 2; }, 8000)) << "the alarm center did not bind again";
    SDK_MessageCenter_Uninit(messages);
    EXPECT_EQ(0, CMS_UnInit(alarms));
    EXPECT_EQ(0, SDK_UnInit());
}
} // namespace
