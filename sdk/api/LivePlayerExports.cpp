// The live player family, answering -5 until the live player is wired in.

#include "api/Morvane.h"

namespace {
constexpr int kPending = -5;
} // namespace

int SDK_RemoteLivePlayer_Open(int, LivePlayerParam, int *)
{
    return kPending;
}

int SDK_RemoteLivePlayer_Play(int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_Pause(int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_GetPlayStatus(int, int *)
{
    return kPending;
}

int SDK_RemoteLivePlayer_Close(int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_PlaySound(int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_StopSound(int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_IsOnSound(int, uint8_t *)
{
    return kPending;
}

int SDK_RemoteLivePlayer_SetVolume(int, int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_GetVolume(int, int *)
{
    return kPending;
}

int SDK_RemoteLivePlayer_SetVideoEffect(int, int, int, int, int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_GetVideoEffect(int, int *, int *, int *, int *)
{
    return kPending;
}

int SDK_RemoteLivePlayer_ZoomInVideo(int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_ZoomOutVideo(int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_ZoomInVideoEx(int, int, int, int, int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_RestoreVideo(int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_Refresh(int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_SetDrawVideoMode(int, int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_SetDrawVideoFlag(int, uint8_t)
{
    return kPending;
}

int SDK_RemoteLivePlayer_SetRealtimeMode(int, int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_SetDrawCallback(int, LivePlayerDrawCallback, SDKUserData)
{
    return kPending;
}

int SDK_RemoteLivePlayer_SetNotifyWindow(int, SDKWindow, unsigned int, int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_GetPictureSize(int, int *, int *)
{
    return kPending;
}

int SDK_RemoteLivePlayer_GetCurrentEncodeType(int, int *)
{
    return kPending;
}

int SDK_RemoteLivePlayer_GetCurrentBitRate(int, int *)
{
    return kPending;
}

int SDK_RemoteLivePlayer_GetCurrentFrameRate(int, int *)
{
    return kPending;
}

int SDK_RemoteLivePlayer_GetCurrentStreamId(int, int *)
{
    return kPending;
}

int SDK_RemoteLivePlayer_MakeKeyFrame(int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_SnapShot(int, const char *, const char *)
{
    return kPending;
}

int SDK_RemoteLivePlayer_SetRecordFile(int, const char *, int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_StartRecord(int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_StopRecord(int)
{
    return kPending;
}

int SDK_RemoteLivePlayer_GetRecordStatus(int, int *)
{
    return kPending;
}
