#pragma once
// The release workers: the part of a close, stop or logout that waits (for an object's threads,
// a decoder pass, or the device's answer to the close commands) runs here, after the export has
// returned. A close never waits for a device that does not answer, and a close called inside a
// callback never waits for the thread it runs on. Up to kReleaseWorkers threads
// "DeferredRelease" run the queue; a worker ends when the queue is empty, so no thread stays
// behind once everything is released. A queued job holds its object, which is destroyed on the
// worker after its own threads ended.

#include <functional>

constexpr int kReleaseWorkers = 4;

// Queues a job (run on a release worker, never on the caller's thread while the workers run).
// With 256 jobs unfinished the caller first waits until the workers caught up.
void deferRelease(std::function<void()> job);
// Runs job on a release worker and waits up to boundMs for its result: the result, or late when
// it has not come by then (the job still ends on the worker). With afterEarlier the job starts
// only when every job queued before it has ended (a logout after the closes that still talk on
// its session).
int runBounded(std::function<int()> job, int boundMs, int late, bool afterEarlier = false);
// Runs what is queued, joins the workers and stops taking jobs; for the library's unload and the
// process's end. A later job runs on the calling thread at once, except inside a callback: the
// callback's own thread may be one the job would stop, so that job is left unrun (the process is
// ending; its object is never destroyed).
void finishDeferredReleases();
// Blocks until every job queued so far has run (SDK_UnInit, tests).
void waitForDeferredReleases();
// How many jobs are queued or running (tests).
int pendingDeferredReleases();
