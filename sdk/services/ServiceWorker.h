#pragma once
// A named worker thread of the login-free services: runs a turn again and again while started
// and the system running flag is set. Sleeps inside a turn wake at once on stop. Stopping from
// the worker's own thread (a callback that closes its service) only asks it to end and lets it
// go; every other caller waits for it.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class ServiceWorker
{
public:
    explicit ServiceWorker(std::string name);
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker &) = delete;
    ServiceWorker &operator=(const ServiceWorker &) = delete;

    // The turn answers false to end the thread. False when it runs already or cannot start.
    bool start(std::function<bool()> turn);
    void stop();
    bool isRunning() const { return m_running.load(); }
    bool onWorkerThread() const;
    // Sleeps up to ms; false when the worker was asked to stop meanwhile.
    bool sleepMs(int ms);

private:
    std::string m_name;
    std::atomic<bool> m_running{false};
    std::mutex m_lock; // the thread object and the wake-up
    std::condition_variable m_wake;
    std::thread m_thread;
    std::atomic<std::thread::id> m_id{};
};
