#pragma once
// The threads that run the keep-alive threads' per-device work (a keep-alive, a new login): one
// job per thread, a thread made whenever every thread is busy, so a job that waits for a silent
// device holds only its own thread and never delays another device's. A thread ends after
// kIdleMs without work, so the pool is as small as the number of devices being waited for at
// once (a few threads while every device answers). At most maxThreads threads; a job past that
// waits for the first free one. The threads carry the name of the thread that hands out the jobs.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class KeepAliveWorkers
{
public:
    static constexpr int kIdleMs = 5000;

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
    // Threads alive now (tests).
    size_t threadCount();

private:
    struct Worker
    {
        std::thread thread;
        bool ended = false;
    };
    void loop(Worker *self);
    void reapEnded(); // under m_lock

    const std::string m_name;
    const size_t m_max;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::list<std::shared_ptr<Worker>> m_workers; // each also held by its own thread
    size_t m_alive = 0;
    size_t m_waiting = 0; // threads waiting for a job
    bool m_stopping = false;
};
