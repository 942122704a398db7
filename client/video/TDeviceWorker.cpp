// Device workers: a serial job queue per camera on a detached thread, drained at shut-down.
#include "video/TDeviceWorker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <thread>

namespace {
// Workers with queued or running jobs.
std::atomic<int> BusyWorkers{0};

// A program that ends without the shut-down sequence (or a test) lets the last closes finish
// when its application object goes, before the libraries' statics do.
void DrainAtQuit()
{
    // The application object is being destroyed: wait without running its events.
    const QDeadlineTimer deadline(10000);
    while (TDeviceWorker::Busy() > 0 && !deadline.hasExpired())
        QThread::msleep(10);
}
} // namespace

std::shared_ptr<TDeviceWorker> TDeviceWorker::Make()
{
    static const bool drainAtQuit = [] {
        if (QCoreApplication::instance())
            qAddPostRoutine(&DrainAtQuit);
        return true;
    }();
    (void)drainAtQuit;
    return std::shared_ptr<TDeviceWorker>(new TDeviceWorker);
}

TDeviceWorker::~TDeviceWorker() = default;

void TDeviceWorker::Post(std::function<void()> AJob)
{
    std::lock_guard<std::mutex> guard(FLock);
    if (FFinished || !AJob)
        return;
    if (FJobs.empty() && !FRunning)
        BusyWorkers.fetch_add(1);
    FJobs.push_back(std::move(AJob));
    if (!FThread) {
        FThread = true;
        // The thread keeps the worker alive until its queue is done and Finish was called.
        std::thread(&TDeviceWorker::Run, shared_from_this()).detach();
    }
    FWake.notify_one();
}

void TDeviceWorker::Finish()
{
    std::lock_guard<std::mutex> guard(FLock);
    FFinished = true;
    FWake.notify_one();
}

bool TDeviceWorker::Idle() const
{
    std::lock_guard<std::mutex> guard(FLock);
    return FJobs.empty() && !FRunning;
}

void TDeviceWorker::Run()
{
    std::unique_lock<std::mutex> lock(FLock);
    for (;;) {
        FWake.wait(lock, [this] { return !FJobs.empty() || FFinished; });
        if (FJobs.empty())
            return; // finished and done
        std::function<void()> job = std::move(FJobs.front());
        FJobs.pop_front();
        FRunning = true;
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        FRunning = false;
        if (FJobs.empty())
            BusyWorkers.fetch_sub(1);
    }
}

int TDeviceWorker::Busy()
{
    return BusyWorkers.load();
}

bool TDeviceWorker::DrainAll(int AMaxMs)
{
    const QDeadlineTimer deadline(AMaxMs);
    while (Busy() > 0 && !deadline.hasExpired()) {
        if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(10);
    }
    return Busy() == 0;
}
