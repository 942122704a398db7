#pragma once

// A worker thread that runs an assigned job: it sleeps on a condition variable while it has
// no job or is suspended, and calls the job (then sleeps 1 ms) while it has one. A job may
// suspend the thread it runs on; assigning a job and resuming starts it again.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class TTcpThread
{
public:
    // Starts suspended.
    TTcpThread();
    // Terminates and joins.
    ~TTcpThread();
    TTcpThread(const TTcpThread &) = delete;
    TTcpThread &operator=(const TTcpThread &) = delete;

    void SetJob(std::function<void()> AJob);
    void ClearJob() { SetJob(nullptr); }
    void Resume();
    void Suspend();
    void Terminate();
    bool beTerminated() const { return FTerminated; }
    bool Running() const { return FRunning; }

private:
    void run();

    std::mutex FLock;
    std::condition_variable FWake;
    std::function<void()> FOnExeThread;
    bool FSuspended = true;
    std::atomic<bool> FTerminated{false};
    std::atomic<bool> FRunning{false};
    std::thread FThread;
};
