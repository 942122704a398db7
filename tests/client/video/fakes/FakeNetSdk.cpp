// A fake NetSdk of the Partizan family (tests only): the names the client binds, every call
// noted, refusals on request, JPEG captures of its colour (yellow), and the library's own
// thread running the data callback on demand or at a rate. FAKE_OMIT_LOGIN leaves
// H264_DVR_Login out.
#include "FakeVendor.h"

#include <cstdint>

using fake::Note;
using fake::Str;

namespace {
using RealData = int (*)(int32_t, int32_t, unsigned char *, int32_t, int32_t);
std::map<int, std::pair<RealData, int32_t>> streams; // under the state's lock
unsigned char frame[4096];
struct Init
{
    // The worker is made first, so that it is still there when this stops it at unload.
    Init() { fake::Thread(); fake::State().Colour = 0xE0C020; }
    ~Init() { fake::Thread().Stop(); }
} init;

void SendData(int real)
{
    RealData cb = nullptr;
    int32_t user = 0;
    {
        std::lock_guard<std::mutex> g(fake::State().Lock);
        auto it = streams.find(real);
        if (it == streams.end())
            return;
        cb = it->second.first;
        user = it->second.second;
    }
    cb(real, 0, frame, int32_t(sizeof frame), user);
}
} // namespace

FAKE_EXPORT int H264_DVR_Init(int32_t a, int32_t b)
{
    Note("H264_DVR_Init " + std::to_string(a) + " " + std::to_string(b));
    return fake::State().Refused("H264_DVR_Init") ? 0 : 1;
}
FAKE_EXPORT int H264_DVR_SetConnectTime(int32_t wait, int32_t tries)
{
    Note("H264_DVR_SetConnectTime " + std::to_string(wait) + " " + std::to_string(tries));
    return 1;
}
#ifndef FAKE_OMIT_LOGIN
FAKE_EXPORT int32_t H264_DVR_Login(const char *ip, uint16_t port, const char *user, const char *pwd, void *info,
                                   int32_t *error, int32_t kind)
{
    Note("H264_DVR_Login " + Str(ip) + " " + std::to_string(port) + " " + Str(user) + " " + Str(pwd) + " " +
         std::to_string(kind) + (info && error ? "" : " no-buffers"));
    return fake::State().Refused("H264_DVR_Login") ? 0 : fake::State().Handle();
}
#endif
FAKE_EXPORT int H264_DVR_Logout(int32_t login)
{
    Note("H264_DVR_Logout " + std::to_string(login));
    return 1;
}
FAKE_EXPORT int32_t H264_DVR_RealPlay(int32_t login, const unsigned char *record)
{
    bool zeros = record != nullptr;
    for (int i = 0; zeros && i < 20; ++i)
        zeros = record[i] == 0;
    Note("H264_DVR_RealPlay " + std::to_string(login) + (zeros ? " zeros" : " not-zero"));
    return fake::State().Refused("H264_DVR_RealPlay") ? 0 : fake::State().Handle();
}
FAKE_EXPORT int H264_DVR_SetRealDataCallBack(int32_t real, RealData cb, int32_t user)
{
    Note("H264_DVR_SetRealDataCallBack " + std::to_string(real) + (cb ? " callback " : " none ") +
         std::to_string(user));
    if (fake::State().Refused("H264_DVR_SetRealDataCallBack"))
        return 0;
    std::lock_guard<std::mutex> g(fake::State().Lock);
    streams[real] = {cb, user};
    return 1;
}
FAKE_EXPORT int H264_DVR_DelRealDataCallBack(int32_t real, RealData cb, int32_t user)
{
    Note("H264_DVR_DelRealDataCallBack " + std::to_string(real) + (cb ? " callback " : " none ") +
         std::to_string(user));
    std::lock_guard<std::mutex> g(fake::State().Lock);
    streams.erase(real);
    return 1;
}
FAKE_EXPORT int H264_DVR_StopRealPlay(int32_t real, uint64_t window)
{
    Note("H264_DVR_StopRealPlay " + std::to_string(real) + (window ? " window" : " no-window"));
    return 1;
}
FAKE_EXPORT int H264_DVR_CatchPic(int32_t login, int32_t channel, const char *file, int32_t kind)
{
    Note("H264_DVR_CatchPic " + std::to_string(login) + " " + std::to_string(channel) + " " + Str(file) + " " +
         std::to_string(kind));
    if (fake::State().Refused("H264_DVR_CatchPic"))
        return 0;
    return fake::WritePicture(file, "JPG") ? 1 : 0;
}
FAKE_EXPORT int H264_DVR_Cleanup() { Note("H264_DVR_Cleanup"); return 1; }
FAKE_EXPORT int H264_DVR_LocalCatchPic() { Note("H264_DVR_LocalCatchPic"); return 0; }
FAKE_EXPORT int H264_DVR_CatchPicUI() { Note("H264_DVR_CatchPicUI"); return 0; }

// "data" real: one data callback on the library's thread; returns once it ran.
FAKE_EXPORT void FakeVendor_Fire(const char *what, int a, int)
{
    const std::string w = what;
    fake::Thread().Run([w, a] { if (w == "data") SendData(a); }, true);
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
            SendData(r);
    });
}
