#pragma once
// The shape of every export that ends a handle: the handle is taken out at once (later calls
// answer -3) and the object's end (its close commands to the device, its threads' stop, its
// destruction) runs on a release worker, after the calls still in flight on it ended. The export
// returns without waiting for the device or for those calls.

#include "api/DeferredRelease.h"
#include "api/SDKHandleManager.h"

#include <memory>
#include <type_traits>
#include <utility>

// The internal session an object's end talks on (0 for an object without one), so that a logout
// of that session runs after it and after nothing of another device's.
template <class T> int releaseSessionOf(T *object)
{
    if constexpr (std::is_void_v<T>) {
        return 0;
    } else if constexpr (requires(T &o, int &id) { o.getSessionId(id); }) {
        int id = 0;
        return object && object->getSessionId(id) ? id : 0;
    } else {
        return 0;
    }
}

// False when another thread ended the handle first (nothing queued).
template <class T, class End> bool closeInBackground(int handle, HandleKind kind, std::shared_ptr<T> object, End end)
{
    if (!SDKHandleManager::getInstance().removeObject(handle, kind, false))
        return false;
    const int session = releaseSessionOf(object.get());
    deferRelease(
        [object = std::move(object), end = std::move(end)]() mutable {
            SDKHandleManager::waitForCalls(object.get());
            end(*object);
        },
        session);
    return true;
}

// For an object that needs nothing but its destruction.
template <class T> bool closeInBackground(int handle, HandleKind kind, std::shared_ptr<T> object)
{
    if (!SDKHandleManager::getInstance().removeObject(handle, kind, false))
        return false;
    const int session = releaseSessionOf(object.get());
    deferRelease(
        [object = std::move(object)]() mutable {
            SDKHandleManager::waitForCalls(object.get());
            object.reset();
        },
        session);
    return true;
}

// How long an end whose result the caller is told waits for the device, and what it answers
// when the device's answer has not come by then ("Receiving data timeout."; the end goes on).
constexpr int kEndBoundMs = 150;
constexpr int kEndNoAnswer = -213;
