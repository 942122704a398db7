// The library's thread base: a thread object with a pure run(), started and
// stopped with fixed return codes. run() begins with notifyStarted() and ends
// by testing its class's own stop flag; a derived class stops its thread in
// its own destructor, since the base destructor only waits for it.
#ifndef MORVANE_BASE_ZQTHREAD_H
#define MORVANE_BASE_ZQTHREAD_H

#include "base/ZQMutex.h"

#include <atomic>
#include <pthread.h>
#include <string>

class ZQThread
{
public:
    ZQThread();
    explicit ZQThread(const std::string &name);
    virtual ~ZQThread();
    ZQThread(const ZQThread &) = delete;
    ZQThread &operator=(const ZQThread &) = delete;

    // 0 started, -5 already running, -2 the thread could not be created.
    // Returns once the new thread's run() has called notifyStarted(), when
    // the new thread got that far first.
    int start();
    // Waits up to 500 x 10 ms for run() to return, then joins: 0 when the
    // thread still ran and was waited for, -4 when it had already ended.
    int stop();
    bool isRunning();
    // Called first by every run().
    void notifyStarted();
    virtual int run() = 0;

    // The last run() result, the system id of the running thread, the name.
    int runResult();
    unsigned threadId() const { return m_threadId.load(std::memory_order_relaxed); }
    const std::string &name() const { return m_name; }

protected:
    int join();
    void setName(const std::string &name) { m_name = name; }

private:
    static void *threadEntry(void *self);

    unsigned m_creationThreadId;
    pthread_t m_handle;
    bool m_hasHandle;
    int m_runResult;
    bool m_running;
    std::atomic<unsigned> m_threadId;
    ZQMutex m_stateMutex;
    ZQMutex m_startGate;
    ZQMutex m_runGate;
    std::string m_name;
    // Whether the thread still holds its run gate (it gives it up in notifyStarted).
    std::atomic<bool> m_runGateHeld;
};

// The system id of the calling thread.
unsigned currentThreadId();

#endif
