// A named library thread built from callbacks: setup runs on the starter's
// thread, run is called again and again on the thread itself while the thread
// is started and the system running flag is set, teardown runs on the
// stopper's thread. An exception from a callback is written to the
// thread-exception log and ends that thread only.
#ifndef MORVANE_BASE_GTHREAD_H
#define MORVANE_BASE_GTHREAD_H

#include "base/Function.h"
#include "base/SafePointer.h"
#include "base/TimeValue.h"
#include "base/ZQThread.h"

#include <atomic>
#include <string>

class GThreadInfo
{
public:
    static constexpr int Started = 1;
    static constexpr int Stopped = 2;

    explicit GThreadInfo(const std::string &threadName) : threadId(0), state(Stopped), name(threadName) {}

    std::atomic<int> threadId;
    std::atomic<int> state;
    std::string name;
};

class GThread : public ZQThread
{
public:
    GThread(const function<int> &run, const std::string &name, const function<int> &setup,
            const function<int> &teardown);
    ~GThread() override;

    // True when started or already running; false when setup failed or the
    // thread could not be made.
    bool start();
    // Ends the loop after its current pass, waits for it and runs teardown.
    bool stop();
    // Only asks the loop to end after its current pass; waits for nothing (for a stop asked on
    // the thread itself, whose stop() follows later from another thread).
    void requestStop();
    // True on the thread that runs this loop.
    bool onOwnThread();
    // Number of sleep passes between two calls of the run callback.
    void setSleepPasses(int passes);
    // The length of one sleep pass (one second).
    void setSleepPassLength(const TimeValue &length);

    int run() override;

    const SafePointer<GThreadInfo> &info() const { return m_info; }
    int lastRunResult() const { return m_lastRunResult.load(std::memory_order_relaxed); }

private:
    std::string describe(unsigned id) const;
    TimeValue sleepPassLength() const;

    ZQMutex m_control;
    function<int> m_setup;
    function<int> m_teardown;
    function<int> m_run;
    std::atomic<int> m_lastRunResult;
    SafePointer<GThreadInfo> m_info;
    bool m_setupDone;
    std::atomic<int> m_sleepPasses;
    unsigned m_passCount;
    std::atomic<int64_t> m_sleepPassMicroseconds;
};

// An int as decimal text.
std::string intToString(int value);

#endif
