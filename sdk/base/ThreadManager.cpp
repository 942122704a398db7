#include "base/ThreadManager.h"

#include "base/DebugPrint.h"
#include "base/SystemRunningFlag.h"

#include <cstdio>
#include <new>
#include <unistd.h>

namespace {
constexpr int WaitMilliseconds = 1000;

std::string workerName(int number)
{
    char name[100] = {};
    snprintf(name, sizeof name, "MulThread[%d]\n", number);
    return name;
}
} // namespace

Thread::Thread(int number, ThreadManager *manager)
    : m_number(number), m_thread(new GThread(bind_funcobj(&Thread::work, this), workerName(number),
                                             noOpCallback, noOpCallback)),
      m_state(Idle), m_manager(manager), m_job(nullptr)
{
}

Thread::~Thread()
{
    stop();
}

int Thread::start()
{
    if (m_thread->isRunning())
        return 0;
    if (!m_workEvent) {
        m_workEvent.reset(new (std::nothrow) AutoResetEvent);
        if (!m_workEvent) {
            printError("Thread::start", "CreateEvent failed!\n");
            return -1;
        }
    }
    m_state = Idle;
    return m_thread->start() ? 1 : 0;
}

void Thread::stop()
{
    if (!m_thread->isRunning())
        return;
    m_workEvent->set();
    m_thread->stop();
    ScopedMutexLock lock(&m_jobMutex, __FILE__, __LINE__);
    m_job = nullptr;
}

void Thread::assign(function<int> *job)
{
    {
        ScopedMutexLock lock(&m_jobMutex, __FILE__, __LINE__);
        m_job = job;
    }
    m_state = Busy;
    m_workEvent->set();
}

int Thread::work()
{
    if (m_state == Idle) {
        m_workEvent->wait(WaitMilliseconds);
        return 0;
    }
    bool failed = false;
    {
        ScopedMutexLock lock(&m_jobMutex, __FILE__, __LINE__);
        if (m_job) {
            // A job that throws is reported done as failed, so the batch ends.
            std::string failure;
            try {
                (*m_job)();
            } catch (const std::exception &e) {
                failed = true;
                failure = e.what();
            } catch (...) {
                failed = true;
                failure = "unknown";
            }
            if (failed) {
                std::string name = m_thread->name();
                if (!name.empty() && name.back() == '\n')
                    name.pop_back();
                writeThreadException("thread(" + name + "," +
                                     intToString(static_cast<int>(currentThreadId())) +
                                     ") running exception,message[" + failure + "]");
            }
        }
    }
    m_state = Idle;
    m_manager->jobDone(m_number, failed);
    return 0;
}

ThreadManager::ThreadManager() : m_threadCount(-1), m_doneCount(0), m_failedCount(0)
{
}

ThreadManager::~ThreadManager()
{
    stopAll();
}

int ThreadManager::init(int threadCount)
{
    ScopedMutexLock lock(&m_poolMutex, __FILE__, __LINE__);
    if (!m_doneEvent) {
        m_doneEvent.reset(new (std::nothrow) AutoResetEvent);
        if (!m_doneEvent) {
            printError("ThreadManager::init", "CreateEvent failed!\n");
            return -1;
        }
    }
    if (!m_workers.empty())
        return 0;
    if (threadCount <= 0) {
        const long processors = sysconf(_SC_NPROCESSORS_ONLN);
        threadCount = processors > 0 ? static_cast<int>(processors) : 1;
    }
    m_threadCount = threadCount;
    m_idleList.reserve(static_cast<size_t>(threadCount));
    for (int i = 0; i < threadCount; ++i) {
        SafePointer<Thread> worker(new Thread(i, this));
        worker->start();
        m_idleList.push_back(i);
        m_workers.insert(std::make_pair(i, worker));
    }
    return 0;
}

int ThreadManager::execute(std::vector<function<int>> &jobs)
{
    const int total = static_cast<int>(jobs.size());
    {
        ScopedMutexLock lock(&m_poolMutex, __FILE__, __LINE__);
        m_doneCount = 0;
        m_failedCount = 0;
        if (total > 0 && m_workers.empty())
            return JobFailed;
    }
    if (!m_doneEvent)
        return 0;
    size_t next = 0;
    for (;;) {
        while (next < jobs.size()) {
            SafePointer<Thread> worker;
            {
                ScopedMutexLock lock(&m_poolMutex, __FILE__, __LINE__);
                if (m_idleList.empty())
                    break;
                const int number = m_idleList.front();
                m_idleList.erase(m_idleList.begin());
                auto it = m_workers.find(number);
                if (it == m_workers.end())
                    continue;
                worker = it->second;
            }
            worker->assign(&jobs[next]);
            ++next;
        }
        const bool signalled = m_doneEvent->wait(WaitMilliseconds);
        ScopedMutexLock lock(&m_poolMutex, __FILE__, __LINE__);
        if (m_doneCount == total)
            return m_failedCount > 0 ? JobFailed : 0;
        if (m_workers.empty())
            return JobFailed;
        if (!signalled) {
            // Nothing finished for a whole wait: when no worker runs any more
            // (their loops ended), the remaining jobs would never be done.
            bool anyRunning = false;
            for (const auto &entry : m_workers)
                anyRunning = anyRunning || entry.second->thread()->isRunning();
            if (!anyRunning)
                return JobFailed;
        }
    }
}

void ThreadManager::jobDone(int number, bool failed)
{
    ScopedMutexLock lock(&m_poolMutex, __FILE__, __LINE__);
    ++m_doneCount;
    if (failed)
        ++m_failedCount;
    m_idleList.push_back(number);
    m_doneEvent->set();
}

void ThreadManager::stopAll()
{
    // Workers are stopped outside the pool mutex: one that is just finishing
    // a job needs it to report the job done.
    std::map<int, SafePointer<Thread>> workers;
    {
        ScopedMutexLock lock(&m_poolMutex, __FILE__, __LINE__);
        workers.swap(m_workers);
    }
    for (auto it = workers.begin(); it != workers.end();) {
        it->second->stop();
        it = workers.erase(it);
    }
    ScopedMutexLock lock(&m_poolMutex, __FILE__, __LINE__);
    m_idleList.clear();
}

std::vector<int> ThreadManager::idleList()
{
    ScopedMutexLock lock(&m_poolMutex, __FILE__, __LINE__);
    return m_idleList;
}

std::vector<int> ThreadManager::workerNumbers()
{
    ScopedMutexLock lock(&m_poolMutex, __FILE__, __LINE__);
    std::vector<int> numbers;
    for (const auto &entry : m_workers)
        numbers.push_back(entry.second->number());
    return numbers;
}

SafePointer<Thread> ThreadManager::worker(int number)
{
    ScopedMutexLock lock(&m_poolMutex, __FILE__, __LINE__);
    auto it = m_workers.find(number);
    return it == m_workers.end() ? SafePointer<Thread>() : it->second;
}
