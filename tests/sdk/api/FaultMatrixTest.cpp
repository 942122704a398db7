// The library under device faults, through the exports against the simulator: a live player and
// a video controller on one login while the device is killed and restarted, stalls 5 s or 20 s
// (SIGSTOP/SIGCONT), stalls and then stops its streams, or breaks a stream in each of the
// simulator's data-fault ways. Each case (one process, one ctest entry) asserts that the
// player's picture is back within the stream session's back-off, drawn in its window; that the
// video controller reports every broken stream and delivers again after the caller's close and
// reopen; and that threads and memory stay flat.
#include "api/Morvane.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

// Last: Xlib defines macros (None, Bool) that the headers above use as names.
#include "sdk/media/XDisplays.h"

namespace {
using testsupport::DevSim;
using Clock = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr int kWidth = 160, kHeight = 120;
constexpr unsigned kNotifyMessage = 0x0401;
// The stream session's states (wParam of its notifications).
constexpr int kStateBroken = 9, kStateFirstFrame = 18;

long nowMs()
{
    static const auto start = Clock::now();
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// What the callbacks see, with the time of each event.
struct Seen
{
    std::mutex lock;
    std::vector<long> draws;
    std::atomic<long> frames{0}, lastFrameMs{0};
    std::vector<std::pair<long, int>> messages; // (time, code) of the video controller
    std::atomic<int> lost{0}, restored{0};

    size_t drawsAfter(long t)
    {
        std::lock_guard<std::mutex> guard(lock);
        size_t n = 0;
        for (long d : draws)
            n += d > t;
        return n;
    }
    // The time of the first draw after t that is followed by at least count-1 more; -1: none.
    long backAfter(long t, size_t count)
    {
        std::lock_guard<std::mutex> guard(lock);
        for (size_t i = 0; i < draws.size(); ++i)
            if (draws[i] > t && draws.size() - i >= count)
                return draws[i];
        return -1;
    }
    size_t messageCount()
    {
        std::lock_guard<std::mutex> guard(lock);
        return messages.size();
    }
};
Seen g;

void onDraw(int, uintptr_t, SDKUserData)
{
    std::lock_guard<std::mutex> guard(g.lock);
    g.draws.push_back(nowMs());
}

void onFrame(int, AVFrameInfo *, SDKUserData)
{
    ++g.frames;
    g.lastFrameMs = nowMs();
}

void onMessage(int, int code, SDKUserData)
{
    std::lock_guard<std::mutex> guard(g.lock);
    g.messages.emplace_back(nowMs(), code);
}

int onState(int, DeviceConnectStateInfo *info, SDKUserData)
{
    if (info->State == SDK_CONNECTION_LOST)
        ++g.lost;
    if (info->State == SDK_CONNECTION_RESTORED)
        ++g.restored;
    return 0;
}

int threadCount()
{
    int n = 0;
    if (DIR *dir = ::opendir("/proc/self/task")) {
        while (dirent *e = ::readdir(dir))
            n += e->d_name[0] != '.';
        ::closedir(dir);
    }
    return n;
}

long residentKb()
{
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

enum class Kind { KillRestart, Stall, StallThenStreamStop, DataFault };

struct Case
{
    const char *name;
    Kind kind;
    int stallMs;                    // Stall, StallThenStreamStop
    std::vector<std::string> fault; // DataFault: the simulator's switches
    bool breaks;                    // DataFault: the player's stream breaks (state 9)
    int messageCode;                // DataFault: what the video controller is told (0: anything or nothing)
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class FaultMatrixTest : public ::testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(0, SDK_Init());
        xvfb = &xtest::xvfbUntilExit();
        char folder[] = "/tmp/faultmatrix-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        dir = folder;
        clip = dir + "/clip.h264";
        // ffmpeg's test source: every picture differs from the one before.
        const std::string make = "python3 '" + ::vmtest::sourcePath("tools/devsim/makemedia.py") +
                                 "' --codec h264 --pattern testsrc --seconds 2 --fps 25 --size 160x120 '" +
                                 clip + "' >/dev/null 2>&1";
        ASSERT_EQ(0, std::system(make.c_str()));
    }
    static void TearDownTestSuite()
    {
        std::remove(clip.c_str());
        ::rmdir(dir.c_str());
    }

    void TearDown() override
    {
        // The player's states with their times, for the reader of a failed run.
        std::string line = "player states (ms: state):";
        for (const auto &[at, state] : states)
            line += " " + std::to_string(at) + ":" + std::to_string(state);
        std::printf("%s\n", line.c_str());
        if (sim)
            sim->signal(SIGCONT);
        if (video)
            SDK_VideoController_Close(video);
        if (player)
            SDK_RemoteLivePlayer_Close(player);
        if (login)
            SDK_Logout(login);
    }

    void openVideo()
    {
        int handle = 0;
        if (SDK_VideoController_Open(login, 1, 1, 1, &handle) == 0 &&
            SDK_VideoController_SetMessageCallback(handle, onMessage, 1) == 0 &&
            SDK_VideoController_SetAVDataCallback(handle, onFrame, 1) == 0 &&
            SDK_VideoController_StartVideo(handle) == 0) {
            video = handle;
            return;
        }
        if (handle)
            SDK_VideoController_Close(handle);
        video = 0;
    }

    // The caller's reaction to a broken-stream message: close the controller and open a new
    // one (again on the next turn while the device does not answer).
    void reactToMessages()
    {
        const size_t told = g.messageCount();
        if (told > handled || video == 0) {
            handled = told;
            if (video)
                SDK_VideoController_Close(video);
            video = 0;
            openVideo();
        }
    }

    // The notifications posted to the player's window so far: (time, state).
    void readStates()
    {
        Display *dpy = window->display();
        while (XPending(dpy) > 0) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == ClientMessage && e.xclient.message_type == notifyAtom &&
                unsigned(e.xclient.data.l[0]) == kNotifyMessage)
                states.emplace_back(nowMs(), int(e.xclient.data.l[1]));
        }
    }
    long stateAfter(int state, long t)
    {
        for (const auto &[at, s] : states)
            if (s == state && at > t)
                return at;
        return -1;
    }
    // The state `later` was posted after the first `first` (in the order posted).
    bool postedAfter(int first, int later)
    {
        bool seen = false;
        for (const auto &entry : states) {
            if (seen && entry.second == later)
                return true;
            seen = seen || entry.second == first;
        }
        return false;
    }

    // Polls the window's notifications and the caller's reaction until done or the time-out.
    bool run(const std::function<bool()> &done, long timeoutMs)
    {
        const long end = nowMs() + timeoutMs;
        for (;;) {
            readStates();
            reactToMessages();
            if (done())
                return true;
            if (nowMs() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    void runFor(long ms)
    {
        run([] { return false; }, ms);
    }

    // The picture drawn in the window is live: the test pattern covers the white window, and
    // it changes (its gradient and counter move with every frame).
    void expectLivePicture(const std::string &tag)
    {
        const std::vector<uint8_t> first = window->shot();
        std::vector<uint8_t> second;
        int covered = 0, changed = 0;
        // A loaded machine may draw no new frame for a while: shot again until the picture moved
        // or 5 s passed.
        for (const long end = nowMs() + 5000; changed <= 20 && nowMs() < end;) {
            runFor(400);
            second = window->shot();
            covered = changed = 0;
            for (size_t i = 0; i < first.size(); i += 4) {
                covered += second[i] < 0xF0 || second[i + 1] < 0xF0 || second[i + 2] < 0xF0;
                changed += first[i] != second[i] || first[i + 1] != second[i + 1] ||
                           first[i + 2] != second[i + 2];
            }
        }
        const int pixels = kWidth * kHeight;
        EXPECT_GT(covered, pixels / 2) << tag << ": the window does not show the stream's picture";
        EXPECT_GT(changed, 20) << tag << ": the picture does not move";
        // Kept beside the test program for a look by eye.
        const std::string png = "FaultMatrix_" + std::string(GetParam().name) + "_" + tag + ".png";
        const std::string command =
            "ffmpeg -v error -y -f rawvideo -pix_fmt bgra -s 160x120 -i - '" + png + "'";
        if (FILE *pipe = ::popen(command.c_str(), "w")) {
            std::fwrite(second.data(), 1, second.size(), pipe);
            ::pclose(pipe);
        }
    }

    // Picture and frames come, then the baseline of threads and memory is taken.
    void startAll(const std::vector<std::string> &extra)
    {
        std::vector<std::string> args = {"--media", clip, "--fps", "25", "--size", "160x120"};
        args.insert(args.end(), extra.begin(), extra.end());
        sim = std::make_unique<DevSim>("127.0.0.1", args);
        ASSERT_TRUE(sim->waitReady()) << sim->error();
        LoginInfo info;
        std::memset(&info, 0, sizeof info);
        std::strncpy(info.Address, "127.0.0.1", sizeof info.Address - 1);
        info.Port = uint16_t(sim->port());
        info.IPProtoVer = 1;
        std::strncpy(info.UserName, "admin", sizeof info.UserName - 1);
        std::strncpy(info.Password, "admin", sizeof info.Password - 1);
        info.DeviceType = 1;
        ASSERT_EQ(0, SDK_Login(&login, &info, 1000));
        ASSERT_EQ(0, SDK_SetDeviceConnectStateClk(login, onState, 1));

        window = std::make_unique<xtest::Window>(xvfb->name(), kWidth, kHeight);
        notifyAtom = XInternAtom(window->display(), "MORVANE_NOTIFY", False);
        LivePlayerParam param;
        std::memset(&param, 0, sizeof param);
        param.ChannelId = 1;
        param.StreamId = 1;
        param.TransferType = 2;
        param.PlayerOption = 1;
        param.Window = window->id();
        ASSERT_EQ(0, SDK_RemoteLivePlayer_Open(login, param, &player));
        ASSERT_EQ(0, SDK_RemoteLivePlayer_SetNotifyWindow(player, window->id(), kNotifyMessage, 5));
        ASSERT_EQ(0, SDK_RemoteLivePlayer_SetDrawCallback(player, onDraw, 1));
        ASSERT_EQ(0, SDK_RemoteLivePlayer_Play(player));
        openVideo();
        ASSERT_NE(0, video);
        ASSERT_TRUE(run([] { return g.drawsAfter(0) > 10 && g.frames > 10; }, 15000))
            << "no picture at the start";
    }
    void takeBaseline()
    {
        baseThreads = threadCount();
        baseKb = residentKb();
    }

    // The picture is back (10 draws on) no later than boundMs after t; the time it took.
    long expectPictureBack(long t, long boundMs, const std::string &what)
    {
        const bool back = run([&] { return g.backAfter(t, 10) >= 0; }, boundMs + 1000);
        const long at = g.backAfter(t, 10);
        EXPECT_TRUE(back) << what << ": no picture " << boundMs << " ms after the fault";
        if (!back)
            return -1;
        EXPECT_LE(at - t, boundMs) << what << ": the picture came back late";
        return at - t;
    }

    // The video controller delivers again (after the caller's reaction, when there was one).
    void expectFramesFlow(const std::string &what)
    {
        const long before = g.frames;
        EXPECT_TRUE(run([&] { return g.frames > before + 10; }, 25000))
            << what << ": the video controller delivers nothing";
    }

    void expectFlat(const std::string &what)
    {
        runFor(1500); // released threads end, the pool settles
        EXPECT_LE(threadCount(), baseThreads + 2) << what << ": threads left behind";
        // The sanitizers' own bookkeeping grows the process; LeakSanitizer checks leaks there.
        if (!kSanitized) {
            EXPECT_LE(residentKb() - baseKb, 16 * 1024) << what << ": memory grew";
        }
    }

    static xtest::PrivateXvfb *xvfb;
    static std::string dir, clip;
    std::unique_ptr<DevSim> sim;
    std::unique_ptr<xtest::Window> window;
    Atom notifyAtom = 0;
    int login = 0, player = 0, video = 0;
    size_t handled = 0;
    std::vector<std::pair<long, int>> states;
    int baseThreads = 0;
    long baseKb = 0;
};
xtest::PrivateXvfb *FaultMatrixTest::xvfb = nullptr;
std::string FaultMatrixTest::dir, FaultMatrixTest::clip;

// Back-off of the stream session: 2 s per failed connect; a connect to a device that does not
// answer fails after the data channel's 3 s time-out. The bounds below count those steps.
constexpr long kRestartBoundMs = 8000; // down a moment: two failed connects (2 + 4 s) at most
constexpr long kStallBoundMs = 12000;  // one connect timed out in the stall, two back-off steps
constexpr long kBreakBoundMs = 6000;   // a broken stream reconnects at once
constexpr long kSilenceMs = 16000;     // a silent stream counts as broken after 16 s

TEST_P(FaultMatrixTest, PictureComesBack)
{
    const Case c = GetParam();
    startAll(c.kind == Kind::DataFault ? c.fault : std::vector<std::string>{});
    if (HasFatalFailure())
        return;

    switch (c.kind) {
    case Kind::KillRestart: {
        runFor(1000);
        takeBaseline();
        for (int cycle = 1; cycle <= 3; ++cycle) {
            SCOPED_TRACE("cycle " + std::to_string(cycle));
            ASSERT_TRUE(sim->restart());
            const long up = nowMs();
            expectPictureBack(up, kRestartBoundMs, "restart");
            expectFramesFlow("restart");
            expectLivePicture("cycle" + std::to_string(cycle));
            expectFlat("restart");
        }
        break;
    }
    case Kind::Stall:
    case Kind::StallThenStreamStop: {
        runFor(1000);
        takeBaseline();
        const int restoredBefore = g.restored;
        ASSERT_TRUE(sim->signal(SIGSTOP));
        runFor(c.stallMs);
        ASSERT_TRUE(sim->signal(SIGCONT));
        const long resumed = nowMs();
        // The keep-alive loses the login and logs in again on a new session.
        EXPECT_TRUE(run([&] { return g.restored > restoredBefore; }, 15000))
            << "the login was not made again";
        expectPictureBack(resumed, kStallBoundMs, "stall");
        expectFramesFlow("stall");
        expectLivePicture("stall");
        if (c.kind == Kind::StallThenStreamStop) {
            // Now on the re-made login: the device stops every stream, its connections stay.
            runFor(2000);
            ASSERT_TRUE(sim->control(R"({"do": "stop-streams"})"));
            const long stopped = nowMs();
            ASSERT_TRUE(run([&] { return stateAfter(kStateBroken, stopped) >= 0; }, kSilenceMs + 3000))
                << "the silent stream was never taken as broken";
            const long broken = stateAfter(kStateBroken, stopped);
            EXPECT_GE(broken - stopped, kSilenceMs - 1500) << "broken before 16 s of silence";
            expectPictureBack(broken, kBreakBoundMs, "stream stop");
            expectFramesFlow("stream stop");
            expectLivePicture("streamstop");
        }
        expectFlat("stall");
        break;
    }
    case Kind::DataFault: {
        // Every stream meets the fault at its 50th frame (2 s); once both have, the device is
        // cleared so that the reconnected streams run clean.
        runFor(3500);
        ASSERT_TRUE(sim->control(R"({"do": "clear-faults"})"));
        const long cleared = nowMs();
        if (c.breaks) {
            const long silence = c.fault[1].rfind("stream-stop", 0) == 0 ? kSilenceMs : 0;
            ASSERT_TRUE(run([&] { return stateAfter(kStateBroken, 0) >= 0; }, silence + 3000))
                << "the player never saw its stream break";
            const long broken = stateAfter(kStateBroken, 0);
            expectPictureBack(std::max(broken, cleared), kBreakBoundMs, c.name);
            EXPECT_TRUE(postedAfter(kStateBroken, kStateFirstFrame)) << "no first frame after the break";
        } else {
            expectPictureBack(cleared, 1000, c.name);
            EXPECT_LT(stateAfter(kStateBroken, 0), 0) << "the stream was taken as broken";
        }
        expectFramesFlow(c.name);
        if (c.messageCode != 0) {
            std::lock_guard<std::mutex> guard(g.lock);
            ASSERT_FALSE(g.messages.empty()) << "the broken stream passed in silence";
            EXPECT_EQ(c.messageCode, g.messages.front().second);
        }
        expectLivePicture("after");
        // The baseline after the recovery: the reconnects leave nothing growing afterwards.
        takeBaseline();
        runFor(2000);
        expectFlat(c.name);
        break;
    }
    }
}

const Case kCases[] = {
    {"KillRestart", Kind::KillRestart, 0, {}, true, 0},
    {"Stall5s", Kind::Stall, 5000, {}, false, 0},
    // The stream stop after it shows that the player is on the living session, not on one
    // the keep-alive is about to close.
    {"Stall20sThenStreamStop", Kind::StallThenStreamStop, 20000, {}, true, 0},
    {"Stall5sThenStreamStop", Kind::StallThenStreamStop, 5000, {}, true, 0},
    {"StreamStop", Kind::DataFault, 0, {"--fault", "stream-stop=50"}, true, -213},
    {"StreamClose", Kind::DataFault, 0, {"--fault", "stream-close=50"}, true, -212},
    {"CloseMidFrame", Kind::DataFault, 0, {"--fault", "close-mid-frame=50"}, true, -212},
    {"BadPacketHead", Kind::DataFault, 0, {"--fault", "bad-packet-head=50"}, true, -231},
    {"BadSlice", Kind::DataFault, 0, {"--fault", "bad-slice=50", "--framing", "slice"}, true, -231},
    {"DropLastSlice", Kind::DataFault, 0, {"--fault", "drop-last-slice=50", "--framing", "slice"}, false, 0},
    {"BigFrame", Kind::DataFault, 0, {"--fault", "big-frame=50:4000000"}, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Faults, FaultMatrixTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.name);
                         });
} // namespace
