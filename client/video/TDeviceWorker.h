#pragma once

// One camera's library calls that may wait on its device (login, player open and close,
// logout), run in the order asked on a thread of its own, so the UI thread never waits for a
// device that does not answer. A device that goes hands its last close to its worker and calls
// Finish: the thread ends after its queue. At shut-down DrainAll waits, the event loop running,
// until every queue is done, so no close is lost.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class TDeviceWorker : public std::enable_shared_from_this<TDeviceWorker>
{
public:
    static std::shared_ptr<TDeviceWorker> Make();
    ~TDeviceWorker();
    TDeviceWorker(const TDeviceWorker &) = delete;
    TDeviceWorker &operator=(const TDeviceWorker &) = delete;

    // Queues AJob (run on the worker's thread, after the jobs before it).
    void Post(std::function<void()> AJob);
    // No more jobs: the thread ends once the queued ones ran.
    void Finish();
    // Nothing queued and nothing running.
    bool Idle() const;

    // Workers whose queue is not done, process-wide.
    static int Busy();
    // Waits, processing events but no user input, until no worker is busy or AMaxMs passed;
    // true when all are done.
    static bool DrainAll(int AMaxMs);

private:
    TDeviceWorker() = default;
    void Run();

    mutable std::mutex FLock;
    std::condition_variable FWake;
    std::deque<std::function<void()>> FJobs;
    bool FRunning = false; // a job is running
    bool FThread = false;  // the thread was started
    bool FFinished = false;
};
