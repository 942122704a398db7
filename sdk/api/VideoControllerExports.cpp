// The video controller family: the raw frames of one channel through the caller's callbacks.

#include "api/CallbackScope.h"
#include "api/DeferredRelease.h"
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
    SDKHandleManager &manager = SDKHandleManager::getInstance();
    std::shared_ptr<SDKController> login;
    if (const int r = manager.find(loginHandle, HandleKind::Login, login); r != 0)
        return r;
    if (!handle)
        return -4;
    auto entry = std::make_shared<MediaControllerEntry>();
    entry->controller.attachSession(login->sessionId());
    int value = 0;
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
    Borrowed<MediaControllerEntry> entry;
    if (const int r = borrowEntry(handle, entry); r != 0)
        return r;
    std::lock_guard<std::mutex> guard(entry->operationLock);
    return entry->controller.startVideo();
}

int SDK_VideoController_StopVideo(int handle)
{
    Borrowed<MediaControllerEntry> entry;
    if (const int r = borrowEntry(handle, entry); r != 0)
        return r;
    std::lock_guard<std::mutex> guard(entry->operationLock);
    return entry->controller.stopVideo();
}

int SDK_VideoController_Close(int handle)
{
    std::shared_ptr<MediaControllerEntry> entry;
    if (const int r = findEntry(handle, entry); r != 0)
        return r;
    if (!SDKHandleManager::getInstance().removeObject(handle, HandleKind::VideoController))
        return 0; // another thread closed it first
    {
        std::lock_guard<std::mutex> guard(entry->operationLock);
        entry->closed = true;
    }
    if (CallbackScope::active()) {
        // Inside a callback, perhaps on the controller's own thread: no wait here. The thread
        // ends after its current turn and delivers nothing more; its stop, the close and the
        // controller's destruction follow on the release thread.
        entry->controller.thread().requestStop();
        deferRelease([entry] { closeMediaControllerEntry(*entry); });
        return 0;
    }
    closeMediaControllerEntry(*entry);
    return 0;
}

int SDK_VideoController_Ctrl(int handle, int code)
{
    Borrowed<MediaControllerEntry> entry;
    if (const int r = borrowEntry(handle, entry); r != 0)
        return r;
    std::lock_guard<std::mutex> guard(entry->operationLock);
    return entry->controller.control(code);
}

int SDK_VideoController_SetMessageCallback(int handle, AVMessageCallback callback, SDKUserData user)
{
    Borrowed<MediaControllerEntry> entry;
    if (const int r = borrowEntry(handle, entry); r != 0)
        return r;
    entry->listener.setMessageCallback(handle, callback, user);
    entry->controller.setListener(&entry->listener);
    return 0;
}

int SDK_VideoController_SetAVDataCallback(int handle, AVDataCallback callback, SDKUserData user)
{
    Borrowed<MediaControllerEntry> entry;
    if (const int r = borrowEntry(handle, entry); r != 0)
        return r;
    entry->listener.setFrameCallback(handle, callback, user);
    entry->controller.setListener(&entry->listener);
    return 0;
}
