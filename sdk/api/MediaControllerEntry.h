#pragma once
// What a video controller handle holds: the controller, its callback adapter, and the lock that
// orders the exports' operations against the keep-alive thread's re-attachment after a
// re-login (a Close marks the entry closed, and a later re-attachment leaves it alone). The
// lock is never held while the control thread is waited for: that thread's callbacks may call
// the exports that take it.

#include "api/CallbackAdapters.h"
#include "services/SDKVideoController.h"

#include <atomic>
#include <mutex>

struct MediaControllerEntry
{
    std::mutex operationLock;
    std::atomic<bool> closed{false};
    AVDataListener listener;
    SDKVideoController controller;
};

// The end of a closed entry: stops the control thread and drops the listener (neither under the
// lock: a callback holds the thread's listener lock when it calls an export that takes it), then
// closes the data channel.
inline void closeMediaControllerEntry(MediaControllerEntry &entry)
{
    entry.controller.thread().stop();
    entry.controller.setListener(nullptr);
    std::lock_guard<std::mutex> guard(entry.operationLock);
    entry.controller.close();
}
