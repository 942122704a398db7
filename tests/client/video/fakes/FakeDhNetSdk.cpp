// A fake dhnetsdk (tests only): the names the client binds, every call noted, refusals on
// request, bitmap captures of its colour (green), the live view window filled with it, and the
// library's own thread running the disconnect and data callbacks on demand or at a rate.
// FAKE_OMIT_LOGIN leaves CLIENT_Login out.
#include "FakeVendor.h"

#include <cstdint>

using fake::Note;
using fake::Str;

namespace {
using DisConnect = void (*)(int32_t, char *, int32_t, void *);
using RealData = void (*)(int32_t, uint32_t, unsigned char *, uint32_t, void *);
DisConnect disconnectCallBack = nullptr;
std::map<int, std::pair<RealData, void *>> streams; // under the state's lock
unsigned char frame[4096];
struct Init
{
    // The worker is made first, so that it is still there when this stops it at unload.
    Init() { fake::Thread(); fake::State().Colour = 0x30B040; }
    ~Init() { fake::Thread().Stop(); }
} init;

void SendData(int real, uint32_t type)
{
    RealData cb = nullptr;
    void *user = nullptr;
    {
        std::lock_guard<std::mutex> g(fake::State().Lock);
        auto it = streams.find(real);
        if (it == streams.end())
            return;
        cb = it->second.first;
        user = it->second.second;
    }
    cb(real, type, frame, sizeof frame, user);
}
} // namespace

FAKE_EXPORT int CLIENT_Init(DisConnect cb, void *user)
{
    Note(std::string("CLIENT_Init") + (cb ? " callback" : " none") + (user ? " user" : " 0"));
    disconnectCallBack = cb;
    return fake::State().Refused("CLIENT_Init") ? 0 : 1;
}
FAKE_EXPORT void CLIENT_SetConnectTime(int32_t wait, int32_t tries)
{
    Note("CLIENT_SetConnectTime " + std::to_string(wait) + " " + std::to_string(tries));
}
FAKE_EXPORT void CLIENT_SetAutoReconnect(DisConnect cb, void *user)
{
    Note(std::string("CLIENT_SetAutoReconnect") + (cb ? " callback" : " none") + (user ? " user" : " 0"));
}
#ifndef FAKE_OMIT_LOGIN
FAKE_EXPORT int32_t CLIENT_Login(const char *ip, uint16_t port, const char *user, const char *pwd, void *di,
                                 int32_t *error)
{
    Note("CLIENT_Login " + Str(ip) + " " + std::to_string(port) + " " + Str(user) + " " + Str(pwd) +
         (di && error ? "" : " no-buffers"));
    return fake::State().Refused("CLIENT_Login") ? 0 : fake::State().Handle();
}
#endif
FAKE_EXPORT int CLIENT_SetupDeviceTime(int32_t login, const uint32_t *t)
{
    const bool sane = t && t[0] >= 2000 && t[1] >= 1 && t[1] <= 12 && t[3] < 24;
    Note("CLIENT_SetupDeviceTime " + std::to_string(login) + (sane ? " time" : " bad-time"));
    return 1;
}
FAKE_EXPORT int32_t CLIENT_RealPlay(int32_t login, int32_t channel, uint64_t window)
{
    Note("CLIENT_RealPlay " + std::to_string(login) + " " + std::to_string(channel) +
         (window ? " window" : " no-window"));
    if (fake::State().Refused("CLIENT_RealPlay"))
        return 0;
    fake::FillWindow(window);
    return fake::State().Handle();
}
FAKE_EXPORT int CLIENT_SetRealDataCallBack(int32_t real, RealData cb, void *user)
{
    Note("CLIENT_SetRealDataCallBack " + std::to_string(real) + (cb ? " callback" : " none") +
         (user ? " user" : " 0"));
    std::lock_guard<std::mutex> g(fake::State().Lock);
    streams[real] = {cb, user};
    return 1;
}
FAKE_EXPORT int CLIENT_StopRealPlay(int32_t real)
{
    Note("CLIENT_StopRealPlay " + std::to_string(real));
    std::lock_guard<std::mutex> g(fake::State().Lock);
    streams.erase(real);
    return 1;
}
FAKE_EXPORT int CLIENT_Logout(int32_t login)
{
    Note("CLIENT_Logout " + std::to_string(login));
    return 1;
}
FAKE_EXPORT int CLIENT_CapturePicture(int32_t real, const char *file)
{
    Note("CLIENT_CapturePicture " + std::to_string(real) + " " + Str(file));
    if (fake::State().Refused("CLIENT_CapturePicture"))
        return 0;
    return fake::WritePicture(file, "BMP") ? 1 : 0;
}
FAKE_EXPORT int CLIENT_SaveRealData(int32_t real, const char *file)
{
    Note("CLIENT_SaveRealData " + std::to_string(real) + " " + Str(file));
    if (FILE *f = std::fopen(file, "wb")) {
        std::fwrite(frame, 1, 188, f);
        std::fclose(f);
        return 1;
    }
    return 0;
}
FAKE_EXPORT int CLIENT_StopSaveRealData(int32_t real)
{
    Note("CLIENT_StopSaveRealData " + std::to_string(real));
    return 1;
}
FAKE_EXPORT int CLIENT_Cleanup() { Note("CLIENT_Cleanup"); return 1; }

// "data" real type: one data callback; "disconnect" login: the disconnect callback. Both on the
// library's thread; returns once it ran.
FAKE_EXPORT void FakeVendor_Fire(const char *what, int a, int b)
{
    const std::string w = what;
    fake::Thread().Run(
        [w, a, b] {
            if (w == "data")
                SendData(a, uint32_t(b));
            else if (w == "disconnect" && disconnectCallBack)
                disconnectCallBack(a, const_cast<char *>("127.0.0.1"), 37777, nullptr);
        },
        true);
}
// Data callbacks for every open live view, APerSecond times a second (0 stops).
FAKE_EXPORT void FakeVendor_Rate(int perSecond)
{
    fake::Thread().Every(perSecond, [] {
        std::vector<int> reals;
        {
            std::lock_guard<std::mutex> g(fake::State().Lock);
            for (auto &s : streams)
                reals.push_back(s.first);
        }
        for (int r : reals)
            SendData(r, 0);
    });
}
