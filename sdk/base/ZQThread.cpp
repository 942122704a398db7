#include "base/ZQThread.h"

#include "base/CallCatching.h"
#include "base/DataConverter.h"
#include "base/DebugPrint.h"
#include "base/SystemRunningFlag.h"
#include "base/TimeValue.h"
#include "base/ZQLogger.h"

#include <unistd.h>

unsigned currentThreadId()
{
    return static_cast<unsigned>(gettid());
}

ZQThread::ZQThread() : ZQThread(std::string())
{
}

ZQThread::ZQThread(const std::string &name)
    : m_creationThreadId(0), m_handle(), m_hasHandle(false), m_runResult(0), m_running(false), m_threadId(0),
      m_name(name), m_runGateHeld(false)
{
    m_stateMutex.create();
    m_startGate.create();
    m_runGate.create();
}

ZQThread::~ZQThread()
{
    join();
}

bool ZQThread::isRunning()
{
    ScopedMutexLock lock(&m_stateMutex, __FILE__, __LINE__);
    return m_running;
}

int ZQThread::runResult()
{
    ScopedMutexLock lock(&m_stateMutex, __FILE__, __LINE__);
    return m_runResult;
}

int ZQThread::start()
{
    // A thread that fails writes its line there: the folder is there before any thread runs.
    ensureLibraryLogFolder();
    m_stateMutex.lock(__FILE__, __LINE__);
    if (m_running) {
        m_stateMutex.unlock(__FILE__, __LINE__);
        return -5;
    }
    m_running = true;
    m_stateMutex.unlock(__FILE__, __LINE__);

    // A thread that ended by itself is joined before a new one is made.
    if (m_hasHandle) {
        pthread_join(m_handle, nullptr);
        m_hasHandle = false;
    }

    m_startGate.lock(__FILE__, __LINE__);
    const int rc = pthread_create(&m_handle, nullptr, &ZQThread::threadEntry, this);
    if (rc != 0) {
        m_stateMutex.lock(__FILE__, __LINE__);
        m_running = false;
        m_stateMutex.unlock(__FILE__, __LINE__);
        m_startGate.unlock(__FILE__, __LINE__);
        return -2;
    }
    m_hasHandle = true;
    m_creationThreadId = currentThreadId();
    m_startGate.unlock(__FILE__, __LINE__);
    m_runGate.lock(__FILE__, __LINE__);
    m_runGate.unlock(__FILE__, __LINE__);
    return 0;
}

void ZQThread::notifyStarted()
{
    bool held = true;
    if (m_runGateHeld.compare_exchange_strong(held, false))
        m_runGate.unlock(__FILE__, __LINE__);
}

void *ZQThread::threadEntry(void *self)
{
    ZQThread *thread = static_cast<ZQThread *>(self);
    thread->m_runGate.lock(__FILE__, __LINE__);
    thread->m_runGateHeld = true;
    thread->m_stateMutex.lock(__FILE__, __LINE__);
    thread->m_running = true;
    thread->m_stateMutex.unlock(__FILE__, __LINE__);
    // Waits until start() has stored the handle.
    thread->m_startGate.lock(__FILE__, __LINE__);
    thread->m_startGate.unlock(__FILE__, __LINE__);

    thread->m_threadId = currentThreadId();
    if (!thread->m_name.empty()) {
        // The system keeps at most 15 characters, without line feeds.
        std::string shortName = thread->m_name.substr(0, 15);
        for (char &c : shortName) {
            if (c == '\n' || c == '\r')
                c = ' ';
        }
        pthread_setname_np(pthread_self(), shortName.c_str());
    }
    std::string id;
    DataConverter::toString(static_cast<int>(thread->threadId()), id);
    traceLog(("start thread(" + thread->m_name + "),threadId=" + id).c_str(), __FILE__, __LINE__);

    // Nothing a body raises ends the process: the thread ends and says why.
    int result = 0;
    std::string failure;
    if (!callCatching([&] { result = thread->run(); }, failure))
        writeThreadException("thread(" + thread->m_name + "," + id + ") running exception,message[" +
                             failure + "]");

    traceLog(("stop thread(" + thread->m_name + ")").c_str(), __FILE__, __LINE__);
    // A run() that never called notifyStarted() gives the run gate up here.
    thread->notifyStarted();
    thread->m_stateMutex.lock(__FILE__, __LINE__);
    thread->m_running = false;
    thread->m_runResult = result;
    thread->m_stateMutex.unlock(__FILE__, __LINE__);
    return nullptr;
}

int ZQThread::stop()
{
    // On the thread itself the wait could only run out: its run() returns after this call.
    const bool self = m_hasHandle && pthread_equal(m_handle, pthread_self());
    for (int i = 0; !self && i < 500 && isRunning(); ++i)
        sleepFor(TimeValue(0, 10000));
    return join();
}

int ZQThread::join()
{
    const bool running = isRunning();
    if (m_hasHandle) {
        if (pthread_equal(m_handle, pthread_self())) {
            // Joining itself would never return: let the thread end on its own.
            pthread_detach(m_handle);
        } else {
            pthread_join(m_handle, nullptr);
        }
        m_hasHandle = false;
    }
    if (!running)
        return -4;
    ScopedMutexLock lock(&m_stateMutex, __FILE__, __LINE__);
    m_running = false;
    return 0;
}
