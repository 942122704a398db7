#pragma once
// Marks the calling thread while it runs a caller's callback. An export that would wait for a
// library thread (a Close) asks here: inside a callback it hands the waiting part to the
// deferred releases (DeferredRelease.h) instead of waiting for the very thread it runs on.

class CallbackScope
{
public:
    CallbackScope() { ++depth(); }
    ~CallbackScope() { --depth(); }
    CallbackScope(const CallbackScope &) = delete;
    CallbackScope &operator=(const CallbackScope &) = delete;

    // True while the calling thread is inside a callback the library made.
    static bool active() { return depth() > 0; }

private:
    static int &depth()
    {
        static thread_local int value = 0;
        return value;
    }
};
