// The worker thread of controllers, serial nets and the controller manager.
#include "controllers/TTcpThread.h"

#include <chrono>

TTcpThread::TTcpThread() : FThread([this] { run(); }) {}

TTcpThread::~TTcpThread()
{
    Terminate();
    if (FThread.joinable())
        FThread.join();
}

void TTcpThread::SetJob(std::function<void()> AJob)
{
    std::lock_guard lock(FLock);
    FOnExeThread = std::move(AJob);
}

void TTcpThread::Resume()
{
    {
        std::lock_guard lock(FLock);
        FSuspended = false;
    }
    FWake.notify_all();
}

void TTcpThread::Suspend()
{
    std::lock_guard lock(FLock);
    FSuspended = true;
}

void TTcpThread::Terminate()
{
    {
        // Under the lock: a worker between its check and its wait would miss the wake-up.
        std::lock_guard lock(FLock);
        FTerminated = true;
    }
    FWake.notify_all();
}

void TTcpThread::run()
{
    while (!FTerminated) {
        std::function<void()> job;
        {
            std::unique_lock lock(FLock);
            FWake.wait(lock, [this] { return FTerminated || (!FSuspended && FOnExeThread); });
            if (FTerminated)
                break;
            job = FOnExeThread;
        }
        FRunning = true;
        job();
        FRunning = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
