#include "base/GThread.h"

#include "base/CallCatching.h"

#include "base/DataConverter.h"
#include "base/DebugPrint.h"
#include "base/SafePointer.h"
#include "base/SystemRunningFlag.h"

std::string intToString(int value)
{
    std::string text;
    DataConverter::toString(value, text);
    return text;
}

GThread::GThread(const function<int> &run, const std::string &name, const function<int> &setup,
                 const function<int> &teardown)
    : ZQThread(name), m_setup(setup), m_teardown(teardown), m_run(run), m_lastRunResult(0),
      m_info(new GThreadInfo(name)), m_setupDone(false), m_sleepPasses(0), m_passCount(0),
      m_sleepPassMicroseconds(1000000)
{
    m_control.create();
}

GThread::~GThread()
{
    if (isRunning()) {
        const std::string text = "force stop thread(" + describe(m_info->threadId) + ")";
        debugPrint(3, __FILE__, "%s\n", text.c_str());
        writeThreadException(text);
    }
    stop();
}

std::string GThread::describe(unsigned id) const
{
    return name() + "," + intToString(static_cast<int>(id));
}

void GThread::setSleepPasses(int passes)
{
    m_sleepPasses = passes < 0 ? 0 : passes;
}

void GThread::setSleepPassLength(const TimeValue &length)
{
    m_sleepPassMicroseconds = static_cast<int64_t>(length.seconds()) * 1000000 + length.microseconds();
}

TimeValue GThread::sleepPassLength() const
{
    const int64_t us = m_sleepPassMicroseconds.load(std::memory_order_relaxed);
    return TimeValue(static_cast<int>(us / 1000000), static_cast<int>(us % 1000000));
}

bool GThread::start()
{
    ScopedMutexLock lock(&m_control, __FILE__, __LINE__);
    if (isRunning())
        return true;
    m_passCount = 0;
    m_setupDone = true;
    int result = 0;
    std::string failure;
    if (!callCatching([&] { result = m_setup(); }, failure)) {
        writeThreadException("thread(" + describe(currentThreadId()) + ") setup exception,massage[" + failure +
                             "]");
        return false;
    }
    if (result != 0) {
        writeThreadException("thread(" + describe(currentThreadId()) +
                             ") setup failed. result= " + intToString(result));
        return false;
    }
    m_info->state = GThreadInfo::Started;
    if (ZQThread::start() < 0) {
        m_info->state = GThreadInfo::Stopped;
        return false;
    }
    return true;
}

int GThread::run()
{
    notifyStarted();
    m_info->threadId = threadId();
    while (m_info->state == GThreadInfo::Started && getSystemRunningFlag()) {
        std::string failure;
        const bool ok = callCatching(
            [&] {
                try {
                    if (m_passCount % static_cast<unsigned>(m_sleepPasses + 1) == 0)
                        m_lastRunResult = m_run();
                    else
                        sleepFor(sleepPassLength());
                } catch (const SafePointerTableFull &) {
                    // A full pointer table fails this pass only (the registry's log line said
                    // so): the next pass finds it emptier, as holders elsewhere let go.
                    m_lastRunResult = 0;
                    sleepFor(TimeValue(0, 10000));
                }
            },
            failure);
        if (!ok) {
            // Only this thread ends: the other threads of the library go on.
            writeThreadException("thread(" + describe(m_info->threadId) + ") running exception,message[" +
                                 failure + "]");
            break;
        }
        ++m_passCount;
        if (m_lastRunResult != 0) {
            traceLog(("thread(" + describe(m_info->threadId) + ") run result=" + intToString(m_lastRunResult))
                         .c_str(),
                     __FILE__, __LINE__);
            break;
        }
    }
    m_info->state = GThreadInfo::Stopped;
    return 0;
}

void GThread::requestStop()
{
    m_info->state = GThreadInfo::Stopped;
}

bool GThread::onOwnThread()
{
    return isRunning() && threadId() == currentThreadId();
}

bool GThread::stop()
{
    ScopedMutexLock lock(&m_control, __FILE__, __LINE__);
    m_info->state = GThreadInfo::Stopped;
    ZQThread::stop();
    m_passCount = 0;
    if (!m_setupDone)
        return true;
    m_setupDone = false;
    int result = 0;
    std::string failure;
    if (!callCatching([&] { result = m_teardown(); }, failure)) {
        writeThreadException("thread(" + describe(m_info->threadId) + ") teardown exception,massage[" +
                             failure + "]");
        return false;
    }
    if (result != 0) {
        writeThreadException("thread(" + describe(m_info->threadId) +
                             ") teardown failed,result=" + intToString(result));
        return false;
    }
    return true;
}
