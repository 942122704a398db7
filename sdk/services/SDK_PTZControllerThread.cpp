#include "services/SDK_PTZControllerThread.h"

#include "base/Socket.h"
#include "services/PTZOperationText.h"

#include <cstdio>
#include <thread>

namespace {
int noOperation()
{
    return 0;
}
} // namespace

SDK_PTZControllerThread::SDK_PTZControllerThread()
    : m_thread(new GThread(function<int>(bind_funcobj(&SDK_PTZControllerThread::run, this)), "PTZControllerThread",
                           function<int>(noOperation), function<int>(noOperation))),
      m_impl(new SDK_PTZControllerImpl())
{
    m_thread->setSleepPasses(0);
}

SDK_PTZControllerThread::~SDK_PTZControllerThread()
{
    close();
}

void SDK_PTZControllerThread::setTiming(const PTZSenderTiming &timing)
{
    std::lock_guard<std::mutex> guard(m_timingLock);
    m_timing = timing;
    std::lock_guard<std::mutex> poll(m_pollLock);
    m_pollPeriodMs = timing.pollMs;
}

void SDK_PTZControllerThread::setClock(const std::function<std::chrono::steady_clock::time_point()> &clock)
{
    std::lock_guard<std::mutex> guard(m_pollLock);
    m_clock = clock;
}

bool SDK_PTZControllerThread::isRunning()
{
    return m_thread->isRunning();
}

size_t SDK_PTZControllerThread::queued()
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    return m_queue.size();
}

void SDK_PTZControllerThread::setLastOperation(const EtPTZOperation &op)
{
    std::lock_guard<std::mutex> guard(m_lastLock);
    m_last = op;
}

EtPTZOperation SDK_PTZControllerThread::lastOperation()
{
    std::lock_guard<std::mutex> guard(m_lastLock);
    return m_last;
}

EtPTZOperation SDK_PTZControllerThread::makeStopOperation() const
{
    EtPTZOperation op;
    op.setCameraId(m_threadCameraId);
    op.setPTZId(m_threadPTZId);
    op.setPTZOperation(PTZOperationText::make({0}));
    return op;
}

EtPTZOperation SDK_PTZControllerThread::makePositionQuery() const
{
    EtPTZOperation op;
    op.setCameraId(m_threadCameraId);
    op.setPTZId(m_threadPTZId);
    op.setPTZOperation(PTZOperationText::make({47}));
    return op;
}

int SDK_PTZControllerThread::open()
{
    if (m_thread->isRunning())
        return 0;
    if (const int r = m_impl->openPTZ(); r != 0)
        return r;
    m_quit = false;
    m_keepAliveOn = true;
    m_failCount = 0;
    m_pendingStop = false;
    if (!m_thread->start())
        return -12;
    return 0;
}

int SDK_PTZControllerThread::close()
{
    if (m_thread->isRunning()) {
        m_keepAliveOn = false;
        while (queued() > 0 && m_thread->isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        int settle = 0;
        {
            std::lock_guard<std::mutex> guard(m_timingLock);
            settle = m_timing.closeSettleMs;
        }
        // Once the library's end gave up waiting for devices there is no device to settle for.
        if (!Socket::waitsAbandoned())
            std::this_thread::sleep_for(std::chrono::milliseconds(settle));
        m_quit = true;
        m_sleepWake.notify_all();
        m_thread->stop();
    }
    const int r = m_impl->closePTZ();
    setLastOperation(EtPTZOperation());
    m_failCount = 0;
    m_pendingStop = false;
    return r;
}

int SDK_PTZControllerThread::sendPTZOperation(const EtPTZOperation &op)
{
    PTZOperationText text;
    if (!text.parse(op.getPTZOperation()))
        return -8;
    const int code = text.item(0);
    if (code < 0 || code > 8) {
        setLastOperation(op);
        return m_impl->sendOperation(op);
    }
    if (code != 0 && m_failCount >= kStopRefuseMovementsAt)
        return -6;
    if (!m_thread->isRunning())
        return -12;
    if (op == lastOperation())
        return 0;
    if (code == 0) {
        m_pendingStop = true;
        setLastOperation(op);
        std::printf("[%s %s %d] Will Send PTZ Stop Operation\n", __FILE__, "SDK_PTZControllerThread::sendPTZOperation",
                    __LINE__);
        std::fflush(stdout);
        return 0;
    }
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        m_queue.push_back(op);
        if (m_queue.size() > kQueueLimit)
            m_queue.pop_front();
    }
    setLastOperation(op);
    m_sleepWake.notify_all();
    return 0;
}

bool SDK_PTZControllerThread::keepAliveDue()
{
    std::lock_guard<std::mutex> guard(m_pollLock);
    const auto now = m_clock ? m_clock() : std::chrono::steady_clock::now();
    if (m_polledOnce && now - m_lastPoll <= std::chrono::milliseconds(m_pollPeriodMs))
        return false;
    m_polledOnce = true;
    m_lastPoll = now;
    return true;
}

bool SDK_PTZControllerThread::popOperation(EtPTZOperation &out)
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    if (m_queue.empty())
        return false;
    out = m_queue.front();
    m_queue.pop_front();
    return true;
}

void SDK_PTZControllerThread::clearQueue()
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    m_queue.clear();
}

void SDK_PTZControllerThread::tickSleep()
{
    int tick = 0;
    {
        std::lock_guard<std::mutex> guard(m_timingLock);
        tick = m_timing.tickMs;
    }
    std::unique_lock<std::mutex> guard(m_sleepLock);
    m_sleepWake.wait_for(guard, std::chrono::milliseconds(tick), [this] { return m_quit.load(); });
}

int SDK_PTZControllerThread::run()
{
    while (!m_quit) {
        if (keepAliveDue() && m_keepAliveOn && queued() == 0) {
            EtPTZOperation reply;
            const int r = m_impl->sendOperationWithReply(makePositionQuery(), reply);
            std::lock_guard<std::mutex> timing(m_timingLock);
            std::lock_guard<std::mutex> guard(m_pollLock);
            m_pollPeriodMs = r != 0 ? m_timing.pollAfterFailureMs : m_timing.pollMs;
            return 0;
        }
        EtPTZOperation op;
        if (popOperation(op)) {
            m_impl->sendOperation(op);
            continue;
        }
        if (m_pendingStop) {
            const int r = m_impl->sendOperation(makeStopOperation());
            if (r != 0) {
                std::printf("[%s %s %d] m_objPTZControllerImpl->sendPTZOperation(); m_nFailCount=%d, nRet=%d, Send "
                            "PTZ Stop Operation Failed\n",
                            __FILE__, "SDK_PTZControllerThread::run", __LINE__, int(m_failCount), r);
                if (m_failCount > kStopGiveUpAbove)
                    m_pendingStop = false;
                else
                    ++m_failCount;
            } else {
                std::printf("[%s %s %d] Send PTZ Stop Operation Success\n", __FILE__, "SDK_PTZControllerThread::run",
                            __LINE__);
                m_failCount = 0;
                m_pendingStop = false;
            }
            std::fflush(stdout);
            clearQueue();
        }
        tickSleep();
    }
    return 0;
}
