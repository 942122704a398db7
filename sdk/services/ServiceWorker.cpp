#include "services/ServiceWorker.h"

#include "base/SafePointer.h"
#include "base/SystemRunningFlag.h"
#include "base/ZQLogger.h"

#include <chrono>
#include <pthread.h>

ServiceWorker::ServiceWorker(std::string name) : m_name(std::move(name)) {}

ServiceWorker::~ServiceWorker()
{
    stop();
}

bool ServiceWorker::start(std::function<bool()> turn)
{
    ensureLibraryLogFolder();
    std::thread old;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_running)
            return false;
        // A thread that ended on its own is collected before the next one starts.
        old = std::move(m_thread);
        m_running = true;
    }
    if (old.joinable()) {
        if (old.get_id() == std::this_thread::get_id())
            old.detach();
        else
            old.join();
    }
    std::lock_guard<std::mutex> guard(m_lock);
    try {
        m_thread = std::thread([this, turn = std::move(turn)] {
            m_id = std::this_thread::get_id();
            pthread_setname_np(pthread_self(), m_name.substr(0, 15).c_str());
            while (m_running && getSystemRunningFlag()) {
                bool goOn = true;
                try {
                    goOn = turn();
                } catch (const SafePointerTableFull &) {
                    // A full pointer table fails this turn only (the registry's log line said
                    // so); the next finds it emptier.
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                if (!goOn)
                    break;
            }
            m_running = false;
        });
    } catch (const std::system_error &) {
        m_running = false;
        return false;
    }
    return true;
}

void ServiceWorker::stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_running = false;
        m_wake.notify_all();
        thread = std::move(m_thread);
    }
    if (!thread.joinable())
        return;
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach(); // the turn in progress returns and the loop ends by itself
    else
        thread.join();
}

bool ServiceWorker::onWorkerThread() const
{
    return m_id.load() == std::this_thread::get_id();
}

bool ServiceWorker::sleepMs(int ms)
{
    std::unique_lock<std::mutex> guard(m_lock);
    if (ms > 0)
        m_wake.wait_for(guard, std::chrono::milliseconds(ms), [this] { return !m_running; });
    return m_running;
}
