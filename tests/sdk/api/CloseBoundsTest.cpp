// A live player's Close against the simulator: its stream ends before the Close returns, also
// while the release workers are busy with a frozen device; a Close never waits for ever on a draw
// callback that waits for a lock the host holds around the Close; and a player whose new login is
// refused for the password stops asking after the login's limit, shared with the keep-alive, and
// its caller hears each refusal with the device's code.
#include "api/Morvane.h"
#include "sdk/api/ApiTestKit.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Last: Xlib defines macros (None, Bool) that the headers above use as names.
#include "sdk/media/XDisplays.h"

namespace {
using apitest::loginInfo;
using apitest::waitFor;
using testsupport::DevSim;
using Clock = std::chrono::steady_clock;

// Established loopback TCP connections whose remote port is port (our side of each).
int connectionsTo(int port)
{
    std::ifstream tcp("/proc/net/tcp");
    std::string line;
    std::getline(tcp, line); // the heading
    int n = 0;
    while (std::getline(tcp, line)) {
        std::istringstream in(line);
        std::string slot, local, remote, state;
        in >> slot >> local >> remote >> state;
        const size_t colon = remote.find(':');
        if (colon != std::string::npos && state == "01" && std::stoi(remote.substr(colon + 1), nullptr, 16) == port)
            ++n;
    }
    return n;
}

long msSince(Clock::time_point start)
{
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

class CloseBounds : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        xvfb = &xtest::xvfbUntilExit();
        clip = new apitest::Clip(25);
        ASSERT_TRUE(clip->made());
    }
    static void TearDownTestSuite()
    {
        delete clip;
        clip = nullptr;
    }
    static std::vector<std::string> simArgs() { return {"--media", clip->path(), "--fps", "25", "--size", "160x120"}; }
    static xtest::PrivateXvfb *xvfb;
    static apitest::Clip *clip;
};
xtest::PrivateXvfb *CloseBounds::xvfb = nullptr;
apitest::Clip *CloseBounds::clip = nullptr;

// The release workers are kept busy by closes whose device is frozen; the Close of a player on
// another, answering device still ends that player's data connection before it returns.
TEST_F(CloseBounds, StreamEndsAtOnceWhileTheWorkersAreBusy)
{
    ASSERT_EQ(0, SDK_Init());
    DevSim frozen("127.0.0.1", simArgs()), live("127.0.0.1", simArgs());
    ASSERT_TRUE(frozen.waitReady()) << frozen.error();
    ASSERT_TRUE(live.waitReady()) << live.error();
    LoginInfo frozenInfo = loginInfo(frozen.port()), liveInfo = loginInfo(live.port());
    int frozenLogin = 0, liveLogin = 0;
    ASSERT_EQ(0, SDK_Login(&frozenLogin, &frozenInfo, 1000));
    ASSERT_EQ(0, SDK_Login(&liveLogin, &liveInfo, 1000));
    std::vector<int> stuck(12);
    for (int &player : stuck)
        ASSERT_EQ(0, SDK_RemoteLivePlayer_Open(frozenLogin, apitest::playerParam(0), &player));
    int player = 0;
    ASSERT_EQ(0, SDK_RemoteLivePlayer_Open(liveLogin, apitest::playerParam(0), &player));
    int width = 0, height = 0;
    ASSERT_TRUE(waitFor([&] { return SDK_RemoteLivePlayer_GetPictureSize(player, &width, &height) == 0 && width > 0; }));
    // The command connection and the stream's data connection.
    ASSERT_TRUE(waitFor([&] { return connectionsTo(live.port()) == 2; })) << connectionsTo(live.port());

    ASSERT_TRUE(frozen.signal(SIGSTOP));
    for (int p : stuck)
        EXPECT_EQ(0, SDK_RemoteLivePlayer_Close(p));
    const auto start = Clock::now();
    EXPECT_EQ(0, SDK_RemoteLivePlayer_Close(player));
    EXPECT_LT(msSince(start), 800);
    EXPECT_TRUE(waitFor([&] { return connectionsTo(live.port()) == 1; }, 500))
        << "the stream still ran " << msSince(start) << " ms after its Close";
    ASSERT_TRUE(frozen.signal(SIGCONT));
    EXPECT_EQ(0, SDK_Logout(frozenLogin));
    EXPECT_EQ(0, SDK_Logout(liveLogin));
    SDK_UnInit();
}

// The host holds one lock around Close and in its draw callback: the Close comes back after a
// short wait, the draw under way finishes once the host lets go, and no draw follows.
TEST_F(CloseBounds, CloseDoesNotWaitForEverOnADraw)
{
    ASSERT_EQ(0, SDK_Init());
    DevSim sim("127.0.0.1", simArgs());
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    xtest::Window window(xvfb->name(), 160, 120);
    LoginInfo info = loginInfo(sim.port());
    int login = 0, player = 0;
    ASSERT_EQ(0, SDK_Login(&login, &info, 1000));
    ASSERT_EQ(0, SDK_RemoteLivePlayer_Open(login, apitest::playerParam(window.id()), &player));
    static std::mutex hostLock;
    static std::atomic<int> draws{0}, blocked{0};
    draws = 0;
    blocked = 0;
    const auto onDraw = [](int, uintptr_t, SDKUserData) {
        ++blocked;
        std::lock_guard<std::mutex> guard(hostLock);
        --blocked;
        ++draws;
    };
    ASSERT_EQ(0, SDK_RemoteLivePlayer_SetDrawCallback(player, onDraw, 1));
    ASSERT_EQ(0, SDK_RemoteLivePlayer_Play(player));
    ASSERT_TRUE(waitFor([] { return draws > 2; }, 15000)) << "never drew";

    std::unique_lock<std::mutex> held(hostLock);
    ASSERT_TRUE(waitFor([] { return blocked > 0; }, 5000)) << "no draw came to the lock";
    auto closing = std::async(std::launch::async, [&] { return SDK_RemoteLivePlayer_Close(player); });
    const bool returned = closing.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
    held.unlock(); // in every case, so that a Close that hangs is let go
    ASSERT_TRUE(returned) << "Close waited for the draw, which waited for the host's lock";
    EXPECT_EQ(0, closing.get());
    EXPECT_TRUE(waitFor([] { return blocked == 0; }, 2000));
    const int then = draws;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(then, draws.load()) << "a draw came after the Close";
    EXPECT_EQ(0, SDK_Logout(login));
    SDK_UnInit();
}

// The live player's new login after its stream broke, refused for the password.
struct RefusalReport
{
    int state;
    int reason;
};
std::mutex gReportLock;
std::vector<RefusalReport> gReports;

int onState(int, DeviceConnectStateInfo *info, SDKUserData)
{
    std::lock_guard<std::mutex> guard(gReportLock);
    gReports.push_back({info->State, info->Reserved});
    return 0;
}

size_t refusalsTold()
{
    std::lock_guard<std::mutex> guard(gReportLock);
    size_t n = 0;
    for (const RefusalReport &r : gReports)
        n += r.state == SDK_CONNECTION_REFUSED && r.reason == -508;
    return n;
}

size_t logins(const DevSim &sim)
{
    size_t n = 0;
    for (const auto &e : sim.commands())
        n += e["cmd"].asInt() == 11001;
    return n;
}

struct RefusalCase
{
    const char *name;
    bool keepAliveFails; // the login's own connection is lost as well
};

class PlayerRefusal : public CloseBounds, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(PlayerRefusal, StopsAfterTheLimitAndTellsTheCaller)
{
    const RefusalCase c = GetParam();
    {
        std::lock_guard<std::mutex> guard(gReportLock);
        gReports.clear();
    }
    ASSERT_EQ(0, SDK_Init());
    DevSim sim("127.0.0.1", simArgs());
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    LoginInfo info = loginInfo(sim.port());
    int login = 0, player = 0;
    ASSERT_EQ(0, SDK_Login(&login, &info, 1000));
    ASSERT_EQ(0, SDK_SetDeviceConnectStateClk(login, onState, 1));
    ASSERT_EQ(0, SDK_RemoteLivePlayer_Open(login, apitest::playerParam(0), &player));
    int width = 0, height = 0;
    ASSERT_TRUE(waitFor([&] { return SDK_RemoteLivePlayer_GetPictureSize(player, &width, &height) == 0 && width > 0; }));

    ASSERT_TRUE(sim.control(R"({"do": "set-password", "password": "changed"})"));
    if (c.keepAliveFails) {
        ASSERT_TRUE(sim.control(R"({"do": "fault", "switch": "refuse=-512:11007"})"));
    }
    const size_t before = logins(sim);
    ASSERT_TRUE(sim.control(R"({"do": "close-data"})")); // the player's stream breaks
    // The player waits 2 s, then 4 s between its tries: the third is done within 10 s.
    EXPECT_TRUE(waitFor([&] { return refusalsTold() >= size_t(SDK_LOGIN_REFUSAL_LIMIT); }, 12000))
        << "refusals told: " << refusalsTold();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(size_t(SDK_LOGIN_REFUSAL_LIMIT), logins(sim) - before) << "the old password was tried again";
    EXPECT_EQ(size_t(SDK_LOGIN_REFUSAL_LIMIT), refusalsTold());

    // The caller's new login with the device's password streams again.
    ASSERT_TRUE(sim.control(R"({"do": "clear-faults"})"));
    LoginInfo fresh = loginInfo(sim.port(), "changed");
    int again = 0, second = 0;
    ASSERT_EQ(0, SDK_Login(&again, &fresh, 1000));
    ASSERT_EQ(0, SDK_RemoteLivePlayer_Open(again, apitest::playerParam(0), &second));
    EXPECT_TRUE(waitFor([&] { return SDK_RemoteLivePlayer_GetPictureSize(second, &width, &height) == 0 && width > 0; }));
    EXPECT_EQ(0, SDK_RemoteLivePlayer_Close(second));
    EXPECT_EQ(0, SDK_RemoteLivePlayer_Close(player));
    SDK_Logout(again);
    SDK_Logout(login);
    SDK_UnInit();
}

const RefusalCase kRefusalCases[] = {
    {"StreamBreaksLoginStays", false},
    {"LoginLostAsWell", true},
};

INSTANTIATE_TEST_SUITE_P(Table, PlayerRefusal, ::testing::ValuesIn(kRefusalCases),
                         [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });
} // namespace
