// The release workers of the closes, stops and logouts (see DeferredRelease.h).
#include "api/DeferredRelease.h"

#include "api/CallMarks.h"
#include "api/CallbackScope.h"
#include "base/CallCatching.h"
#include "base/DebugPrint.h"
#include "base/Singlton.h"
#include "base/Socket.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <map>
#include <thread>
#include <vector>

namespace {
// At the process's end: how long queued ends may still talk to their devices, and then how long
// their taking down (no device waits any more) may take.
constexpr int kFarewellMs = 1000;
constexpr int kTakeDownMs = 2500;

// The sequence of the job the calling worker runs (0 elsewhere).
thread_local uint64_t current = 0;
// How many EndGates this thread holds (the end does not wait for its own thread's calls).
thread_local int gatesHere = 0;

struct Worker
{
    std::thread thread;
    bool ended = false;
};

// Runs one step of a job; what it raises (a full pointer table, the device's bytes) fails that
// job only: the worker goes on with the next. The log says so once.
template <class F> void runCatching(F &&step)
{
    std::string failure;
    if (callCatching(step, failure))
        return;
    static std::atomic<bool> told{false};
    if (!told.exchange(true))
        writeDiagnostic(("DeferredRelease: a release failed and was left (" + failure + ")\n").c_str());
}

struct ReleaseQueue
{
    std::mutex lock;
    std::condition_variable idle;
    std::deque<std::pair<uint64_t, std::function<void()>>> jobs;
    // Queued or running, by their order of queueing: the session each talks on (0: none named).
    std::map<uint64_t, int> unfinished;
    uint64_t nextSequence = 1;
    std::list<Worker> workers;
    int running = 0;   // workers inside loop() or runOwn()
    int busy = 0;      // jobs being run
    int ownThreads = 0; // jobs on threads of their own (runOwn)
    bool finished = false;
    bool abandoned = false; // the end's bound passed: no job is started or destroyed any more
    // Set with finished: an EndGate reads it without the lock (the exports' calls share no
    // line), and counts its call in its thread's own record (callmarks::Record::calls).
    std::atomic<bool> ending{false};
    bool exitHookSet = false;
    // Jobs left unrun at the process's end (see runUnqueued): kept here, so their objects stay
    // reachable rather than lost.
    std::vector<std::function<void()>> leftUnrun;

    void loop(Worker *self)
    {
        pthread_setname_np(pthread_self(), "DeferredRelease");
        std::unique_lock<std::mutex> guard(lock);
        while (!jobs.empty()) {
            const uint64_t sequence = jobs.front().first;
            std::function<void()> job = std::move(jobs.front().second);
            jobs.pop_front();
            ++busy;
            guard.unlock();
            current = sequence;
            runCatching(job);
            guard.lock();
            if (abandoned) {
                // Ended after the end's bound, while the exit takes the library's objects down:
                // its object stays.
                leftUnrun.push_back(std::move(job));
            } else {
                guard.unlock();
                runCatching([&job] { job = nullptr; }); // the object goes here, outside the lock
                guard.lock();
            }
            --busy;
            unfinished.erase(sequence);
            idle.notify_all();
        }
        // Queue empty: this worker ends; the next job starts a new one.
        self->ended = true;
        --running;
        idle.notify_all();
    }

    // One job on a thread of its own, beside the workers: it never waits for the queue ahead.
    void runOwn(Worker *self, uint64_t sequence, std::function<void()> job)
    {
        pthread_setname_np(pthread_self(), "DeferredRelease");
        current = sequence;
        runCatching(job);
        std::unique_lock<std::mutex> guard(lock);
        if (abandoned) {
            leftUnrun.push_back(std::move(job));
        } else {
            guard.unlock();
            runCatching([&job] { job = nullptr; });
            guard.lock();
        }
        --busy;
        --ownThreads;
        unfinished.erase(sequence);
        self->ended = true;
        --running;
        idle.notify_all();
    }

    // Joins the workers that ended (under lock; their threads have left loop()).
    void reapEnded(std::unique_lock<std::mutex> &guard)
    {
        std::list<Worker> ended;
        for (auto it = workers.begin(); it != workers.end();) {
            auto next = std::next(it);
            if (it->ended)
                ended.splice(ended.end(), workers, it);
            it = next;
        }
        if (ended.empty())
            return;
        guard.unlock();
        for (Worker &w : ended)
            if (w.thread.joinable())
                w.thread.join();
        guard.lock();
    }
};

ReleaseQueue &queue()
{
    // Never destroyed: a release may be asked while static objects go away.
    static ReleaseQueue *made = new ReleaseQueue;
    return *made;
}

void setExitHook(ReleaseQueue &q)
{
    if (!q.exitHookSet) {
        // Set at the first release, after the library's own static objects of a login were
        // made: at the process's end it runs before they go, so no worker outlives them.
        std::atexit(&finishDeferredReleases);
        // And again before the singletons go when their registry is made later (the decoder
        // pool at the first play).
        setWorkBeforeSingltonsGo(&finishDeferredReleases);
        q.exitHookSet = true;
    }
}

// Queues under the lock; false when no worker can take it (finished, or no thread starts).
bool enqueue(ReleaseQueue &q, std::function<void()> &job, int session)
{
    std::unique_lock<std::mutex> guard(q.lock);
    if (q.finished)
        return false;
    q.reapEnded(guard);
    if (q.finished)
        return false;
    setExitHook(q);
    const uint64_t sequence = q.nextSequence++;
    q.unfinished.emplace(sequence, session);
    q.jobs.emplace_back(sequence, std::move(job));
    const int waiting = int(q.jobs.size());
    if (q.running < kReleaseWorkers && q.running - q.busy < waiting) {
        q.workers.emplace_back();
        Worker *w = &q.workers.back();
        try {
            w->thread = std::thread([&q, w] { q.loop(w); });
            ++q.running;
        } catch (const std::system_error &) {
            q.workers.pop_back();
            if (q.running == 0) {
                job = std::move(q.jobs.back().second);
                q.jobs.pop_back();
                q.unfinished.erase(sequence);
                return false;
            }
        }
    }
    return true;
}

// How many jobs may run on threads of their own at once; past it they queue like the others.
constexpr int kMaxOwnThreads = 64;

// Starts job on a thread of its own (a logout: it waits for the ends of its own session only, not
// for the other devices' ends queued ahead of it). False when it could not (the end began, or too
// many run so): the caller queues it then; job is left as it was.
bool startOwn(ReleaseQueue &q, std::function<void()> &job, int session)
{
    std::unique_lock<std::mutex> guard(q.lock);
    if (q.finished)
        return false;
    q.reapEnded(guard);
    if (q.finished || q.ownThreads >= kMaxOwnThreads)
        return false;
    setExitHook(q);
    const uint64_t sequence = q.nextSequence++;
    auto held = std::make_shared<std::function<void()>>(std::move(job));
    q.workers.emplace_back();
    Worker *w = &q.workers.back();
    try {
        w->thread = std::thread([&q, w, sequence, held] { q.runOwn(w, sequence, std::move(*held)); });
    } catch (const std::system_error &) {
        q.workers.pop_back();
        job = std::move(*held);
        return false;
    }
    q.unfinished.emplace(sequence, session);
    ++q.running;
    ++q.busy;
    ++q.ownThreads;
    return true;
}

// On a worker: blocks until every job of the session queued before the running one has ended
// (session 0: every job queued before it). Those were taken from the queue before it, so they run
// already (or ended): the wait always ends. Another device's ends are never waited for.
void waitForEarlierJobs(int session)
{
    ReleaseQueue &q = queue();
    std::unique_lock<std::mutex> guard(q.lock);
    const uint64_t mine = current;
    q.idle.wait(guard, [&] {
        for (const auto &[sequence, of] : q.unfinished) {
            if (sequence >= mine)
                return true;
            if (session == 0 || of == session)
                return false;
        }
        return true;
    });
}

// A job the queue did not take: false when it is left unrun. Once the end has begun the library's
// objects are taken down beside it (the static ones by the exit), so a job run now on the
// caller's thread could use what goes; inside a callback this thread may be one the job stops.
bool runUnqueued(std::function<void()> &job)
{
    {
        ReleaseQueue &q = queue();
        std::lock_guard<std::mutex> guard(q.lock);
        if (q.finished || CallbackScope::active()) {
            q.leftUnrun.push_back(std::move(job));
            return false;
        }
    }
    runCatching(job); // no worker could start: here, at once
    return true;
}
} // namespace

// Past this many unfinished ends an Open waits (a host that opens and closes faster than its
// devices let go would otherwise queue without end).
constexpr size_t kMaxUnfinishedReleases = 256;

void waitForReleaseRoom()
{
    if (current != 0 || CallbackScope::active())
        return;
    ReleaseQueue &q = queue();
    std::unique_lock<std::mutex> guard(q.lock);
    q.idle.wait(guard, [&q] { return q.finished || q.unfinished.size() < kMaxUnfinishedReleases; });
}

void deferRelease(std::function<void()> job, int session)
{
    // Never waits for room: what a queued end holds is an object already cut off from its device
    // (its stream stopped, its handle gone), and the farewells it still says are bounded by the
    // device's time-outs and, at the end, cut short (finishDeferredReleases).
    if (!enqueue(queue(), job, session))
        runUnqueued(job);
}

int runBounded(std::function<int()> job, int boundMs, int late, bool afterEarlier, int session)
{
    struct Outcome
    {
        std::mutex lock;
        std::condition_variable done;
        bool ready = false;
        int result = 0;
    };
    auto outcome = std::make_shared<Outcome>();
    std::function<void()> wrapped = [outcome, afterEarlier, session, late, job = std::move(job)] {
        if (afterEarlier && current != 0)
            waitForEarlierJobs(session);
        int r = late; // a job that raises answers as one that did not end in time
        runCatching([&] { r = job(); });
        std::lock_guard<std::mutex> guard(outcome->lock);
        outcome->result = r;
        outcome->ready = true;
        outcome->done.notify_all();
    };
    // A job that waits for earlier ones of its session starts at once on a thread of its own:
    // behind the queue it would wait for every device's ends, not only its session's.
    const bool started = afterEarlier && startOwn(queue(), wrapped, session);
    if (!started && !enqueue(queue(), wrapped, session) && !runUnqueued(wrapped))
        return late;
    std::unique_lock<std::mutex> guard(outcome->lock);
    if (!outcome->done.wait_for(guard, std::chrono::milliseconds(boundMs), [&] { return outcome->ready; }))
        return late;
    return outcome->result;
}

void finishDeferredReleases()
{
    ReleaseQueue &q = queue();
    std::unique_lock<std::mutex> guard(q.lock);
    if (q.finished)
        return;
    q.finished = true;
    q.ending.store(true, std::memory_order_seq_cst);
    q.idle.notify_all(); // an Open waiting for room goes on (and ends) now
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kFarewellMs + kTakeDownMs);
    // From now on no thread of an object left open starts work on the process-wide singletons.
    guard.unlock();
    endSingltonUses(0);
    guard.lock();
    const auto self = std::this_thread::get_id();
    const int ownGates = gatesHere;
    const auto othersEnded = [&] {
        if (callmarks::callsUnderWay() > ownGates)
            return false;
        for (Worker &w : q.workers)
            if (!w.ended && w.thread.get_id() != self)
                return false;
        return true;
    };
    // What is queued, and the Opens and logins under way, get a moment to say their farewells;
    // then every wait for a device ends at once (the process is ending) and the rest is only taken
    // down here.
    if (!q.idle.wait_for(guard, std::chrono::milliseconds(kFarewellMs), othersEnded)) {
        guard.unlock();
        Socket::abandonWaits();
        guard.lock();
        if (!q.idle.wait_for(guard, std::chrono::milliseconds(kTakeDownMs), othersEnded)) {
            // What has not started by now is left to the process's end like an object never
            // closed (its object stays): no worker starts a job beside the exit's destruction.
            for (auto &queued : q.jobs) {
                q.leftUnrun.push_back(std::move(queued.second));
                q.unfinished.erase(queued.first);
            }
            q.jobs.clear();
            q.abandoned = true;
            q.idle.notify_all();
        }
    }
    // From here the library's objects go: a thread of an object left open (a center retrying its
    // device) neither waits for a device nor makes a connection any more.
    if (!Socket::waitsAbandoned()) {
        guard.unlock();
        Socket::abandonWaits();
        guard.lock();
    }
    // The threads of objects left open start no more work on the process-wide singletons, and
    // those inside such work leave it before the singletons go (within what is left of the bound).
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        guard.unlock();
        endSingltonUses(int(left.count()));
        guard.lock();
    }
    // A worker still inside a job now is stuck in a host's callback: left to the process's end
    // (its thread object stays in the queue, which is never destroyed).
    std::list<Worker> workers;
    for (auto it = q.workers.begin(); it != q.workers.end();) {
        auto next = std::next(it);
        if (it->ended || it->thread.get_id() == self)
            workers.splice(workers.end(), q.workers, it);
        it = next;
    }
    guard.unlock();
    for (Worker &w : workers) {
        if (!w.thread.joinable())
            continue;
        if (w.thread.get_id() == self)
            w.thread.detach();
        else
            w.thread.join();
    }
}

void setEndBeforeExit()
{
    static const bool set = [] {
        std::atexit(&finishDeferredReleases);
        setWorkBeforeSingltonsGo(&finishDeferredReleases);
        return true;
    }();
    (void)set;
}

bool waitForDeferredReleases(int boundMs)
{
    ReleaseQueue &q = queue();
    std::unique_lock<std::mutex> guard(q.lock);
    const bool done = q.idle.wait_for(guard, std::chrono::milliseconds(boundMs), [&q] { return q.running == 0; });
    if (done)
        q.reapEnded(guard);
    return done;
}

EndGate::EndGate()
{
    ReleaseQueue &q = queue();
    // Once the end began the thread's record is not touched (at the exit it may be gone).
    if (q.ending.load(std::memory_order_acquire))
        return;
    callmarks::Record &record = callmarks::mine();
    record.calls.fetch_add(1, std::memory_order_seq_cst);
    // The end sets its flag before it counts the calls, a call counts itself before it reads
    // the flag: one of the two sees the other.
    if (q.ending.load(std::memory_order_seq_cst)) {
        record.calls.fetch_sub(1, std::memory_order_seq_cst);
        std::lock_guard<std::mutex> guard(q.lock);
        q.idle.notify_all();
        return;
    }
    m_record = &record;
    ++gatesHere;
}

EndGate::~EndGate()
{
    if (!m_record)
        return;
    m_record->calls.fetch_sub(1, std::memory_order_seq_cst);
    --gatesHere;
    ReleaseQueue &q = queue();
    if (q.ending.load(std::memory_order_seq_cst)) {
        // The end waits for this call: under its lock, so the wake-up is not lost.
        std::lock_guard<std::mutex> guard(q.lock);
        q.idle.notify_all();
    }
}

int pendingDeferredReleases()
{
    ReleaseQueue &q = queue();
    std::lock_guard<std::mutex> guard(q.lock);
    return int(q.jobs.size()) + q.busy;
}
