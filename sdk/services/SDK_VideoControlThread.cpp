// The control thread of an exported video controller: keep-alive schedule and frame delivery.
#include "services/SDK_VideoControlThread.h"

#include <chrono>

namespace {
constexpr int kIdleWaitMs = 10;
}

SDK_VideoControlThread::SDK_VideoControlThread()
    : m_thread(new GThread(function<int>(bind_funcobj(&SDK_VideoControlThread::run, this)), "VideoControlThread",
                           function<int>(noOpCallback), function<int>(noOpCallback))),
      m_controller(new SDK_VideoControllerImpl), m_clock(&TimeValue::now)
{
}

SDK_VideoControlThread::~SDK_VideoControlThread()
{
    stop();
}

void SDK_VideoControlThread::setClock(const Clock &clock)
{
    std::lock_guard<std::mutex> guard(m_clockLock);
    m_clock = clock;
}

void SDK_VideoControlThread::setListener(IAVDataListener *listener)
{
    ScopedMutexLock lock(&m_threadLock, __FILE__, __LINE__);
    m_listener = listener;
}

void SDK_VideoControlThread::getListener(IAVDataListener *&out)
{
    ScopedMutexLock lock(&m_threadLock, __FILE__, __LINE__);
    out = m_listener;
}

int SDK_VideoControlThread::open()
{
    return m_controller->open();
}

bool SDK_VideoControlThread::isRunning()
{
    return m_thread.get() && m_thread->isRunning();
}

int SDK_VideoControlThread::start()
{
    if (!m_thread.get())
        return -12;
    if (m_thread->isRunning())
        return 0;
    {
        std::lock_guard<std::mutex> guard(m_idleLock);
        m_stopping = false;
    }
    m_watching = false; // the thread is not running: nothing else touches it
    return m_thread->start() ? 0 : -12;
}

void SDK_VideoControlThread::requestStop()
{
    {
        std::lock_guard<std::mutex> guard(m_idleLock);
        m_stopping = true;
    }
    m_idleWake.notify_all();
    if (m_thread.get())
        m_thread->requestStop();
}

void SDK_VideoControlThread::stop()
{
    if (!m_thread.get())
        return;
    requestStop();
    m_thread->stop();
}

int SDK_VideoControlThread::startVideo()
{
    const int result = m_controller->startVideo();
    if (result == 0)
        ++m_activeStreams;
    return result;
}

void SDK_VideoControlThread::lowerActiveStreams()
{
    int count = m_activeStreams.load();
    while (count > 0 && !m_activeStreams.compare_exchange_weak(count, count - 1)) {
    }
}

int SDK_VideoControlThread::stopVideo()
{
    bool removed = false;
    const int result = m_controller->stopVideo(&removed);
    // Only a stream that was started is counted down, so the count never drops below 0 and
    // a stop without a start never makes the thread read; a stop the device did not answer
    // still ends our reading.
    if (removed)
        lowerActiveStreams();
    return result;
}

int SDK_VideoControlThread::startFaceStream(int consumerType)
{
    const int result = m_controller->startFaceStream(consumerType);
    if (result == 0)
        ++m_activeStreams;
    return result;
}

int SDK_VideoControlThread::stopFaceStream()
{
    const int result = m_controller->stopFaceStream();
    if (result == 0)
        lowerActiveStreams();
    return result;
}

int SDK_VideoControlThread::notifyMessage(int code)
{
    const int channelId = m_controller->getChannelId();
    const int streamId = m_controller->getStreamId();
    ScopedMutexLock lock(&m_threadLock, __FILE__, __LINE__);
    if (m_listener && !m_stopping)
        return m_listener->onMessage(channelId, streamId, code);
    return 0;
}

void SDK_VideoControlThread::idle()
{
    std::unique_lock<std::mutex> guard(m_idleLock);
    m_idleWake.wait_for(guard, std::chrono::milliseconds(kIdleWaitMs), [this] { return m_stopping.load(); });
}

TimeValue SDK_VideoControlThread::now()
{
    std::lock_guard<std::mutex> guard(m_clockLock);
    return m_clock();
}

int SDK_VideoControlThread::run()
{
    const TimeValue now = this->now();
    if (!m_keptAlive || now.seconds() - m_lastKeepAlive.seconds() >= kKeepAliveSeconds) {
        m_keptAlive = true;
        m_lastKeepAlive = now;
        const int result = m_controller->keepAliveDataChannel();
        if (result != 0) {
            if (m_keepAliveFailures > kKeepAliveFailureLimit) {
                m_keepAliveFailures = 0;
                notifyMessage(result);
                return -1;
            }
            ++m_keepAliveFailures;
            idle();
            return 0;
        }
        m_keepAliveFailures = 0;
    }
    if (m_activeStreams != 0)
        return deliverFrames() != 0 ? -1 : 0;
    m_watching = false;
    // Nothing to read: a short pause instead of spinning.
    idle();
    return 0;
}

int SDK_VideoControlThread::deliverFrames()
{
    const int mode = m_streamMode;
    m_frames.clear();
    m_extras.clear();
    int result;
    if (mode == 2 || mode == 4) {
        m_frames.emplace_back();
        m_extras.emplace_back();
        result = mode == 2 ? m_controller->readFrameAsTS(m_frames.back(), &m_extras.back())
                           : m_controller->readFrameAsPS(m_frames.back(), &m_extras.back());
    } else {
        result = m_controller->readFrames(m_frames, false, true, &m_extras);
    }
    if (result == -213) {
        const TimeValue at = now();
        if (!m_watching) {
            m_watching = true;
            m_lastFrame = at;
        }
        if (at.seconds() - m_lastFrame.seconds() <= kSilenceSeconds)
            return 0;
        // The stream went silent while its connection may still be open: a broken stream
        // like any other, told once.
        m_watching = false;
    }
    if (result != 0) {
        notifyMessage(result);
        m_controller->close();
        return result;
    }
    m_watching = true;
    m_lastFrame = now();
    ScopedMutexLock lock(&m_threadLock, __FILE__, __LINE__);
    // A listener that closes its controller ends the batch: nothing is delivered after a stop.
    for (size_t i = 0; i < m_frames.size(); ++i) {
        if (!m_listener || m_stopping)
            break;
        m_listener->onAVData(m_frames[i], m_extras[i]);
    }
    return 0;
}
