#pragma once
// The threads that run the keep-alive threads' per-device work (a keep-alive, a new login). A few
// threads take the jobs in turn while every device answers at once; a job that has waited
// kGrowMs in the queue (every thread is held by a device that does not answer) gets a thread of
// its own, so a silent device's wait never delays another device's job by more than that (a
// thread that started its job less than kGrowMs ago counts as soon free). A watch thread checks
// the queue every kTickMs while there is work; the threads beyond the base ones end after
// kExtraIdleMs without work, so the pool is about as large as the number of devices waited for.
// At most maxThreads threads. Every thread carries the name of the thread that hands out the jobs.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

class KeepAliveWorkers
{
public:
    static constexpr int kIdleMs = 5000;      // the base threads and the watch
    static constexpr int kExtraIdleMs = 1000; // the threads beyond them
    static constexpr int kGrowMs = 100;
    static constexpr int kTickMs = 25;
    static constexpr size_t kBaseThreads = 2;

    explicit KeepAliveWorkers(std::string name, size_t maxThreads = 1024);
    ~KeepAliveWorkers();
    KeepAliveWorkers(const KeepAliveWorkers &) = delete;
    KeepAliveWorkers &operator=(const KeepAliveWorkers &) = delete;

    // Queues a job; false (the job dropped) once stopped.
    bool post(std::function<void()> job);
    // Drops the queued jobs, waits for those under way and joins every thread (a job that calls
    // this leaves its own thread detached). Posts are refused until restart().
    void stop();
    void restart();
    // Worker threads alive now (tests).
    size_t threadCount();

private:
    using Clock = std::chrono::steady_clock;
    struct Worker
    {
        std::thread thread;
        bool ended = false;
        bool busy = false;
        Clock::time_point jobStart; // of the job under way (busy)
    };
    void loop(Worker *self);
    void watch(Worker *self);
    // Under m_lock: joins the threads that ended.
    void reapEnded();
    // Under m_lock: starts a worker or the watch; false when no thread could be made.
    bool spawn(bool watcher);

    const std::string m_name;
    const size_t m_max;
    std::mutex m_lock;
    std::condition_variable m_wake;  // workers: a job or the stop
    std::condition_variable m_watch; // the watch thread: the stop
    std::deque<std::pair<Clock::time_point, std::function<void()>>> m_jobs;
    std::list<std::shared_ptr<Worker>> m_workers; // each also held by its own thread
    size_t m_alive = 0;   // worker threads
    size_t m_waiting = 0;  // of them, waiting for a job
    size_t m_starting = 0; // made, not at the queue yet
    bool m_watching = false;
    bool m_stopping = false;
};
