// The exports whose families are not built yet: each answers -5 ("Invalid function was
// invoked."), reads none of its arguments and writes through none of its pointers; the ones
// that return nothing do nothing. Each family replaces its own entries here when it is built.

#include "api/Morvane.h"

namespace {
constexpr int kPending = -5;
} // namespace

int SDK_AudioController_OpenAudio(int, int, int, int *)
{
    return kPending;
}

int SDK_AudioController_Read(int, RecordFrameInfo *)
{
    return kPending;
}

int SDK_AudioController_CloseAudio(int)
{
    return kPending;
}

int SDK_AudioController_OpenPlayer(int, int, int)
{
    return kPending;
}

int SDK_AudioController_Write(int, RecordFrameInfo)
{
    return kPending;
}

int SDK_AudioController_ClosePlayer(int)
{
    return kPending;
}

int SDK_RemoteInterPhone_Start(int, int, int, int *)
{
    return kPending;
}

int SDK_RemoteInterPhone_Stop(int)
{
    return kPending;
}
