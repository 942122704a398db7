#pragma once
// The release workers: the part of a close, stop or logout that waits (for an object's threads,
// a decoder pass, or the device's answer to the close commands) runs here, after the export has
// returned. A close never waits for a device that does not answer, and a close called inside a
// callback never waits for the thread it runs on. Up to kReleaseWorkers threads
// "DeferredRelease" run the queue; a worker ends when the queue is empty, so no thread stays
// behind once everything is released. A queued job holds its object, which is destroyed on the
// worker after its own threads ended.

#include <functional>

namespace callmarks {
struct Record;
}

constexpr int kReleaseWorkers = 4;

// Queues a job (run on a release worker, never on the caller's thread while the workers run).
// The caller never waits, however many jobs are queued. session: the internal session the job
// talks on (0 when none), so that a logout after it waits for it and for nothing else.
void deferRelease(std::function<void()> job, int session = 0);
// An Open's part, before it draws its handle: with 256 ends still queued or running it waits
// until the workers caught up, so that what the queue holds stays bounded however fast a host
// opens and closes. Never on a worker, inside a callback or once the process's end began; a Close,
// stop or logout never waits for room.
void waitForReleaseRoom();
// Runs job on a release worker and waits up to boundMs for its result: the result, or late when
// it has not come by then (the job still ends on the worker). With afterEarlier the job starts
// only when every job of the same session queued before it has ended (a logout after the closes
// that still talk on its session; with session 0, after every job queued before it), and it runs
// on a thread of its own (up to 64 at once, then queued), so that the other devices' ends queued
// ahead of it never hold it.
int runBounded(std::function<int()> job, int boundMs, int late, bool afterEarlier = false, int session = 0);
// Stops taking jobs and ends the workers, for the library's unload and the process's end, within
// about 3.5 s whatever the devices do: what is queued may talk to its devices for 1 s, then
// every wait for a device ends at once (Socket::abandonWaits) and the rest is taken down without
// them; the Opens and logins under way (EndGate) are waited for within the same bound. Jobs not
// started by then are left unrun, and a worker held up longer (inside a host's callback) is left
// to the process's end, its job's object with it. A later job is left unrun, on whatever thread
// it is asked (its object stays reachable, never destroyed): the library's objects are taken
// down beside it, and inside a callback its thread may be one the job would stop.
void finishDeferredReleases();
// Sets finishDeferredReleases as an exit hook now (once), so that it runs before the static
// objects made so far go (SDK_Init, after the process-wide objects). The first release sets it
// again, after the objects a login made.
void setEndBeforeExit();
// Waits until every job queued so far has run, at most boundMs; false when some are still
// running then (SDK_UnInit, tests).
bool waitForDeferredReleases(int boundMs);
// Held by every export that opens, uses or ends a handle, for the whole call: admitted unless
// finishDeferredReleases has begun (the process is ending or the library unloading), and the end
// waits for the admitted ones within its bound, so none runs on while the library's objects are
// destroyed. An export not admitted does nothing and answers kEnding (an Open or a use: it makes
// no session the ending would cut) or kEndingClose (a close, stop or logout, left unrun: its
// object stays). Taking it writes only the calling thread's own record.
class EndGate
{
public:
    // "Invalid or incorrect environment."
    static constexpr int kEnding = -6;
    static constexpr int kEndingClose = 0;

    EndGate();
    ~EndGate();
    EndGate(const EndGate &) = delete;
    EndGate &operator=(const EndGate &) = delete;
    bool admitted() const { return m_record != nullptr; }

private:
    callmarks::Record *m_record = nullptr;
};
// How many jobs are queued or running (tests).
int pendingDeferredReleases();
