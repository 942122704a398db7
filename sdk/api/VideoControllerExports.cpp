// The video controller family: the raw frames of one channel through the caller's callbacks.

#include "api/CloseInBackground.h"
#include "api/LoginRecord.h"
#include "api/MediaControllerEntry.h"
#include "api/Morvane.h"
#include "api/SDKHandleManager.h"

#include <memory>

namespace {
int findEntry(int handle, std::shared_ptr<MediaControllerEntry> &entry)
{
    return SDKHandleManager::getInstance().find(handle, HandleKind::VideoController, entry);
}

// For the length of one call (a Close waits for it).
int borrowEntry(int handle, Borrowed<MediaControllerEntry> &entry)
{
    return SDKHandleManager::getInstance().borrow(handle, HandleKind::VideoController, entry);
}
} // namespace

int SDK_VideoController_Open(int loginHandle, int channel, int stream, int readMode, int *handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<SDKController> login;
    if (const int r = manager.find(loginHandle, HandleKind::Login, login); r != 0)
        return r;
    if (!handle)
        return -4;
    auto entry = std::make_shared<MediaControllerEntry>();
    entry->controller.attachSession(login->sessionId());
    int value = 0;
    waitForReleaseRoom(); // an Open waits while the release queue is full, never a Close
    if (const int r = manager.allocHandle(&value); r != 0)
        return r;
    *handle = value;
    manager.registerObject(value, HandleKind::VideoController, entry);
    std::lock_guard<std::mutex> guard(entry->operationLock);
    entry->controller.setChannelId(channel);
    entry->controller.setStreamId(stream);
    entry->controller.setStreamMode(readMode);
    // The handle stays registered when the open fails; the caller closes it.
    return entry->controller.open();
}

int SDK_VideoController_StartVideo(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Borrowed<MediaControllerEntry> entry;
    if (const int r = borrowEntry(handle, entry); r != 0)
        return r;
    std::lock_guard<std::mutex> guard(entry->operationLock);
    return entry->controller.startVideo();
}

int SDK_VideoController_StopVideo(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    std::shared_ptr<MediaControllerEntry> entry;
    if (const int r = findEntry(handle, entry); r != 0)
        return r;
    // The stop needs the device's answer; it is asked on a release worker, and a device that
    // does not answer in time is told as a time-out while the stop goes on there.
    return runBounded(
        [entry] {
            std::lock_guard<std::mutex> guard(entry->operationLock);
            return entry->closed ? -3 : entry->controller.stopVideo();
        },
        kEndBoundMs, kEndNoAnswer);
}

int SDK_VideoController_Close(int handle)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEndingClose;
    std::shared_ptr<MediaControllerEntry> entry;
    if (const int r = findEntry(handle, entry); r != 0)
        return r;
    // Taken out at once (later calls answer -3); calls still in flight are waited for on the
    // release worker, not here: one may wait for the device, or for this very callback.
    if (!SDKHandleManager::getInstance().removeObject(handle, HandleKind::VideoController, false))
        return 0; // another thread closed it first
    entry->closed = true;
    // No callback starts from now on; one under way on another thread is waited for a bounded
    // time only (the host may hold, around this Close, a lock that its callback wants) and is
    // then the last. The control thread lets go of the listener on the release worker.
    entry->listener.close(kCloseCallbackWaitMs);
    entry->controller.thread().requestStop();
    // Stopping the thread, closing the data channel (what the device is told) and destroying the
    // controller run on a release worker, with the device's time-outs.
    int session = 0;
    entry->controller.getSessionId(session);
    deferRelease(
        [entry] {
            SDKHandleManager::waitForCalls(entry.get());
            closeMediaControllerEntry(*entry);
        },
        session);
    return 0;
}

int SDK_VideoController_Ctrl(int handle, int code)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Borrowed<MediaControllerEntry> entry;
    if (const int r = borrowEntry(handle, entry); r != 0)
        return r;
    std::lock_guard<std::mutex> guard(entry->operationLock);
    return entry->controller.control(code);
}

int SDK_VideoController_SetMessageCallback(int handle, AVMessageCallback callback, SDKUserData user)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Borrowed<MediaControllerEntry> entry;
    if (const int r = borrowEntry(handle, entry); r != 0)
        return r;
    entry->listener.setMessageCallback(handle, callback, user);
    entry->controller.setListener(&entry->listener);
    return 0;
}

int SDK_VideoController_SetAVDataCallback(int handle, AVDataCallback callback, SDKUserData user)
{
    const EndGate gate;
    if (!gate.admitted())
        return EndGate::kEnding;
    Borrowed<MediaControllerEntry> entry;
    if (const int r = borrowEntry(handle, entry); r != 0)
        return r;
    entry->listener.setFrameCallback(handle, callback, user);
    entry->controller.setListener(&entry->listener);
    return 0;
}
