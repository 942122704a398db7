#pragma once
// What a video controller handle holds: the controller, its callback adapter, and the lock that
// orders the exports' operations against the keep-alive thread's re-attachment after a
// re-login (a Close marks the entry closed, and a later re-attachment leaves it alone).

#include "api/CallbackAdapters.h"
#include "services/SDKVideoController.h"

#include <mutex>

struct MediaControllerEntry
{
    std::mutex operationLock;
    bool closed = false;
    AVDataListener listener;
    SDKVideoController controller;
};
