#include "protocol/KeepAliveWorkers.h"

#include "base/DebugPrint.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include <pthread.h>

KeepAliveWorkers::KeepAliveWorkers(std::string name, size_t maxThreads)
    : m_name(std::move(name)), m_max(maxThreads > 0 ? maxThreads : 1)
{
}

KeepAliveWorkers::~KeepAliveWorkers()
{
    stop();
}

void KeepAliveWorkers::reapEnded()
{
    for (auto it = m_workers.begin(); it != m_workers.end();) {
        if (!(*it)->ended) {
            ++it;
            continue;
        }
        // It has left its loop and holds no lock: the join returns at once.
        if ((*it)->thread.joinable())
            (*it)->thread.join();
        it = m_workers.erase(it);
    }
}

bool KeepAliveWorkers::spawn(bool watcher)
{
    auto w = std::make_shared<Worker>();
    try {
        if (watcher)
            w->thread = std::thread([this, w] { watch(w.get()); });
        else
            w->thread = std::thread([this, w] { loop(w.get()); });
    } catch (const std::system_error &) {
        return false; // no thread now: the watch tries again at its next turn
    }
    m_workers.push_back(std::move(w));
    if (watcher) {
        m_watching = true;
    } else {
        ++m_alive;
        ++m_starting;
    }
    return true;
}

bool KeepAliveWorkers::post(std::function<void()> job)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_stopping)
        return false;
    reapEnded();
    m_jobs.emplace_back(Clock::now(), std::move(job));
    if (m_jobs.size() > m_waiting + m_starting && m_alive < std::min(kBaseThreads, m_max))
        spawn(false);
    if (!m_watching)
        spawn(true);
    m_wake.notify_one();
    return true;
}

void KeepAliveWorkers::loop(Worker *self)
{
    pthread_setname_np(pthread_self(), m_name.substr(0, 15).c_str());
    std::unique_lock<std::mutex> guard(m_lock);
    --m_starting;
    for (;;) {
        ++m_waiting;
        const int idleMs = m_alive > kBaseThreads ? kExtraIdleMs : kIdleMs;
        const bool got = m_wake.wait_for(guard, std::chrono::milliseconds(idleMs),
                                         [this] { return m_stopping || !m_jobs.empty(); });
        --m_waiting;
        if (!got || m_stopping)
            break;
        std::function<void()> job = std::move(m_jobs.front().second);
        m_jobs.pop_front();
        self->busy = true;
        self->jobStart = Clock::now();
        guard.unlock();
        try {
            job();
        } catch (const std::exception &e) {
            traceLog((m_name + ": a keep-alive job raised: " + e.what()).c_str(), __FILE__, __LINE__);
        } catch (...) {
            traceLog((m_name + ": a keep-alive job raised").c_str(), __FILE__, __LINE__);
        }
        job = nullptr; // what the job held goes outside the lock
        guard.lock();
        self->busy = false;
    }
    --m_alive;
    self->ended = true;
}

void KeepAliveWorkers::watch(Worker *self)
{
    pthread_setname_np(pthread_self(), m_name.substr(0, 15).c_str());
    std::unique_lock<std::mutex> guard(m_lock);
    auto lastWork = Clock::now();
    while (!m_stopping) {
        m_watch.wait_for(guard, std::chrono::milliseconds(kTickMs));
        if (m_stopping)
            break;
        const auto now = Clock::now();
        if (!m_jobs.empty() || m_alive > m_waiting)
            lastWork = now;
        else if (now - lastWork > std::chrono::milliseconds(kIdleMs))
            break; // nothing to watch: the next post starts a new watch
        // Jobs left waiting this long find every thread held by a device: one thread each.
        size_t late = 0;
        for (const auto &queued : m_jobs) {
            if (now - queued.first < std::chrono::milliseconds(kGrowMs))
                break;
            ++late;
        }
        if (late == 0)
            continue;
        // Threads made at an earlier turn that have not come to the queue yet, and threads whose
        // job began only now, count as waiting: only those held by a device leave a job late.
        size_t ready = m_waiting + m_starting;
        for (const auto &w : m_workers)
            ready += !w->ended && w->busy && now - w->jobStart < std::chrono::milliseconds(kGrowMs);
        for (; late > ready && m_alive < m_max && spawn(false); ++ready)
            ;
    }
    m_watching = false;
    self->ended = true;
}

void KeepAliveWorkers::stop()
{
    std::list<std::shared_ptr<Worker>> workers;
    std::deque<std::pair<Clock::time_point, std::function<void()>>> dropped;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopping = true;
        dropped.swap(m_jobs);
        workers.swap(m_workers);
        m_wake.notify_all();
        m_watch.notify_all();
    }
    dropped.clear();
    const auto self = std::this_thread::get_id();
    for (const auto &w : workers) {
        if (!w->thread.joinable())
            continue;
        if (w->thread.get_id() == self)
            w->thread.detach(); // stopped from inside a job: this thread ends by itself
        else
            w->thread.join();
    }
}

void KeepAliveWorkers::restart()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_stopping = false;
}

size_t KeepAliveWorkers::threadCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_alive;
}
