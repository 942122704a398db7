// The frame of the exported interface: start-up, shut-down, version and error texts.

#include "api/CallbackScope.h"
#include "api/DeferredRelease.h"
#include "api/Morvane.h"
#include "api/SDKHandleManager.h"
#include "base/ErrorInfo.h"
#include "media/StreamRepackagers.h"
#include "protocol/DeviceSessionManager.h"
#include "protocol/TransferFactoryMap.h"

#include <algorithm>
#include <cstring>
#include <string>

int SDK_Init(void)
{
    TransferFactoryMap::getInstance();
    DeviceSessionManager::getInstance();
    registerTCPTransferFactory();
    installStreamRepackagers(); // video controller stream modes 2 and 4
    SDKHandleManager::getInstance();
    // The process's end (the wait for the calls under way) runs before these objects go, also
    // when the process ends before its first close.
    setEndBeforeExit();
    return 0;
}

namespace {
constexpr int kUnInitWaitMs = 1500;
}

int SDK_UnInit(void)
{
    // Logins, handles and threads stay; what closes, stops and logouts left to the release
    // workers gets up to 1.5 s to finish. A device that does not answer may hold some of it
    // longer: that goes on in the background and is cut short at the process's end. Inside a
    // callback the wait could be for this very thread: nothing is waited for there.
    if (!CallbackScope::active())
        waitForDeferredReleases(kUnInitWaitMs);
    return 0;
}

int *SDK_GetVersion(int *version)
{
    if (version)
        *version = 0x00020007;
    return version;
}

void SDK_FormatMessage(int code, char *buffer, unsigned int size)
{
    if (!buffer || size == 0)
        return;
    const std::string text = getErrorText(code);
    std::memset(buffer, 0, size);
    std::memcpy(buffer, text.data(), std::min<size_t>(text.size(), size - 1));
}
