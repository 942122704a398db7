// A pool of worker threads, one per processor, that runs a batch of jobs in
// parallel and returns when all of them are done.
#ifndef MORVANE_BASE_THREADMANAGER_H
#define MORVANE_BASE_THREADMANAGER_H

#include "base/AutoResetEvent.h"
#include "base/Function.h"
#include "base/GThread.h"
#include "base/SafePointer.h"
#include "base/ZQMutex.h"

#include <atomic>
#include <map>
#include <memory>
#include <vector>

class ThreadManager;

// One worker: a GThread named "MulThread[<n>]\n" that waits for a job, runs
// it and reports it done.
class Thread
{
public:
    static constexpr int Idle = 2;
    static constexpr int Busy = 1;

    Thread(int number, ThreadManager *manager);
    ~Thread();

    // 0 when already running, -1 when the work event cannot be made,
    // else 1 when the thread started and 0 when it did not.
    int start();
    void stop();
    // One pass of the worker's loop.
    int work();
    // Hands a job over (the caller keeps it alive until it is reported done).
    void assign(function<int> *job);

    int number() const { return m_number; }
    const SafePointer<GThread> &thread() const { return m_thread; }

private:
    int m_number;
    SafePointer<GThread> m_thread;
    std::unique_ptr<AutoResetEvent> m_workEvent;
    std::atomic<int> m_state;
    ThreadManager *m_manager;
    function<int> *m_job;
    ZQMutex m_jobMutex;
};

class ThreadManager
{
public:
    // The result of a batch in which at least one job threw.
    static constexpr int JobFailed = -1;

    ThreadManager();
    ~ThreadManager();
    ThreadManager(const ThreadManager &) = delete;
    ThreadManager &operator=(const ThreadManager &) = delete;

    // One started worker per processor (or threadCount when given); 0, or -1
    // when the done event cannot be made.
    int init(int threadCount = 0);
    // Runs every job once on the workers: 0 when all returned, JobFailed when
    // one threw (the others still ran) or when there are jobs but no running workers.
    int execute(std::vector<function<int>> &jobs);
    // Called by a worker after its job returned (failed: it threw).
    void jobDone(int number, bool failed = false);
    void stopAll();

    int threadCount() const { return m_threadCount; }
    std::vector<int> idleList();
    std::vector<int> workerNumbers();
    // The worker of that number, empty when there is none.
    SafePointer<Thread> worker(int number);

private:
    std::unique_ptr<AutoResetEvent> m_doneEvent;
    int m_threadCount;
    std::vector<int> m_idleList;
    std::map<int, SafePointer<Thread>> m_workers;
    int m_doneCount;
    int m_failedCount;
    ZQMutex m_poolMutex;
};

#endif
