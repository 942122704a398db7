// A fake HCNetSDK (tests only): the names the client binds, every call noted, logins refused
// and live views failed on request, JPEG captures of its colour (red), the live view window
// filled with it. FAKE_OMIT_LOGIN leaves NET_DVR_Login out.
#include "FakeVendor.h"

#include <cstdint>

using fake::Note;
using fake::Str;

namespace {
// NET_DVR_RealPlay reads the caller's memory through this layout, so field order and widths must
// match the caller's. In a 64-bit build the two 32-bit fields fill bytes 0 to 7, the window starts
// at 8 and the pointer at 16.
struct ClientInfo
{
    int32_t lChannel;
    int32_t lLinkMode;
    uint64_t hPlayWnd;
    char *sMultiCastIP;
};
struct JpegPara
{
    uint16_t wPicSize;
    uint16_t wPicQuality;
};
struct Init
{
    // Failure is -1 in this library's login and live view, so 0 can serve as a valid handle. In
    // the dhnetsdk fake 0 means refusal.
    Init() { fake::State().Colour = 0xD03030; fake::State().NextHandle = 0; }
} init;
} // namespace

FAKE_EXPORT int NET_DVR_Init()
{
    Note("NET_DVR_Init");
    return fake::State().Refused("NET_DVR_Init") ? 0 : 1;
}
FAKE_EXPORT int NET_DVR_SetCapturePictureMode(uint32_t mode)
{
    Note("NET_DVR_SetCapturePictureMode " + std::to_string(mode));
    return 1;
}
FAKE_EXPORT int NET_DVR_SetConnectTime(uint32_t wait, uint32_t tries)
{
    Note("NET_DVR_SetConnectTime " + std::to_string(wait) + " " + std::to_string(tries));
    return 1;
}
FAKE_EXPORT int NET_DVR_SetReconnect(uint32_t interval, int32_t enable)
{
    Note("NET_DVR_SetReconnect " + std::to_string(interval) + " " + std::to_string(enable));
    return 1;
}
#ifndef FAKE_OMIT_LOGIN
FAKE_EXPORT int32_t NET_DVR_Login(const char *ip, int32_t port, const char *user, const char *pwd, void *info)
{
    Note("NET_DVR_Login " + Str(ip) + " " + std::to_string(port) + " " + Str(user) + " " + Str(pwd) +
         (info ? "" : " no-info"));
    // A handle is taken only when the login is accepted, so a refused one uses up no number.
    return fake::State().Refused("NET_DVR_Login") ? -1 : fake::State().Handle();
}
#endif
FAKE_EXPORT int NET_DVR_SetDVRConfig(int32_t user, uint32_t cmd, int32_t channel, void *buf, uint32_t size)
{
    const uint32_t *t = static_cast<const uint32_t *>(buf);
    // The null and size tests come first, so no element is read from a missing or wrongly sized
    // block: 24 bytes are six 32-bit values. The last may be 60, which leaves room for a leap
    // second. A block that fails is logged as bad-time, yet the call still returns 1, so a test
    // has to look at the log.
    const bool sane = t && size == 24 && t[0] >= 2000 && t[1] >= 1 && t[1] <= 12 && t[2] >= 1 && t[2] <= 31 &&
                      t[3] < 24 && t[4] < 60 && t[5] < 61;
    Note("NET_DVR_SetDVRConfig " + std::to_string(user) + " " + std::to_string(cmd) + " " + std::to_string(channel) +
         " " + std::to_string(size) + (sane ? " time" : " bad-time"));
    return 1;
}
FAKE_EXPORT int32_t NET_DVR_RealPlay(int32_t user, ClientInfo *info)
{
    Note("NET_DVR_RealPlay " + std::to_string(user) + " " + std::to_string(info->lChannel) + " " +
         std::to_string(info->lLinkMode) + (info->hPlayWnd ? " window" : " no-window") +
         (info->sMultiCastIP ? " multicast" : ""));
    // A refused live view is noted, but the window stays unpainted and no handle is taken.
    if (fake::State().Refused("NET_DVR_RealPlay"))
        return -1;
    fake::FillWindow(info->hPlayWnd);
    return fake::State().Handle();
}
FAKE_EXPORT int NET_DVR_StopRealPlay(int32_t real)
{
    // The handle is noted, not checked, so an unknown or already stopped one also gets 1.
    Note("NET_DVR_StopRealPlay " + std::to_string(real));
    return 1;
}
FAKE_EXPORT int NET_DVR_Logout(int32_t user)
{
    Note("NET_DVR_Logout " + std::to_string(user));
    return 1;
}
FAKE_EXPORT int NET_DVR_CaptureJPEGPicture(int32_t user, int32_t channel, JpegPara *para, const char *file)
{
    Note("NET_DVR_CaptureJPEGPicture " + std::to_string(user) + " " + std::to_string(channel) + " " +
         std::to_string(para->wPicSize) + " " + std::to_string(para->wPicQuality) + " " + Str(file));
    // Refusal comes before the picture is written, so a test finds the noted call but no new file.
    if (fake::State().Refused("NET_DVR_CaptureJPEGPicture"))
        return 0;
    return fake::WritePicture(file, "JPG") ? 1 : 0;
}
FAKE_EXPORT int NET_DVR_CapturePicture(int32_t real, const char *file)
{
    // This capture goes by live view handle and writes a bitmap, while the JPEG one goes by login
    // and channel. It consults no refusal, so it fails only when the file can't be written.
    Note("NET_DVR_CapturePicture " + std::to_string(real) + " " + Str(file));
    return fake::WritePicture(file, "BMP") ? 1 : 0;
}
// Bound and never called by the client: a call is noted so a test can see it did not happen.
FAKE_EXPORT int NET_DVR_SetRealDataCallBack() { Note("NET_DVR_SetRealDataCallBack"); return 0; }
// As with a refused login or live view, -1 tells a caller that it got no handle.
FAKE_EXPORT int NET_DVR_Login_V30() { Note("NET_DVR_Login_V30"); return -1; }
FAKE_EXPORT int NET_DVR_RealPlay_V30() { Note("NET_DVR_RealPlay_V30"); return -1; }
FAKE_EXPORT int NET_DVR_RealPlay_V40() { Note("NET_DVR_RealPlay_V40"); return -1; }
FAKE_EXPORT int NET_DVR_GetLastError() { Note("NET_DVR_GetLastError"); return 0; }
FAKE_EXPORT int NET_DVR_GetDVRConfig() { Note("NET_DVR_GetDVRConfig"); return 0; }
FAKE_EXPORT const char *NET_DVR_GetErrorMsg() { Note("NET_DVR_GetErrorMsg"); return ""; }

// No function here stores a callback, so there is nothing to fire or repeat.
FAKE_EXPORT void FakeVendor_Fire(const char *, int, int) {}
FAKE_EXPORT void FakeVendor_Rate(int) {}
