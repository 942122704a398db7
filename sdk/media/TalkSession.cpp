// Two-way talk: consumer delivery, the receive loop with its reconnects, the capture loop and
// the talk object's start and stop.
#include "media/TalkSession.h"

#include "base/Singlton.h"
#include "base/Socket.h"
#include "base/TimeValue.h"

#include <chrono>
#include <new>

namespace {

// Refusals that end the receive path, with the state they would notify.
int fatalState(int code)
{
    switch (code) {
    case -507: return 7;
    case -508: return 8;
    case -516: return 16;
    case -515: return 17;
    case -506: return 12;
    case -512: return 13;
    case -511: return 14;
    default: return 0;
    }
}

void copyFields(const AVFrameData &in, AVData &out)
{
    copyFrameHeader(in, out);
    if (in.getData())
        out.setDataPointer(in.getData(), in.getDataLength());
}

void copyFields(const AVData &in, AVFrameData &out)
{
    copyFrameHeader(in, out);
    if (in.getData())
        out.setDataPointer(in.getData(), in.getDataLength());
}

} // namespace

int IAudioProducer::addConsumer(int key, IAudioConsumer *consumer)
{
    if (!consumer)
        return -4;
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    m_consumers.emplace(key, consumer);
    return 0;
}

IAudioConsumer *IAudioProducer::findConsumer(int key)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    const auto it = m_consumers.find(key);
    return it == m_consumers.end() ? nullptr : it->second;
}

IAudioConsumer *IAudioProducer::removeConsumer(int key)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    const auto it = m_consumers.find(key);
    if (it == m_consumers.end())
        return nullptr;
    IAudioConsumer *consumer = it->second;
    m_consumers.erase(it);
    return consumer;
}

void IAudioProducer::deliver(AudioInfo *info, AVData *frame)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    for (auto it = m_consumers.begin(); it != m_consumers.end();) {
        auto current = it++;
        if (!current->second || current->second->onAudio(info, frame) != 0)
            m_consumers.erase(current);
    }
}

void ESAudioListener::onAudioFrame(const AVFrameData &frame)
{
    if (m_controller)
        m_controller->writeAudio(frame);
}

TalkTimings TalkTimings::defaults()
{
    TalkTimings t;
    t.nowMs = [] {
        return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
    };
    t.sleepMs = [](int ms) { sleepFor(TimeValue(ms / 1000, (ms % 1000) * 1000)); };
    return t;
}

RemoteAudioSession::RemoteAudioSession(int sessionId, int codec, int transferType, TalkTimings timings)
    : m_sessionId(sessionId), m_transferType(transferType), m_timings(std::move(timings))
{
    m_controller.setCodec(codec);
    m_controller.setCameraId(0);
    const TalkTimings defaults = TalkTimings::defaults();
    if (!m_timings.nowMs)
        m_timings.nowMs = defaults.nowMs;
    if (!m_timings.sleepMs)
        m_timings.sleepMs = defaults.sleepMs;
}

RemoteAudioSession::~RemoteAudioSession()
{
    stopSession();
}

int RemoteAudioSession::start()
{
    if (isRunning())
        return -11;
    m_controller.setTransferType(m_transferType);
    if (!m_controller.attachSession(m_sessionId))
        return -503;
    m_stop = false;
    m_ended = false;
    if (ZQThread::start() != 0) {
        m_stop = true;
        return -12;
    }
    return 0;
}

int RemoteAudioSession::stopSession()
{
    if (isRunning()) {
        m_lastState = 0;
        m_stop = true;
        stop();
    }
    const int r = m_controller.closeAudio();
    m_connected = false;
    return r;
}

void RemoteAudioSession::notify(int state)
{
    // Nothing names a window for these states: the last one is only kept.
    m_lastState = state;
}

int RemoteAudioSession::connect()
{
    ScopedMutexLock lock(&m_connectLock, __FILE__, __LINE__);
    ++m_attemptsMade;
    m_controller.closeAudio();
    m_controller.setTransferType(m_transferType);
    const int r = m_controller.openAudio();
    if (r == 0) {
        m_connected = true;
        return 0;
    }
    if (const int state = fatalState(r); state != 0) {
        notify(state);
        return -1;
    }
    notify(4);
    return 1;
}

int RemoteAudioSession::run()
{
    notifyStarted();
    int64_t mark = m_timings.nowMs();
    int attemptsLeft = m_timings.attempts;
    bool tryNow = true;
    AVFrameData record;
    record.allocData(6144);
    while (!m_stop) {
        if (!m_connected) {
            if (tryNow) {
                if (attemptsLeft <= 0)
                    break;
                --attemptsLeft;
                const int c = connect();
                if (c < 0)
                    break;
                tryNow = false;
                mark = m_timings.nowMs();
            }
            if (!m_connected) {
                if (m_timings.nowMs() - mark >= m_timings.retryMs) {
                    mark = m_timings.nowMs();
                    tryNow = true;
                } else {
                    m_timings.sleepMs(10);
                }
            }
            continue;
        }
        const int r = m_controller.readAudioCopy(record);
        if (r == 0) {
            mark = m_timings.nowMs();
            AVData frame;
            copyFields(record, frame);
            deliver(&m_info, &frame);
        } else if (r == -213) {
            if (m_timings.nowMs() - mark > m_timings.gapMs) {
                m_connected = false;
                mark = m_timings.nowMs();
                tryNow = true;
            }
        } else if (r == -2 || r == -6) {
            mark = m_timings.nowMs(); // a frame came that cannot be used: dropped
        } else {
            // A broken connection (and any other failed read): reconnect, never deliver.
            m_connected = false;
            tryNow = true;
            notify(10);
        }
    }
    m_controller.closeAudio();
    m_connected = false;
    m_ended = true;
    return 0;
}

TalkCaptureThread::~TalkCaptureThread()
{
    stopCapture();
}

int TalkCaptureThread::blockSizeOf(int codec)
{
    return codec == 101 ? 480 : codec == 107 ? 640 : 320;
}

int TalkCaptureThread::startCapture()
{
    if (isRunning())
        return -11;
    m_device.setCodec(m_codec);
    m_device.setBlockSize(blockSizeOf(m_codec));
    if (!m_device.open()) {
        m_device.close();
        return -603;
    }
    m_stop = false;
    if (start() != 0) {
        m_stop = true;
        m_device.close();
        return -12;
    }
    return 0;
}

void TalkCaptureThread::stopCapture()
{
    m_stop = true;
    if (isRunning())
        stop();
    m_device.close();
}

int TalkCaptureThread::run()
{
    notifyStarted();
    AVData frame;
    while (!m_stop) {
        if (!m_device.readFrame(frame) || !m_listener)
            continue;
        AVFrameData record;
        copyFields(frame, record);
        record.setPackType(m_packFormat);
        m_listener->onAudioFrame(record);
    }
    return 0;
}

RemoteInterPhoneIpml::RemoteInterPhoneIpml() : m_listener(&m_talk), m_capture(new TalkCaptureThread(&m_listener))
{
    m_capture->setCodec(m_codec);
}

RemoteInterPhoneIpml::~RemoteInterPhoneIpml()
{
    stop();
}

void RemoteInterPhoneIpml::setCodec(int codec)
{
    m_codec = codec;
    m_capture->setCodec(codec);
}

int RemoteInterPhoneIpml::start()
{
    if (m_running)
        return -505;
    m_session.reset(new (std::nothrow) RemoteAudioSession(m_sessionId, m_codec, m_transferType, m_timings));
    if (!m_session)
        return -2;
    if (const int r = m_session->start(); r != 0) {
        m_session.reset();
        return r;
    }
    if (!m_session->findConsumer(kConsumerKey))
        m_session->addConsumer(kConsumerKey, this);
    int r = 0;
    m_talk.setTransferType(m_transferType);
    if (!m_talk.attachSession(m_sessionId)) {
        r = -503;
    } else {
        m_talk.setCodec(m_codec);
        m_talk.setTransferType(m_transferType);
        r = m_talk.openPlayer();
        if (r == 0) {
            r = m_capture->startCapture();
            if (r != 0)
                m_talk.closePlayer();
        }
    }
    if (r != 0) {
        stop();
        return r;
    }
    m_running = true;
    return 0;
}

void RemoteInterPhoneIpml::stop()
{
    if (m_session) {
        m_session->removeConsumer(kConsumerKey);
        m_session->stopSession();
        m_session.reset();
    }
    m_capture->stopCapture();
    m_talk.closePlayer();
    const bool started = m_player.state() == LivePlayerCore::Started;
    m_player.stop();
    if (started && m_player.livePlayer().isOpened())
        m_player.closePlayer();
    m_running = false;
    m_playerStartPending = true;
}

int RemoteInterPhoneIpml::onAudio(AudioInfo *, AVData *frame)
{
    if (!frame)
        return 0;
    if (m_playerStartPending) {
        // The speaker's start uses the decoder pool, which goes with the static objects at the
        // process's end: once the end began it is never started.
        const SingltonUse use;
        if (!use.admitted())
            return -1;
        if (m_player.start() != 0 || m_player.play() != 0) {
            if (m_player.livePlayer().isOpened())
                m_player.closePlayer();
            return -1;
        }
        if (m_player.soundOn() != 0) {
            m_player.closePlayer();
            return -1;
        }
        m_playerStartPending = false;
    }
    AVFrameData record;
    copyFields(*frame, record);
    if (m_player.state() == LivePlayerCore::Started) {
        const int r = m_player.livePlayer().inputFrame(record);
        return r == 0 || r == -13 ? 0 : -1;
    }
    return -1;
}
