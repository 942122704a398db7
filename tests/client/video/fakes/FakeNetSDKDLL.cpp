// A fake NetSDKDLL of the ONVIF family (tests only): the names the client binds, every call
// noted, refusals on request, and the library's own thread running the status and data
// callbacks on demand (or status 4 after each login, or frames at a rate). Data of type 2 is a
// stream parameter message of the library's layout. FAKE_OMIT_LOGIN leaves IP_NET_DVR_Login out.
#include "FakeVendor.h"

#include <cstdint>
#include <cstring>

using fake::Note;
using fake::Str;

namespace {
using Status = int (*)(int32_t, int32_t, char *, void *);
struct ExtData
{
    int32_t bIsKey;
    int32_t Reserved;
    int64_t timestamp;
    void *pUserData;
};
using RealData = int (*)(int32_t, uint32_t, unsigned char *, uint32_t, ExtData *);
Status statusCallBack = nullptr; // under the state's lock
void *statusUser = nullptr;
std::map<int, RealData> streams; // under the state's lock
unsigned char frame[4096];
struct Init
{
    // The worker is made first, so that it is still there when this stops it at unload.
    Init()
    {
        fake::Thread();
        fake::State().Colour = 0x3050D0;
        fake::State().NextHandle = 100;
    }
    ~Init() { fake::Thread().Stop(); }
} init;

void SendStatus(int login, int code)
{
    Status cb;
    void *user;
    {
        std::lock_guard<std::mutex> g(fake::State().Lock);
        cb = statusCallBack;
        user = statusUser;
    }
    if (cb)
        cb(login, code, nullptr, user);
}

RealData StreamCallBack(int stream)
{
    std::lock_guard<std::mutex> g(fake::State().Lock);
    auto it = streams.find(stream);
    return it == streams.end() ? nullptr : it->second;
}

// A parameter message of ASize bytes: counts at 32 and 34, blocks at 36 and 572 (width 352 and
// 704, height 288 and 576).
void SendParams(int stream, int mask, uint32_t size)
{
    RealData cb = StreamCallBack(stream);
    if (!cb)
        return;
    std::vector<unsigned char> m(size > 0 ? size : 1108, 0);
    auto put16 = [&](size_t at, int16_t v) { if (at + 2 <= m.size()) std::memcpy(&m[at], &v, 2); };
    auto put32 = [&](size_t at, int32_t v) { if (at + 4 <= m.size()) std::memcpy(&m[at], &v, 4); };
    put16(32, (mask & 1) ? 1 : 0);
    put16(34, (mask & 2) ? 1 : 0);
    if (m.size() >= 36 + 4)
        std::memcpy(&m[36], "H264", 4);
    put32(36 + 256, 352);
    put32(36 + 260, 288);
    put32(572 + 256, 704);
    put32(572 + 260, 576);
    cb(stream, 2, m.data(), uint32_t(size), nullptr);
}

void SendFrame(int stream, bool withExt)
{
    if (RealData cb = StreamCallBack(stream)) {
        ExtData ext{1, 7, 0, nullptr};
        cb(stream, 0, frame, sizeof frame, withExt ? &ext : nullptr);
    }
}
} // namespace

FAKE_EXPORT int IP_NET_DVR_Init()
{
    Note("IP_NET_DVR_Init");
    return fake::State().Refused("IP_NET_DVR_Init") ? -1 : 0;
}
FAKE_EXPORT int IP_NET_DVR_SetStatusEventCallBack(Status cb, void *user)
{
    Note(std::string("IP_NET_DVR_SetStatusEventCallBack") + (cb ? " callback" : " none") + (user ? " user" : " 0"));
    if (fake::State().Refused("IP_NET_DVR_SetStatusEventCallBack"))
        return -1;
    std::lock_guard<std::mutex> g(fake::State().Lock);
    statusCallBack = cb;
    statusUser = user;
    return 0;
}
#ifndef FAKE_OMIT_LOGIN
FAKE_EXPORT int32_t IP_NET_DVR_Login(const char *ip, uint16_t port, const char *user, const char *pwd, void *reserved)
{
    Note("IP_NET_DVR_Login " + Str(ip) + " " + std::to_string(port) + " " + Str(user) + " " + Str(pwd) +
         (reserved ? " reserved" : " 0"));
    if (fake::State().Refused("IP_NET_DVR_Login"))
        return 0;
    const int login = fake::State().Handle();
    bool autoStatus, inLogin;
    {
        std::lock_guard<std::mutex> g(fake::State().Lock);
        autoStatus = fake::State().AutoStatus;
        inLogin = fake::State().StatusInLogin;
    }
    if (inLogin)
        fake::Thread().Run([login] { SendStatus(login, 4); }, true);
    if (autoStatus)
        fake::Thread().Run([login] { SendStatus(login, 4); }, false);
    return login;
}
#endif
FAKE_EXPORT int32_t IP_NET_DVR_RealPlayEx(const char *ip, const char *user, const char *pwd, RealData cb,
                                          const int32_t *record, void *userData)
{
    Note("IP_NET_DVR_RealPlayEx " + Str(ip) + " " + Str(user) + " " + Str(pwd) + (cb ? " callback " : " none ") +
         std::to_string(record[0]) + " " + std::to_string(record[1]) + " " + std::to_string(record[2]) + " " +
         std::to_string(record[3]) + (userData ? " user" : " 0"));
    if (fake::State().Refused("IP_NET_DVR_RealPlayEx"))
        return 0;
    const int stream = fake::State().Handle();
    std::lock_guard<std::mutex> g(fake::State().Lock);
    streams[stream] = cb;
    return stream;
}
FAKE_EXPORT int IP_NET_DVR_StopRealPlay(int32_t stream)
{
    Note("IP_NET_DVR_StopRealPlay " + std::to_string(stream));
    std::lock_guard<std::mutex> g(fake::State().Lock);
    streams.erase(stream);
    return 0;
}
FAKE_EXPORT int IP_NET_DVR_StopAllRealPlay()
{
    Note("IP_NET_DVR_StopAllRealPlay");
    std::lock_guard<std::mutex> g(fake::State().Lock);
    streams.clear();
    return 0;
}
FAKE_EXPORT int IP_NET_DVR_Cleanup()
{
    Note("IP_NET_DVR_Cleanup");
    fake::Thread().Stop();
    return 0;
}
FAKE_EXPORT int IP_NET_DVR_StartRecord(int32_t stream, const char16_t *file, int32_t seconds, int32_t wait)
{
    std::string name;
    for (const char16_t *p = file; p && *p; ++p)
        name += *p < 0x80 ? char(*p) : '?';
    Note("IP_NET_DVR_StartRecord " + std::to_string(stream) + " " + name + " " + std::to_string(seconds) + " " +
         std::to_string(wait));
    return 0;
}
FAKE_EXPORT int IP_NET_DVR_StopRecord(int32_t stream)
{
    Note("IP_NET_DVR_StopRecord " + std::to_string(stream));
    return 0;
}
FAKE_EXPORT int IP_NET_DVR_SetRealDataCallBack() { Note("IP_NET_DVR_SetRealDataCallBack"); return 0; }
FAKE_EXPORT int IP_NET_DVR_LoadVendorId() { Note("IP_NET_DVR_LoadVendorId"); return 0; }

// On the library's thread, returning once it ran: "status" login code; "params" stream mask
// (bit 0 first, bit 1 second; full 1108 bytes); "short" stream size (both counts set, ASize
// bytes); "frame" stream; "frame-noext" stream; "other" stream (data type 5).
FAKE_EXPORT void FakeVendor_Fire(const char *what, int a, int b)
{
    const std::string w = what;
    fake::Thread().Run(
        [w, a, b] {
            if (w == "status")
                SendStatus(a, b);
            else if (w == "params")
                SendParams(a, b, 1108);
            else if (w == "short")
                SendParams(a, 3, uint32_t(b));
            else if (w == "frame")
                SendFrame(a, true);
            else if (w == "frame-noext")
                SendFrame(a, false);
            else if (w == "other") {
                if (RealData cb = StreamCallBack(a))
                    cb(a, 5, frame, sizeof frame, nullptr);
            }
        },
        true);
}
// Frames for every open stream, APerSecond times a second (0 stops).
FAKE_EXPORT void FakeVendor_Rate(int perSecond)
{
    fake::Thread().Every(perSecond, [] {
        std::vector<int> ids;
        {
            std::lock_guard<std::mutex> g(fake::State().Lock);
            for (auto &s : streams)
                ids.push_back(s.first);
        }
        for (int s : ids)
            SendFrame(s, true);
    });
}
