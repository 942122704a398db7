// A fake device library with the eleven functions the client binds (one left out when
// FAKE_OMIT is set), recording every argument; tests only.
#include "FakeMorvane.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
FakeMorvaneState state;
int plays = 0;
// Each call is also appended to the file FAKE_MORVANE_CALLS names, when set: evidence that
// outlives an unloaded copy of the library.
// Cameras call from their own worker threads: one call at a time, as the state is shared.
std::recursive_mutex callLock;
void note(const std::string &s)
{
    std::lock_guard<std::recursive_mutex> guard(callLock);
    state.Calls.push_back(s);
    if (const char *path = std::getenv("FAKE_MORVANE_CALLS"))
        if (FILE *f = std::fopen(path, "a")) {
            std::fprintf(f, "%s\n", s.c_str());
            std::fclose(f);
        }
}
} // namespace

extern "C" {
MORVANE_VISIBLE FakeMorvaneState *FakeMorvane_State()
{
    return &state;
}

int SDK_Init(void)
{
    std::lock_guard<std::recursive_mutex> guard(callLock);
    ++state.InitCount;
    note("Init");
    return 0;
}

int SDK_UnInit(void)
{
    std::lock_guard<std::recursive_mutex> guard(callLock);
    note("UnInit");
    return 0;
}

int SDK_Login(int *handle, LoginInfo *info, int timeout)
{
    std::lock_guard<std::recursive_mutex> guard(callLock);
    note("Login");
    state.LastLogin = *info;
    state.LastTimeout = timeout;
    if (state.LoginResult != 0)
        return state.LoginResult;
    *handle = state.LoginHandle;
    return 0;
}

#ifndef FAKE_OMIT_LOGOUT
int SDK_Logout(int handle)
{
    std::lock_guard<std::recursive_mutex> guard(callLock);
    note("Logout " + std::to_string(handle));
    return 0;
}
#endif

int SDK_RemoteLivePlayer_Open(int loginHandle, LivePlayerParam param, int *handle)
{
    std::lock_guard<std::recursive_mutex> guard(callLock);
    note("Open " + std::to_string(loginHandle));
    state.LastOpenLogin = loginHandle;
    state.LastParam = param;
    plays = 0;
    if (state.OpenResult != 0)
        return state.OpenResult;
    *handle = state.OpenHandle;
    return 0;
}

int SDK_RemoteLivePlayer_Play(int handle)
{
    std::lock_guard<std::recursive_mutex> guard(callLock);
    note("Play " + std::to_string(handle));
    const int n = plays++;
    if (n > 0 && !state.LaterPlays.empty()) {
        const int answer = state.LaterPlays.front();
        state.LaterPlays.erase(state.LaterPlays.begin());
        return answer;
    }
    return state.PlayResult;
}

int SDK_RemoteLivePlayer_Close(int handle)
{
    std::lock_guard<std::recursive_mutex> guard(callLock);
    note("Close " + std::to_string(handle));
    return 0;
}

int SDK_VideoController_StartVideo(int handle)
{
    std::lock_guard<std::recursive_mutex> guard(callLock);
    note("StartVideo " + std::to_string(handle));
    return -4;
}

int SDK_VideoController_StopVideo(int handle)
{
    std::lock_guard<std::recursive_mutex> guard(callLock);
    note("StopVideo " + std::to_string(handle));
    return -4;
}

int SDK_VideoController_Close(int handle)
{
    std::lock_guard<std::recursive_mutex> guard(callLock);
    note("ControllerClose " + std::to_string(handle));
    return -4;
}

int SDK_RemoteLivePlayer_SnapShot(int handle, const char *fileName, const char *format)
{
    std::lock_guard<std::recursive_mutex> guard(callLock);
    note("SnapShot " + std::to_string(handle));
    state.LastSnapHandle = handle;
    state.LastSnapName = fileName;
    state.LastSnapFormat = format;
    if (state.SnapResult == 0 && state.SnapWrites) {
        if (FILE *f = std::fopen(fileName, "wb")) {
            if (FILE *from = state.SnapFrom.empty() ? nullptr : std::fopen(state.SnapFrom.c_str(), "rb")) {
                char buf[4096];
                size_t n;
                while ((n = std::fread(buf, 1, sizeof buf, from)) > 0)
                    std::fwrite(buf, 1, n, f);
                std::fclose(from);
            } else {
                std::fputs("fake", f);
            }
            std::fclose(f);
        }
    }
    return state.SnapResult;
}
}
