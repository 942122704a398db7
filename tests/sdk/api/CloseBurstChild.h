#pragma once
// A host process that ends right after a burst of live player closes, for CloseBurstTest and
// bench_CloseBurstBench: the program starts itself again as the child (one fresh process per
// run), which logs in to the simulator, opens N players (or PTZ controllers), optionally freezes
// the simulator, closes them all, optionally calls SDK_UnInit, reports its timings on standard
// output and exits. The other kind loops opens and closes on a second thread while the main
// thread exits, and may close players of that thread's once the exit has begun. The family kind
// loops one export family's open, use and close on two threads and exits at a moment the parent
// chose.

#include "api/Morvane.h"
#include "sdk/api/ApiTestKit.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace closeburst {

using Clock = std::chrono::steady_clock;
inline const char *const kChildSwitch = "--close-burst-child";

// The export families a family run loops.
enum class Family { None, Video, PTZ, Audio, Talk, Queries, Playback, Device, Recorder, Sensor, Discovery,
                    AlarmCenter, MessageCenter };

struct Run
{
    bool loop = false;   // open and close on a second thread while main exits
    int players = 250;   // with loop: held by that thread and closed once the end has begun
    bool freeze = false; // SIGSTOP the simulator after the opens
    bool uninit = false; // SDK_UnInit after the closes
    bool ptz = false;    // PTZ controllers in place of live players (not with loop)
    Family family = Family::None; // two threads loop this family, main exits after exitAfterMs
    int exitAfterMs = 0;
};

// What the parent saw: -1 for a value the child never reported.
struct Timings
{
    bool ended = false;  // within the parent's limit
    int status = -1;     // exit status (-1: killed or by a signal)
    int signal = 0;      // the signal that ended it
    long slowestCloseMs = -1;
    long logoutMs = -1;
    long uninitMs = -1;
    long endMs = -1;     // from the child's last report (its exit call) to its end
    long libraryEndMs = -1; // from the exit call to the end of the library's own end (the exit's
                            // handlers registered after the child's start have run)
};

// The child's first exit handler, so its last to run: the library's end is over by then; what
// follows is the process's own end (under the address sanitizer its leak check).
inline void reportLibraryEnded()
{
    static const char line[] = "ended\n";
    [[maybe_unused]] const ssize_t n = ::write(1, line, sizeof line - 1);
}

inline long msBetween(Clock::time_point a, Clock::time_point b)
{
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(b - a).count());
}

// One turn of a family: open, use, close (every result is taken as it comes; once the process's
// end has begun each call answers at once).
inline void familyTurn(Family family, int login, LoginInfo device)
{
    int h = 0;
    switch (family) {
    case Family::None:
        break;
    case Family::Video:
        if (SDK_VideoController_Open(login, 1, 1, 1, &h) == 0 && SDK_VideoController_StartVideo(h) == 0)
            SDK_VideoController_StopVideo(h);
        if (h)
            SDK_VideoController_Close(h);
        break;
    case Family::PTZ:
        if (SDK_PTZController_OpenPTZ(login, 1, &h) == 0)
            SDK_PTZController_Ctrl(h, 2, 1, nullptr);
        if (h)
            SDK_PTZController_ClosePTZ(h);
        break;
    case Family::Audio: {
        unsigned char payload[160] = {};
        RecordFrameInfo frame;
        std::memset(&frame, 0, sizeof frame);
        if (SDK_AudioController_OpenAudio(login, 1, 102, &h) == 0)
            SDK_AudioController_Read(h, &frame);
        if (h && SDK_AudioController_OpenPlayer(h, 1, 102) == 0) {
            std::memset(&frame, 0, sizeof frame);
            frame.FrameTag = 1;
            frame.MediaType = 2;
            frame.Codec = 102;
            frame.Data = payload;
            frame.DataLength = int32_t(sizeof payload);
            SDK_AudioController_Write(h, frame);
            SDK_AudioController_ClosePlayer(h);
        }
        if (h)
            SDK_AudioController_CloseAudio(h);
        break;
    }
    case Family::Talk:
        SDK_RemoteInterPhone_Start(login, 102, 2, &h);
        if (h)
            SDK_RemoteInterPhone_Stop(h);
        break;
    case Family::Queries: {
        QueryConditionInfo condition;
        std::memset(&condition, 0, sizeof condition);
        condition.ChannelId = 1;
        condition.BeginTime.Year = 2026;
        int count = 0;
        RecordTimeSegmentData segment;
        if (SDK_RecordQuery_Open(login, condition, &h, &count) == 0)
            SDK_RecordQuery_Query(h, 0, &segment);
        if (h)
            SDK_RecordQuery_Close(h);
        h = 0;
        LogInfoData log;
        if (SDK_LogInfoQuery_Open(login, condition, &h, &count) == 0)
            SDK_LogInfoQuery_Query(h, 0, &log);
        if (h)
            SDK_LogInfoQuery_Close(h);
        break;
    }
    case Family::Playback: {
        RecordTimeSegmentData segment;
        std::memset(&segment, 0, sizeof segment);
        segment.RecordBeginTime.Year = 2026;
        segment.RecordEndTime.Hour = 23;
        RecordFrameInfo frame;
        std::memset(&frame, 0, sizeof frame);
        if (SDK_RecordDateController_Open(login, 1, segment, &h) == 0)
            SDK_RecordDateController_ReadFrame(h, &frame);
        if (h)
            SDK_RecordDateController_Close(h);
        break;
    }
    case Family::Device: {
        unsigned char reply[64];
        int length = int(sizeof reply);
        if (SDK_DeviceController_Open(login, &h) == 0)
            SDK_DeviceController_GetConfig(h, 1, 33004, reply, int(sizeof reply), &length);
        if (h)
            SDK_DeviceController_Close(h);
        break;
    }
    case Family::Recorder: {
        static thread_local ChannelInfoList channels;
        if (SDK_NVRDeviceController_Open(login, &h) == 0)
            SDK_NVRDeviceController_GetChanenlInfo(h, &channels);
        if (h)
            SDK_NVRDeviceController_Close(h);
        break;
    }
    case Family::Sensor: {
        int value = 0;
        if (SDK_RemoteSensorContrller_Open(login, 1, &h) == 0)
            SDK_RemoteSensorContrller_GetConfig(h, 34, &value);
        if (h)
            SDK_RemoteSensorContrller_Close(h);
        break;
    }
    case Family::Discovery: {
        LoginInfo group;
        std::memset(&group, 0, sizeof group);
        std::strcpy(group.Address, "239.255.71.1");
        group.Port = 31001;
        group.IPProtoVer = 1;
        if (CMS_DeviceDiscovery_Init(&h, &group, nullptr, 0, 1) == 0)
            CMS_DeviceDiscovery_Start(h);
        if (h)
            CMS_DeviceDiscovery_Stop(h);
        break;
    }
    case Family::AlarmCenter:
        if (CMS_Init(&h) == 0 && CMS_AlarmCenter_AddDeviceInfo(h, &device) == 0 && CMS_AlarmCenter_Open(h) == 0)
            CMS_AlarmCenter_Close(h);
        if (h)
            CMS_UnInit(h);
        break;
    case Family::MessageCenter:
        if (SDK_MessageCenter_Init(&h) == 0 && SDK_MessageCenter_AddDevice(h, &device) == 0 &&
            SDK_MessageCenter_Open(h) == 0)
            SDK_MessageCenter_Close(h);
        if (h)
            SDK_MessageCenter_Uninit(h);
        break;
    }
}

// The child: never returns. Reports "closed SLOWEST_MS logout MS" (or "looping"), "uninit MS", then
// "exit" right before exit(0) and "ended" from its last exit handler; exit status 3 when its set-up
// failed.
[[noreturn]] inline void runChild(const Run &run, int port, pid_t simulator)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::atexit(&reportLibraryEnded);
    // The talk's sound devices: ALSA's "null" PCM.
    ::setenv("MORVANE_SOUND_CAPTURE", "null", 1);
    ::setenv("MORVANE_SOUND_PLAYBACK", "null", 1);
    if (SDK_Init() != 0)
        std::_Exit(3);
    LoginInfo info = apitest::loginInfo(port);
    int login = 0;
    if (SDK_Login(&login, &info, 1000) != 0)
        std::_Exit(3);
    if (run.family != Family::None) {
        LoginInfo device = info;
        std::strncpy(device.DeviceId, "DEVSIM-0001", sizeof device.DeviceId - 1);
        for (int t = 0; t < 2; ++t)
            std::thread([family = run.family, login, device] {
                for (;;)
                    familyTurn(family, login, device);
            }).detach();
        std::this_thread::sleep_for(std::chrono::milliseconds(run.exitAfterMs));
        std::printf("looping\nexit\n");
        std::exit(0);
    }
    if (run.loop) {
        // With players, the thread holds them until an Open says the end has begun (-6), then
        // closes them while the exit takes the library's objects down.
        std::vector<int> held(size_t(run.players));
        for (int &p : held)
            if (SDK_RemoteLivePlayer_Open(login, apitest::playerParam(0), &p) != 0)
                std::_Exit(3);
        std::thread([login, held] {
            for (;;) {
                int player = 0;
                const int r = SDK_RemoteLivePlayer_Open(login, apitest::playerParam(0), &player);
                if (r == 0)
                    SDK_RemoteLivePlayer_Close(player);
                else if (r == -6 && !held.empty())
                    break;
            }
            for (int p : held)
                SDK_RemoteLivePlayer_Close(p);
        }).detach();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::printf("looping\nexit\n");
        std::exit(0);
    }
    std::vector<int> players(size_t(run.players));
    for (int &p : players) {
        const int r = run.ptz ? SDK_PTZController_OpenPTZ(login, 1, &p)
                              : SDK_RemoteLivePlayer_Open(login, apitest::playerParam(0), &p);
        if (r != 0)
            std::_Exit(3);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // streams running
    if (run.freeze && (simulator <= 0 || ::kill(simulator, SIGSTOP) != 0)) // never 0 or -1: a group, or all
        std::_Exit(3);
    long slowest = 0;
    for (int p : players) {
        const auto start = Clock::now();
        if (run.ptz)
            SDK_PTZController_ClosePTZ(p);
        else
            SDK_RemoteLivePlayer_Close(p);
        slowest = std::max(slowest, msBetween(start, Clock::now()));
    }
    const auto logoutStart = Clock::now();
    SDK_Logout(login);
    std::printf("closed %ld logout %ld\n", slowest, msBetween(logoutStart, Clock::now()));
    if (run.uninit) {
        const auto start = Clock::now();
        SDK_UnInit();
        std::printf("uninit %ld\n", msBetween(start, Clock::now()));
    }
    std::printf("exit\n");
    std::exit(0);
}

// Starts the child (this program, argv0 /proc/self/exe) and reads its reports; kills it after
// limitMs.
inline Timings runParent(const Run &run, int port, pid_t simulator, int limitMs)
{
    Timings t;
    int out[2];
    if (::pipe(out) != 0)
        return t;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return t;
    if (child == 0) {
        // Under the thread sanitizer: the threads of objects left to the process's end (closes
        // asked once it began) are not joined, by design; every other report still fails the child.
        const char *tsan = std::getenv("TSAN_OPTIONS");
        const std::string options = std::string(tsan ? tsan : "") + " report_thread_leaks=0";
        ::setenv("TSAN_OPTIONS", options.c_str(), 1);
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        const std::string args[] = {run.loop ? "1" : "0", std::to_string(run.players), run.freeze ? "1" : "0",
                                    run.uninit ? "1" : "0", run.ptz ? "1" : "0", std::to_string(int(run.family)),
                                    std::to_string(run.exitAfterMs), std::to_string(port),
                                    std::to_string(simulator)};
        execl("/proc/self/exe", "close-burst-child", kChildSwitch, args[0].c_str(), args[1].c_str(), args[2].c_str(),
              args[3].c_str(), args[4].c_str(), args[5].c_str(), args[6].c_str(), args[7].c_str(), args[8].c_str(),
              static_cast<char *>(nullptr));
        std::_Exit(127);
    }
    ::close(out[1]);
    const auto start = Clock::now();
    Clock::time_point exitAsked{}, libraryEnded{};
    std::string text;
    int status = 0;
    pid_t done = 0;
    while ((done = waitpid(child, &status, WNOHANG)) == 0 && msBetween(start, Clock::now()) < limitMs) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 10) > 0) {
            char buf[256];
            const ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n > 0) {
                text.append(buf, size_t(n));
                if (text.find("exit\n") != std::string::npos && exitAsked == Clock::time_point{})
                    exitAsked = Clock::now();
                if (text.find("ended\n") != std::string::npos && libraryEnded == Clock::time_point{})
                    libraryEnded = Clock::now();
            }
        }
    }
    if (done == 0) {
        ::kill(child, SIGKILL);
        waitpid(child, &status, 0);
    } else {
        const auto ended = Clock::now();
        // What the child wrote just before its end.
        char buf[256];
        for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
            text.append(buf, size_t(n));
        if (text.find("ended\n") != std::string::npos && libraryEnded == Clock::time_point{})
            libraryEnded = ended;
        t.ended = true;
        t.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        t.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        if (exitAsked != Clock::time_point{})
            t.endMs = msBetween(exitAsked, ended);
        if (exitAsked != Clock::time_point{} && libraryEnded != Clock::time_point{})
            t.libraryEndMs = msBetween(exitAsked, libraryEnded);
    }
    ::close(out[0]);
    if (const size_t at = text.find("closed "); at != std::string::npos)
        t.slowestCloseMs = std::atol(text.c_str() + at + 7);
    if (const size_t at = text.find(" logout "); at != std::string::npos)
        t.logoutMs = std::atol(text.c_str() + at + 8);
    if (const size_t at = text.find("uninit "); at != std::string::npos)
        t.uninitMs = std::atol(text.c_str() + at + 7);
    return t;
}

// main's part: true when this process is the child (it then never returns).
inline void runChildIfAsked(int argc, char **argv)
{
    if (argc == 11 && std::strcmp(argv[1], kChildSwitch) == 0) {
        Run run;
        run.loop = std::atoi(argv[2]) != 0;
        run.players = std::atoi(argv[3]);
        run.freeze = std::atoi(argv[4]) != 0;
        run.uninit = std::atoi(argv[5]) != 0;
        run.ptz = std::atoi(argv[6]) != 0;
        run.family = Family(std::atoi(argv[7]));
        run.exitAfterMs = std::atoi(argv[8]);
        runChild(run, std::atoi(argv[9]), pid_t(std::atoi(argv[10])));
    }
}

} // namespace closeburst
