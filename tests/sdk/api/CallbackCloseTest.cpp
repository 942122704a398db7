// Close, stop and logout exports called from inside the library's callbacks, against the device
// simulator: one table of (callback kind, export). The call returns at once with its result,
// the closed handle answers -3 afterwards, the closed object calls back no more, the other
// objects go on, and the process lives. Also the keep-alive re-attachment while the frame
// callback asks for key frames, and the counted arrays that must be refused.
#include "api/Morvane.h"
#include "sdk/api/ApiTestKit.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include "support/TestEnv.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
using Clock = std::chrono::steady_clock;

enum class Source { Frame, Message, Draw, ConnectionState };
enum class Target { VideoController, VideoStop, LivePlayer, Login, MessageCenter };

const char *name(Source s)
{
    switch (s) {
    case Source::Frame: return "Frame";
    case Source::Message: return "Message";
    case Source::Draw: return "Draw";
    case Source::ConnectionState: return "ConnectionState";
    }
    return "?";
}

const char *name(Target t)
{
    switch (t) {
    case Target::VideoController: return "VideoControllerClose";
    case Target::VideoStop: return "VideoControllerStopVideo";
    case Target::LivePlayer: return "LivePlayerClose";
    case Target::Login: return "Logout";
    case Target::MessageCenter: return "MessageCenterUninit";
    }
    return "?";
}

struct Case
{
    Source source;
    Target target;
};

// What the callbacks see and do; one case at a time.
struct State
{
    std::atomic<Source> source{Source::Frame};
    std::atomic<Target> target{Target::VideoController};
    std::atomic<int> login{0}, video{0}, player{0}, otherPlayer{0}, center{0};
    std::atomic<bool> fired{false}, done{false};
    std::atomic<int> result{1};
    std::atomic<long> elapsedMs{-1};
    std::atomic<bool> videoClosed{false}, playerClosed{false};
    std::atomic<int> frames{0}, framesAfterClose{0}, draws{0}, drawsAfterClose{0}, otherDraws{0};

    void reset()
    {
        login = video = player = otherPlayer = center = 0;
        fired = done = false;
        result = 1;
        elapsedMs = -1;
        videoClosed = playerClosed = false;
        frames = framesAfterClose = draws = drawsAfterClose = otherDraws = 0;
    }
};
State g;

void act(Source from)
{
    if (g.source != from || g.fired.exchange(true))
        return;
    const auto start = Clock::now();
    int r = 0;
    switch (g.target.load()) {
    case Target::VideoController:
        r = SDK_VideoController_Close(g.video);
        g.videoClosed = true; // from here on no frame may come
        break;
    case Target::VideoStop:
        r = SDK_VideoController_StopVideo(g.video);
        break;
    case Target::LivePlayer:
        r = SDK_RemoteLivePlayer_Close(g.player);
        g.playerClosed = true; // from here on no draw may come
        break;
    case Target::Login:
        r = SDK_Logout(g.login);
        break;
    case Target::MessageCenter:
        SDK_MessageCenter_Uninit(g.center);
        break;
    }
    g.elapsedMs = long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    g.result = r;
    g.done = true;
}

void onFrame(int handle, AVFrameInfo *, SDKUserData)
{
    if (handle != g.video)
        return;
    if (g.videoClosed)
        ++g.framesAfterClose;
    ++g.frames;
    act(Source::Frame);
}

void onMessage(int, int, SDKUserData)
{
    act(Source::Message);
}

void onDraw(int handle, uintptr_t, SDKUserData user)
{
    if (user == 2) {
        ++g.otherDraws;
        return;
    }
    if (handle != g.player)
        return;
    if (g.playerClosed)
        ++g.drawsAfterClose;
    ++g.draws;
    act(Source::Draw);
}

int onState(int, DeviceConnectStateInfo *info, SDKUserData)
{
    if (info->State == SDK_CONNECTION_LOST)
        act(Source::ConnectionState);
    return 0;
}

class CallbackCloseTest : public ::testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(0, SDK_Init());
        xvfb = &xtest::xvfbUntilExit();
        char folder[] = "/tmp/cbclose-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        dir = folder;
        clip = dir + "/clip.h264";
        const std::string make = "python3 '" + ::vmtest::sourcePath("tools/devsim/makemedia.py") +
                                 "' --codec h264 --seconds 1 --fps 25 --size 160x120 '" + clip + "' >/dev/null 2>&1";
        ASSERT_EQ(0, std::system(make.c_str()));
    }
    static void TearDownTestSuite()
    {
        std::remove(clip.c_str());
        ::rmdir(dir.c_str());
    }

    int openPlayer(int loginHandle, unsigned long window, SDKUserData user)
    {
        int handle = 0;
        EXPECT_EQ(0, SDK_RemoteLivePlayer_Open(loginHandle, apitest::playerParam(window), &handle));
        EXPECT_EQ(0, SDK_RemoteLivePlayer_SetDrawCallback(handle, onDraw, user));
        EXPECT_EQ(0, SDK_RemoteLivePlayer_Play(handle));
        return handle;
    }

    static xtest::PrivateXvfb *xvfb;
    static std::string dir, clip;
};
xtest::PrivateXvfb *CallbackCloseTest::xvfb = nullptr;
std::string CallbackCloseTest::dir, CallbackCloseTest::clip;

TEST_P(CallbackCloseTest, ReturnsAtOnceAndTheObjectCallsBackNoMore)
{
    const Case c = GetParam();
    g.reset();
    g.source = c.source;
    g.target = c.target;
    std::vector<std::string> args = {"--media", clip, "--fps", "25", "--size", "160x120"};
    if (c.source == Source::Message) // the data connection closes in the middle of frame 5
        args.insert(args.end(), {"--fault", "close-mid-frame=5"});
    DevSim sim("127.0.0.1", args);
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    LoginInfo info = loginInfo(sim.port());
    int login = 0;
    ASSERT_EQ(0, SDK_Login(&login, &info, 1000));
    g.login = login;
    ASSERT_EQ(0, SDK_SetDeviceConnectStateClk(login, onState, 1));

    int center = 0;
    ASSERT_EQ(0, SDK_MessageCenter_Init(&center));
    ASSERT_EQ(0, SDK_MessageCenter_Open(center));
    g.center = center;

    int video = 0;
    ASSERT_EQ(0, SDK_VideoController_Open(login, 1, 1, 1, &video));
    g.video = video;
    ASSERT_EQ(0, SDK_VideoController_SetMessageCallback(video, onMessage, 1));
    ASSERT_EQ(0, SDK_VideoController_SetAVDataCallback(video, onFrame, 1));

    xtest::Window window(xvfb->name(), 160, 120), otherWindow(xvfb->name(), 160, 120);
    const bool players = c.source == Source::Draw || c.target == Target::LivePlayer;
    if (players) {
        g.otherPlayer = openPlayer(login, otherWindow.id(), 2);
        g.player = openPlayer(login, window.id(), 1);
    }
    ASSERT_EQ(0, SDK_VideoController_StartVideo(video));
    if (c.source == Source::ConnectionState) {
        // Streaming first, then the device stops answering keep-alives.
        ASSERT_TRUE(waitFor([] { return g.frames > 3; }));
        if (players) {
            ASSERT_TRUE(waitFor([] { return g.draws > 1; }));
        }
        ASSERT_TRUE(sim.control(R"({"do": "fault", "switch": "refuse=-512:11007"})"));
    }

    ASSERT_TRUE(waitFor([] { return g.done.load(); })) << "the callback never ran its export";
    EXPECT_EQ(0, g.result);
    EXPECT_LT(g.elapsedMs, 1000 * vmtest::kSanitizerSlowdown) << "the export waited";
    const int framesThen = g.frames, otherDrawsThen = g.otherDraws;
    std::this_thread::sleep_for(std::chrono::milliseconds(600));

    switch (c.target) {
    case Target::VideoController:
        EXPECT_EQ(-3, SDK_VideoController_Ctrl(video, 3));
        EXPECT_EQ(0, g.framesAfterClose);
        break;
    case Target::VideoStop:
        // The controller stays usable: started again, frames come again.
        EXPECT_EQ(0, SDK_VideoController_StartVideo(video));
        EXPECT_TRUE(waitFor([&] { return g.frames > framesThen + 3; }));
        break;
    case Target::LivePlayer:
        EXPECT_EQ(-3, SDK_RemoteLivePlayer_Play(g.player));
        EXPECT_EQ(0, g.drawsAfterClose);
        break;
    case Target::Login:
        EXPECT_EQ(-3, SDK_Logout(login));
        break;
    case Target::MessageCenter:
        EXPECT_EQ(-3, SDK_MessageCenter_Open(center));
        break;
    }
    if (players) { // the other player, on the same pool of decoder threads, goes on drawing
        EXPECT_TRUE(waitFor([&] { return g.otherDraws > otherDrawsThen + 3; }));
    }

    // What the callback left open is closed from here as usual.
    SDK_VideoController_Close(video);
    if (players) {
        SDK_RemoteLivePlayer_Close(g.player);
        EXPECT_EQ(0, SDK_RemoteLivePlayer_Close(g.otherPlayer));
    }
    SDK_MessageCenter_Uninit(center);
    SDK_Logout(login);
}

const Case kCases[] = {
    {Source::Frame, Target::VideoController},
    {Source::Frame, Target::VideoStop},
    {Source::Frame, Target::LivePlayer},
    {Source::Frame, Target::Login},
    {Source::Frame, Target::MessageCenter},
    {Source::Message, Target::VideoController},
    {Source::Message, Target::LivePlayer},
    {Source::Message, Target::Login},
    {Source::Draw, Target::LivePlayer},
    {Source::Draw, Target::VideoController},
    {Source::Draw, Target::Login},
    {Source::Draw, Target::MessageCenter},
    {Source::ConnectionState, Target::VideoController},
    {Source::ConnectionState, Target::LivePlayer},
    {Source::ConnectionState, Target::Login},
};

INSTANTIATE_TEST_SUITE_P(Table, CallbackCloseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(name(info.param.source)) + "Calls" + name(info.param.target);
                         });

// The draw callback and its user word change as one pair: while the player draws, the caller
// swaps between two (callback, user) pairs again and again; every draw carries a matching pair.
std::atomic<int> gPairDraws{0}, gMismatches{0};

void drawA(int, uintptr_t, SDKUserData user)
{
    ++gPairDraws;
    if (user != 100)
        ++gMismatches;
}

void drawB(int, uintptr_t, SDKUserData user)
{
    ++gPairDraws;
    if (user != 200)
        ++gMismatches;
}

TEST_F(CallbackCloseTest, DrawCallbackAndUserWordChangeTogether)
{
    DevSim sim("127.0.0.1", {"--media", clip, "--fps", "50", "--size", "160x120"});
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    LoginInfo info = loginInfo(sim.port());
    int login = 0;
    ASSERT_EQ(0, SDK_Login(&login, &info, 1000));
    xtest::Window window(xvfb->name(), 160, 120);
    const int player = openPlayer(login, window.id(), 100);
    ASSERT_EQ(0, SDK_RemoteLivePlayer_SetDrawCallback(player, drawA, 100));
    ASSERT_TRUE(waitFor([] { return gPairDraws > 2; }));
    const auto end = Clock::now() + std::chrono::seconds(2);
    for (int i = 0; Clock::now() < end; ++i) {
        if (i % 2)
            SDK_RemoteLivePlayer_SetDrawCallback(player, drawA, 100);
        else
            SDK_RemoteLivePlayer_SetDrawCallback(player, drawB, 200);
    }
    EXPECT_GT(gPairDraws, 20);
    EXPECT_EQ(0, gMismatches);
    EXPECT_EQ(0, SDK_RemoteLivePlayer_Close(player));
    EXPECT_EQ(0, SDK_Logout(login));
}

// After a re-login the keep-alive thread moves the video controller to the new session while
// its frame callback keeps asking for key frames on the same handle: the move never waits for
// the control thread while holding what that call needs, so the restored report arrives,
// frames come again on the new session, and the keep-alive sweep goes on.
std::atomic<int> gKeyFrames{0}, gKeyFrameFrames{0}, gRestored{0}, gVideo{0};

void askKeyFrame(int handle, AVFrameInfo *, SDKUserData)
{
    ++gKeyFrameFrames;
    // Some work on the frame first: the re-attachment starts meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    SDK_VideoController_Ctrl(handle, 3);
    ++gKeyFrames;
}

int countRestored(int, DeviceConnectStateInfo *info, SDKUserData)
{
    if (info->State == SDK_CONNECTION_RESTORED)
        ++gRestored;
    return 0;
}

TEST(KeepAliveReattachment, GoesOnWhileTheFrameCallbackAsksForKeyFrames)
{
    ASSERT_EQ(0, SDK_Init());
    char folder[] = "/tmp/reattach-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string clip = std::string(folder) + "/clip.h264";
    const std::string make = "python3 '" + ::vmtest::sourcePath("tools/devsim/makemedia.py") +
                             "' --codec h264 --seconds 1 --fps 25 --size 160x120 '" + clip + "' >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(make.c_str()));
    DevSim sim("127.0.0.1", {"--media", clip, "--fps", "50", "--size", "160x120"});
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    LoginInfo info = loginInfo(sim.port());
    int login = 0;
    ASSERT_EQ(0, SDK_Login(&login, &info, 1000));
    ASSERT_EQ(0, SDK_SetDeviceConnectStateClk(login, countRestored, 5));
    int video = 0;
    ASSERT_EQ(0, SDK_VideoController_Open(login, 1, 1, 1, &video));
    ASSERT_EQ(0, SDK_VideoController_SetAVDataCallback(video, askKeyFrame, 5));
    ASSERT_EQ(0, SDK_VideoController_StartVideo(video));
    ASSERT_TRUE(waitFor([] { return gKeyFrames > 5; }));

    // First the login is lost while its stream still runs (the device refuses keep-alives):
    // the move stops a control thread that is inside the callback. Then the device restarts.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round == 1 ? "keep-alives refused" : "device restarted");
        if (round == 1)
            ASSERT_TRUE(sim.control(R"({"do": "fault", "switch": "refuse=-512:11007"})"));
        else
            ASSERT_TRUE(sim.restart());
        ASSERT_TRUE(waitFor([&] { return gRestored >= round; }, 15000)) << "4097 never arrived";
        if (round == 1) {
            ASSERT_TRUE(sim.control(R"({"do": "clear-faults"})"));
        }
        const int before = gKeyFrameFrames;
        EXPECT_TRUE(waitFor([&] { return gKeyFrameFrames > before + 5; })) << "no frames on the new session";
    }
    // The sweep goes on: keep-alives still reach the device.
    const size_t keepAlives = [&] {
        size_t n = 0;
        for (const auto &e : sim.commands())
            n += e["cmd"].asInt() == 11007;
        return n;
    }();
    EXPECT_TRUE(waitFor([&] {
        size_t n = 0;
        for (const auto &e : sim.commands())
            n += e["cmd"].asInt() == 11007;
        return n > keepAlives;
    }));
    EXPECT_EQ(0, SDK_VideoController_Close(video));
    EXPECT_EQ(0, SDK_Logout(login));
    std::remove(clip.c_str());
    ::rmdir(folder);
}

// A controller closed from its own frame or message callback while another thread sets its
// callbacks on the same handle: the other call is already waiting for the delivery the callback
// is part of when the Close comes. Both return, the handle answers -3 afterwards, the process
// lives. One row per (callback, setter).
enum class Setter { Frames, Messages };
struct SetterCase
{
    Source source;
    Setter setter;
};

struct SetterRace
{
    std::atomic<int> video{0};
    std::atomic<bool> fired{false}, closeReturned{false}, setterEnded{false};
    std::atomic<int> closeResult{1}, setterCalls{0}, setterLast{1};
    Source source = Source::Frame;
    Setter setter = Setter::Frames;
    std::thread thread;
} gRace;

void raceFrame(int, AVFrameInfo *, SDKUserData);
void raceMessage(int, int, SDKUserData);

int callSetter()
{
    return gRace.setter == Setter::Frames ? SDK_VideoController_SetAVDataCallback(gRace.video, raceFrame, 7)
                                          : SDK_VideoController_SetMessageCallback(gRace.video, raceMessage, 7);
}

void raceClose()
{
    if (gRace.fired.exchange(true))
        return;
    // The other thread calls the setter until the handle is gone; its first call waits for this
    // delivery to end.
    gRace.thread = std::thread([] {
        for (;;) {
            const int r = callSetter();
            ++gRace.setterCalls;
            gRace.setterLast = r;
            if (r == -3)
                break;
        }
        gRace.setterEnded = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    gRace.closeResult = SDK_VideoController_Close(gRace.video);
    gRace.closeReturned = true;
}

void raceFrame(int handle, AVFrameInfo *, SDKUserData)
{
    if (handle == gRace.video && gRace.source == Source::Frame)
        raceClose();
}

void raceMessage(int handle, int, SDKUserData)
{
    if (handle == gRace.video && gRace.source == Source::Message)
        raceClose();
}

class CloseWhileSettingCallbacks : public ::testing::TestWithParam<SetterCase>
{
};

TEST_P(CloseWhileSettingCallbacks, BothCallsReturn)
{
    const SetterCase c = GetParam();
    ASSERT_EQ(0, SDK_Init());
    apitest::Clip clip;
    ASSERT_TRUE(clip.made());
    std::vector<std::string> args = {"--media", clip.path(), "--fps", "25", "--size", "160x120"};
    if (c.source == Source::Message)
        args.insert(args.end(), {"--fault", "close-mid-frame=5"});
    DevSim sim("127.0.0.1", args);
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    LoginInfo info = loginInfo(sim.port());
    int login = 0;
    ASSERT_EQ(0, SDK_Login(&login, &info, 1000));
    gRace.source = c.source;
    gRace.setter = c.setter;
    int video = 0;
    ASSERT_EQ(0, SDK_VideoController_Open(login, 1, 1, 1, &video));
    gRace.video = video;
    ASSERT_EQ(0, SDK_VideoController_SetMessageCallback(video, raceMessage, 7));
    ASSERT_EQ(0, SDK_VideoController_SetAVDataCallback(video, raceFrame, 7));
    ASSERT_EQ(0, SDK_VideoController_StartVideo(video));

    ASSERT_TRUE(waitFor([] { return gRace.fired.load(); })) << "the callback never came";
    const bool returned = waitFor([] { return gRace.closeReturned && gRace.setterEnded; }, 15000);
    EXPECT_TRUE(returned) << "Close returned: " << gRace.closeReturned << ", setter ended: " << gRace.setterEnded;
    if (!returned) {
        // Both wait for ever: nothing more can be checked, and the threads cannot be joined.
        gRace.thread.detach();
        std::_Exit(1);
    }
    gRace.thread.join();
    EXPECT_EQ(0, gRace.closeResult);
    EXPECT_EQ(-3, gRace.setterLast);
    EXPECT_EQ(-3, callSetter());
    EXPECT_EQ(-3, SDK_VideoController_StartVideo(video));
    EXPECT_EQ(0, SDK_Logout(login));
}

INSTANTIATE_TEST_SUITE_P(Table, CloseWhileSettingCallbacks,
                         ::testing::Values(SetterCase{Source::Frame, Setter::Frames},
                                           SetterCase{Source::Frame, Setter::Messages},
                                           SetterCase{Source::Message, Setter::Frames},
                                           SetterCase{Source::Message, Setter::Messages}),
                         [](const ::testing::TestParamInfo<SetterCase> &info) {
                             return std::string(name(info.param.source)) + "CallbackWhile" +
                                    (info.param.setter == Setter::Frames ? "SetAVDataCallback"
                                                                         : "SetMessageCallback");
                         });

// SetDrawCallback racing the player's Close: another thread sets the draw callback again and
// again while the player is closed. Once the Close returned, no draw reaches either callback,
// and the setter answers -3.
std::atomic<int> gLateDraws{0}, gRacedDraws{0};
std::atomic<bool> gPlayerClosed{false};

void racedDraw(int, uintptr_t, SDKUserData)
{
    ++gRacedDraws;
    if (gPlayerClosed)
        ++gLateDraws;
}

TEST_F(CallbackCloseTest, SetDrawCallbackCannotReArmAClosingPlayer)
{
    DevSim sim("127.0.0.1", {"--media", clip, "--fps", "50", "--size", "160x120"});
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    LoginInfo info = loginInfo(sim.port());
    int login = 0;
    ASSERT_EQ(0, SDK_Login(&login, &info, 1000));
    xtest::Window window(xvfb->name(), 160, 120);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        gPlayerClosed = false;
        const int player = openPlayer(login, window.id(), 3);
        ASSERT_EQ(0, SDK_RemoteLivePlayer_SetDrawCallback(player, racedDraw, 3));
        const int drawsBefore = gRacedDraws;
        ASSERT_TRUE(waitFor([&] { return gRacedDraws > drawsBefore + 2; }));
        std::atomic<bool> stop{false};
        std::atomic<int> last{0};
        std::thread setter([&] {
            while (!stop) {
                last = SDK_RemoteLivePlayer_SetDrawCallback(player, racedDraw, 3);
                if (last == -3)
                    break;
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(20 * round));
        ASSERT_EQ(0, SDK_RemoteLivePlayer_Close(player));
        gPlayerClosed = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop = true;
        setter.join();
        EXPECT_EQ(-3, last);
        EXPECT_EQ(0, gLateDraws) << "a draw after the Close returned";
    }
    EXPECT_EQ(0, SDK_Logout(login));
}

// Counted arrays (element 0 the count, then the items): a count above the bound, a caller's -1
// among them, is refused before any item is read; the small counts still go through.
TEST(CountedArrays, ACountAboveTheBoundIsRefused)
{
    ASSERT_EQ(0, SDK_Init());
    DevSim sim;
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    LoginInfo info = loginInfo(sim.port());
    int login = 0;
    ASSERT_EQ(0, SDK_Login(&login, &info, 1000));
    int device = 0;
    ASSERT_EQ(0, SDK_DeviceController_Open(login, &device));
    struct Row {
        unsigned count;
        int reset;     // SDK_DeviceController_Reset
        int discovery; // CMS_DeviceDiscovery_Init
    } rows[] = {
        {0, 0, 0}, {1, 0, 0}, {1024, 0, 0}, {1025, -8, -8}, {0x7FFFFFFFu, -8, -8}, {0xFFFFFFFFu, -8, -8},
    };
    // Only element 0 is meaningful past the small counts: the array is short on purpose.
    std::vector<unsigned> items(1025, 3u);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.count);
        items[0] = r.count;
        EXPECT_EQ(r.reset, SDK_DeviceController_Reset(device, items.data()));
        int handle = 0;
        LoginInfo local = loginInfo(0);
        EXPECT_EQ(r.discovery, CMS_DeviceDiscovery_Init(&handle, &local, items.data(), 0, 10));
        if (r.discovery == 0) {
            EXPECT_EQ(0, CMS_DeviceDiscovery_Stop(handle));
        }
    }
    EXPECT_EQ(0, SDK_DeviceController_Close(device));
    EXPECT_EQ(0, SDK_Logout(login));
}
} // namespace
