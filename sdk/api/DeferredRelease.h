#pragma once
// Releases a callback asked for: a Close called inside a callback cannot wait for the thread it
// runs on, so the export takes the handle out at once and queues the waiting part here. One
// thread "DeferredRelease", started on first use, runs the queue in order; the queued job holds
// the object, which is destroyed on that thread after its own threads ended.

#include <functional>

// Queues a job (run on the release thread, never on the caller's).
void deferRelease(std::function<void()> job);
// Runs what is queued and ends the thread; for the library's unload and the process's end.
// Later jobs run on the calling thread at once.
void finishDeferredReleases();
// Blocks until every job queued so far has run (tests).
void waitForDeferredReleases();
