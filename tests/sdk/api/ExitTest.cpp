// What a host may rely on when its process ends with the library's objects open: each case is a
// child process (this program started again, so that it begins with one thread) that logs in, opens what its row says and ends with exit(0) at a chosen moment;
// the child must end by itself with status 0 (no abort, no hang). The L-rows close a video
// controller from its own frame callback while the process exits, at several timings, one of
// them after every exit hook of the library has run.
#include "api/Morvane.h"
#include "sdk/api/ApiTestKit.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

// Last: Xlib defines macros (None, Bool) that the headers above use as names.
#include "sdk/media/XDisplays.h"

namespace {
using apitest::loginInfo;
using testsupport::DevSim;
using Clock = std::chrono::steady_clock;

enum class Ending {
    OpenObjects,        // players and controllers playing, then exit
    ClosesUnderWay,     // everything closed (the closes still under way), then exit
    UnInitFirst,        // everything closed, SDK_UnInit, then exit
    CallbackClosesLate, // a frame callback closes its controller after the library's exit hooks
    CallbackClosesRace, // a frame callback closes its controller while exit runs
};

struct Case
{
    const char *name;
    Ending ending;
    int exitDelayMs; // CallbackClosesRace: from asking the close to exit()
};

// The child's state (a fresh process per case).
std::atomic<int> gVideo{0};
std::atomic<bool> gCloseNow{false}, gClosed{false};

void onFrame(int handle, AVFrameInfo *, SDKUserData)
{
    if (gCloseNow && handle == gVideo && !gClosed.exchange(true))
        SDK_VideoController_Close(handle);
}

void onDraw(int, uintptr_t, SDKUserData) {}

// Registered before SDK_Init, so it runs after the library's own exit hooks.
void closeAfterTheLibrarysHooks()
{
    gCloseNow = true;
    const auto end = Clock::now() + std::chrono::seconds(5);
    while (!gClosed && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// The child: never returns. Exit status 0 when the row ran as far as its exit(0); 3 when its set-up
// failed (the parent tells the two apart).
[[noreturn]] void runChild(const Case &c, int port, const std::string &display)
{
    if (c.ending == Ending::CallbackClosesLate)
        std::atexit(closeAfterTheLibrarysHooks);
    if (SDK_Init() != 0)
        std::_Exit(3);
    LoginInfo info = loginInfo(port);
    int login = 0;
    if (SDK_Login(&login, &info, 1000) != 0)
        std::_Exit(3);
    int video = 0;
    if (SDK_VideoController_Open(login, 1, 1, 1, &video) != 0 ||
        SDK_VideoController_SetAVDataCallback(video, onFrame, 1) != 0 || SDK_VideoController_StartVideo(video) != 0)
        std::_Exit(3);
    gVideo = video;
    if (c.ending == Ending::CallbackClosesLate || c.ending == Ending::CallbackClosesRace) {
        // An earlier close, so that the library's release workers have run (and their exit
        // hook is set) before the process ends.
        int other = 0;
        if (SDK_VideoController_Open(login, 1, 1, 1, &other) != 0 || SDK_VideoController_Close(other) != 0)
            std::_Exit(3);
    }
    std::vector<int> players;
    std::vector<std::unique_ptr<xtest::Window>> windows;
    const bool withPlayers = c.ending == Ending::OpenObjects || c.ending == Ending::ClosesUnderWay ||
                             c.ending == Ending::UnInitFirst;
    for (int i = 0; withPlayers && i < 2; ++i) {
        windows.push_back(std::make_unique<xtest::Window>(display, 160, 120));
        int player = 0;
        if (SDK_RemoteLivePlayer_Open(login, apitest::playerParam(windows.back()->id()), &player) != 0 ||
            SDK_RemoteLivePlayer_SetDrawCallback(player, onDraw, 1) != 0 || SDK_RemoteLivePlayer_Play(player) != 0)
            std::_Exit(3);
        players.push_back(player);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // frames and draws under way

    switch (c.ending) {
    case Ending::OpenObjects:
    case Ending::CallbackClosesLate:
        break;
    case Ending::ClosesUnderWay:
    case Ending::UnInitFirst:
        for (int player : players)
            SDK_RemoteLivePlayer_Close(player);
        SDK_VideoController_Close(video);
        SDK_Logout(login);
        if (c.ending == Ending::UnInitFirst)
            SDK_UnInit();
        break;
    case Ending::CallbackClosesRace:
        gCloseNow = true;
        if (c.exitDelayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(c.exitDelayMs));
        break;
    }
    std::exit(0);
}

const Case kCases[] = {
    {"OpenObjects", Ending::OpenObjects, 0},
    {"ClosesUnderWay", Ending::ClosesUnderWay, 0},
    {"UnInitFirst", Ending::UnInitFirst, 0},
    {"CallbackClosesAfterTheExitHooks", Ending::CallbackClosesLate, 0},
    {"CallbackClosesAsExitStarts", Ending::CallbackClosesRace, 0},
    {"CallbackClosesExit5ms", Ending::CallbackClosesRace, 5},
    {"CallbackClosesExit15ms", Ending::CallbackClosesRace, 15},
    {"CallbackClosesExit40ms", Ending::CallbackClosesRace, 40},
};

const char *const kChildSwitch = "--exit-child";

class HostExit : public ::testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite()
    {
        xvfb = new xtest::PrivateXvfb();
        clip = new apitest::Clip(50);
        ASSERT_TRUE(clip->made());
    }
    static void TearDownTestSuite()
    {
        delete clip;
        clip = nullptr;
        delete xvfb;
        xvfb = nullptr;
    }
    static xtest::PrivateXvfb *xvfb;
    static apitest::Clip *clip;
};
xtest::PrivateXvfb *HostExit::xvfb = nullptr;
apitest::Clip *HostExit::clip = nullptr;

TEST_P(HostExit, EndsByItselfWithStatusZero)
{
    const Case &c = *std::find_if(std::begin(kCases), std::end(kCases),
                                  [&](const Case &k) { return k.name == GetParam().name; });
    DevSim sim("127.0.0.1", {"--media", clip->path(), "--fps", "50", "--size", "160x120"});
    ASSERT_TRUE(sim.waitReady()) << sim.error();
    // A few runs per row: the timings vary from run to run.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        std::fflush(nullptr);
        const std::string row = std::to_string(&c - kCases), port = std::to_string(sim.port());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Under the thread sanitizer: the threads of objects left open are not joined at the
            // process's end, by design; every other report still ends the child with an error.
            const char *tsan = std::getenv("TSAN_OPTIONS");
            const std::string options = std::string(tsan ? tsan : "") + " report_thread_leaks=0";
            setenv("TSAN_OPTIONS", options.c_str(), 1);
            execl("/proc/self/exe", "exit-child", kChildSwitch, row.c_str(), port.c_str(), xvfb->name().c_str(),
                  static_cast<char *>(nullptr));
            std::_Exit(127);
        }
        int status = 0;
        const auto end = Clock::now() + std::chrono::seconds(60);
        pid_t done = 0;
        while ((done = waitpid(child, &status, WNOHANG)) == 0 && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (done == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the child did not end within 60 s";
        }
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        ASSERT_NE(3, WEXITSTATUS(status)) << "the child's set-up failed";
        ASSERT_NE(127, WEXITSTATUS(status)) << "the child did not start";
        EXPECT_EQ(0, WEXITSTATUS(status));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HostExit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
} // namespace

int main(int argc, char **argv)
{
    // The child's role: --exit-child ROW PORT DISPLAY.
    if (argc == 5 && std::strcmp(argv[1], kChildSwitch) == 0)
        runChild(kCases[std::atoi(argv[2])], std::atoi(argv[3]), argv[4]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
