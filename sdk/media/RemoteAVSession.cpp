// The live AV session: start and stop, the connect attempt with its refusal table, the stream
// loop (back-off, silence limit, re-login after a read error, audio switching) and delivery.
#include "media/RemoteAVSession.h"

#include "base/DebugPrint.h"
#include "base/Singlton.h"
#include "base/TimeValue.h"
#include "media/NotifyPoster.h"
#include "protocol/DeviceSessionManager.h"
#include "protocol/SDK_DeviceSessionCreator.h"

#include <algorithm>

namespace {
const char *const kSource = "RemoteAVSession";

// Connect refusals that end the session, and the state each posts.
struct Refusal
{
    int code;
    int state;
};
constexpr Refusal kRefusals[] = {
    {-507, RemoteAVSession::kStateWrongUser},      {-508, RemoteAVSession::kStateWrongPassword},
    {-516, RemoteAVSession::kStateNoSecondLogin},  {-515, RemoteAVSession::kStateUserLocked},
    {-506, RemoteAVSession::kStateNotSupported},   {-512, RemoteAVSession::kStateNoPrivilege},
    {-511, RemoteAVSession::kStateConnectionsMaxed},
};

constexpr int kReceiveTimeout = -213;
constexpr int kVideoMediaType = 1;

// Every field of the frame record, the bytes by reference.
void frameToAVData(const AVFrameData &frame, AVData &data)
{
    data.setPackType(frame.getPackType());
    data.setMediaType(frame.getMediaType());
    data.setEncoderType(frame.getEncoderType());
    data.setAuxValue1(frame.getAuxValue1());
    data.setSequenceId(frame.getSequenceId());
    data.setFrameType(frame.getFrameType());
    data.setTimeStamp(frame.getTimeStamp());
    data.setTimeStamp2(frame.getTimeStamp2());
    data.setBitRate(frame.getBitRate());
    data.setAuxValue2(frame.getAuxValue2());
    data.setWidth(frame.getWidth());
    data.setHeight(frame.getHeight());
    data.setAuxValue3(frame.getAuxValue3());
    data.setFrameRate(frame.getFrameRate());
    data.setAuxValue4(frame.getAuxValue4());
    data.setAuxValue5(frame.getAuxValue5());
    data.setAuxValue6(frame.getAuxValue6());
    if (frame.getData())
        data.setDataPointer(frame.getData(), frame.getDataLength());
    data.setDataLength(frame.getDataLength());
}
} // namespace

int64_t AVSessionClock::nowSeconds()
{
    return TimeValue::now().seconds();
}

void AVSessionClock::sleepShort()
{
    sleepFor(TimeValue(0, 10000));
}

RemoteAVSession::RemoteAVSession(int sessionId, int channel, int streamId, int protocol)
    : ZQThread("RemoteAVSession"), m_controller(new SDK_VideoControllerImpl), m_sessionId(sessionId),
      m_callerSessionId(sessionId), m_loginSessionId(sessionId), m_channel(channel), m_streamId(streamId),
      m_protocol(protocol)
{
    m_controller->setChannelId(channel);
    m_controller->setStreamId(streamId);
    m_controller->setTransferType(protocol);
    // Where the login moves after a re-login stays known while this session exists.
    DeviceSessionManager::getInstance()->watchSession(sessionId);
}

RemoteAVSession::~RemoteAVSession()
{
    stop();
    m_controller.reset();
    DeviceSessionManager::getInstance()->unwatchSession(m_callerSessionId);
}

void RemoteAVSession::setNotifyTarget(uint64_t window, uint32_t message, int64_t lParam)
{
    std::lock_guard<std::mutex> guard(m_targetLock);
    m_window = window;
    m_message = message;
    m_lParam = lParam;
}

void RemoteAVSession::setClock(AVSessionClock *clock)
{
    if (!isRunning())
        m_clock = clock ? clock : &m_systemClock;
}

int RemoteAVSession::start()
{
    if (isRunning())
        return -11;
    join(); // a thread that ended by itself leaves its handle
    // The login may have moved to a new session since the last run (stop gave back our own).
    const int current = DeviceSessionManager::getInstance()->currentSessionOf(m_callerSessionId);
    if (m_ownSessionId == 0 && current != m_loginSessionId) {
        m_loginSessionId = current;
        m_sessionId = current;
    }
    DeviceInfoEx device;
    if (SDK_DeviceSessionCreator::getDeviceInfo(m_sessionId, device) == 0)
        m_device = device;
    m_controller->setTransferType(m_protocol);
    if (!m_controller->attachSession(m_sessionId))
        return -503;
    m_stop = false;
    if (ZQThread::start() != 0) {
        m_stop = true;
        return -12;
    }
    return 0;
}

void RemoteAVSession::stop()
{
    m_stop = true;
    if (isRunning()) {
        m_lastNotified = 0;
        ZQThread::stop();
    }
    join();
    m_controller->close();
    m_connected = false;
    m_audioOn = false;
    m_audioWanted = false;
    m_audioRestart = true;
    destroyOwnSession();
}

void RemoteAVSession::requestStop()
{
    m_stop = true;
    m_controller->interruptDataChannel();
}

void RemoteAVSession::destroyOwnSession()
{
    const int own = m_ownSessionId.exchange(0);
    if (own == 0)
        return;
    SDK_DeviceSessionCreator::destroySession(own);
    // Back on the caller's login, so that a new start binds to it.
    m_sessionId = m_loginSessionId.load();
}

bool RemoteAVSession::followLogin()
{
    // A stream left open follows no login once the process's end takes the session manager away.
    const SingltonUse use;
    if (!use.admitted())
        return false;
    const int current = DeviceSessionManager::getInstance()->currentSessionOf(m_callerSessionId);
    if (current == m_loginSessionId)
        return false;
    // Not registered (any more): stay where we are; the next attempt looks again.
    if (!m_controller->attachSession(current))
        return false;
    m_loginSessionId = current;
    m_sessionId = current;
    m_reloginNeeded = false;
    m_loginMayBeGone = false;
    DeviceInfoEx device;
    if (SDK_DeviceSessionCreator::getDeviceInfo(current, device) == 0)
        m_device = device;
    // A login of our own made after an earlier break is no longer needed.
    const int own = m_ownSessionId.exchange(0);
    if (own != 0)
        SDK_DeviceSessionCreator::destroySession(own);
    debugPrint(3, kSource, "RemoteAVSession follows its login to session %d\n", current);
    return true;
}

int RemoteAVSession::soundOn()
{
    std::lock_guard<std::mutex> guard(m_audioLock);
    m_audioWanted = true;
    if (!m_connected || m_audioOn)
        return 0;
    const int result = m_controller->startAudio();
    // -505: the controller's audio is on already (started before a reconnect).
    if (result != 0 && result != -506 && result != -505)
        return result;
    m_audioOn = true;
    m_audioRestart = false;
    return 0;
}

int RemoteAVSession::soundOff()
{
    std::lock_guard<std::mutex> guard(m_audioLock);
    const int result = m_controller->stopAudio();
    if (result == 0)
        m_audioOn = false;
    m_audioWanted = false;
    m_audioRestart = true;
    return result;
}

void RemoteAVSession::notifyState(int state)
{
    if (m_lastNotified.exchange(state) == state)
        return;
    debugPrint(3, kSource, "RemoteAVSession state %d\n", state);
    postPlayerState(state);
}

int RemoteAVSession::refusalState(int code)
{
    for (const Refusal &refusal : kRefusals)
        if (refusal.code == code)
            return refusal.state;
    return kStateConnectFailed;
}

void RemoteAVSession::postPlayerState(int state)
{
    if (const std::atomic<bool> *muted = m_muted.load(); muted && muted->load())
        return;
    uint64_t window;
    uint32_t message;
    int64_t lParam;
    {
        std::lock_guard<std::mutex> guard(m_targetLock);
        window = m_window;
        message = m_message;
        lParam = m_lParam;
    }
    if (window != 0 && message != 0)
        postNotify(window, message, state, lParam);
}

int RemoteAVSession::relogin()
{
    // A refusal for the user or password counts with the login's own (its keep-alive's): after
    // the limit the old password is not tried again and the session stops as after a refused
    // connect (the window gets the refusal's state, then 3); the login's caller is told each
    // refusal through its connection callback.
    DeviceSessionManager *sessions = DeviceSessionManager::getInstance();
    int last = 0;
    switch (sessions->beginRelogin(m_callerSessionId, &last)) {
    case DeviceSessionManager::ReloginGate::Stop:
        notifyState(refusalState(last));
        return -2;
    case DeviceSessionManager::ReloginGate::Wait:
        return -1;
    case DeviceSessionManager::ReloginGate::Go:
        break;
    }
    int newId = 0;
    const int result = SDK_DeviceSessionCreator::createSession(m_device, kReloginTimeoutMs, newId);
    sessions->endRelogin(m_callerSessionId, result, false);
    if (result != 0)
        return -1; // an ordinary failure (state 3), retried after the back-off

    m_reloginNeeded = false;
    m_loginMayBeGone = false;
    m_sessionId = newId;
    m_controller->attachSession(newId);
    // The login made at the previous re-login is no longer used: log it out. The caller's
    // own login is never touched.
    const int previous = m_ownSessionId.exchange(newId);
    if (previous != 0)
        SDK_DeviceSessionCreator::destroySession(previous);
    return 0;
}

int RemoteAVSession::connectStream()
{
    // The login's keep-alive may have logged in again (and logged the old session out): the
    // stream goes over the login's current session, as the video controllers do.
    followLogin();
    if (m_reloginNeeded) {
        if (const int r = relogin(); r != 0)
            return r; // -2: refused for good
    }
    if (m_stop)
        return -1; // asked to stop while logging in: no new stream
    m_controller->close();
    m_controller->setStreamId(m_streamId);
    int result = m_controller->open();
    m_lastResult = result;
    if (result == 0) {
        result = m_controller->startVideo();
        m_lastResult = result;
    }
    if (result == 0) {
        m_loginMayBeGone = false;
        m_controller->startAnalysisStream();
        return 0;
    }
    if (result == -512 && m_loginMayBeGone) {
        // "Not logged in" for a login the device dropped while the stream was silent (a stalled
        // device, before the keep-alive has logged in again): the next attempt logs in anew, and
        // only a refusal over that new login is final.
        m_loginMayBeGone = false;
        m_reloginNeeded = true;
        notifyState(kStateConnectFailed);
        return -1;
    }
    for (const Refusal &refusal : kRefusals) {
        if (refusal.code == result) {
            notifyState(refusal.state);
            return -2;
        }
    }
    notifyState(kStateConnectFailed);
    return -1;
}

void RemoteAVSession::switchAudio()
{
    std::lock_guard<std::mutex> guard(m_audioLock);
    if (m_audioWanted && !m_audioOn && m_audioRestart) {
        m_controller->stopAudio();
        const int result = m_controller->startAudio();
        if (result == 0 || result == -506) {
            m_audioOn = true;
            m_audioRestart = false;
        }
    } else if (!m_audioWanted && m_audioOn) {
        if (m_controller->stopAudio() == 0)
            m_audioOn = false;
    }
}

void RemoteAVSession::readOne(int64_t &mark)
{
    const int result = m_controller->readFrame(m_frame, false, true);
    if (result == kReceiveTimeout) {
        if (m_clock->nowSeconds() - mark <= kSilenceSeconds) {
            m_clock->sleepShort();
            return;
        }
        // Silent too long: reconnect at once in the same login.
        m_connected = false;
        m_loginMayBeGone = true;
        m_audioOn = false;
        m_streamLost = true;
        notifyState(kStateStreamBroken);
        mark = m_clock->nowSeconds();
        m_audioRestart = true;
        return;
    }
    if (result != 0) {
        // A broken data path: the next connect logs in again first.
        m_connected = false;
        m_audioOn = false;
        m_streamLost = true;
        notifyState(kStateStreamBroken);
        m_audioRestart = true;
        m_reloginNeeded = true;
        m_clock->sleepShort();
        return;
    }
    if (m_streamLost) {
        notifyState(kStateFirstFrame);
        m_streamLost = false;
    }
    mark = m_clock->nowSeconds();
    if (m_frame.getMediaType() == kVideoMediaType) {
        m_bitRate = m_frame.getBitRate();
        m_frameRate = m_frame.getFrameRate();
        m_codec = m_frame.getEncoderType();
        m_width = m_frame.getWidth();
        m_height = m_frame.getHeight();
    }
    AVData data;
    frameToAVData(m_frame, data);
    deliver(&data);
}

void RemoteAVSession::streamLoop()
{
    int64_t mark = m_clock->nowSeconds();
    bool tryNow = true;
    while (!m_stop) {
        if (!m_connected) {
            if (tryNow) {
                const int result = connectStream();
                if (result == -2) {
                    m_reloginNeeded = true;
                    notifyState(kStateConnectFailed);
                    break;
                }
                if (result == -1) {
                    ++m_failures;
                    m_connected = false;
                    m_audioOn = false;
                    m_audioRestart = true;
                    notifyState(kStateConnectFailed);
                } else {
                    m_failures = 0;
                    m_connected = true;
                    notifyState(kStateOpened);
                }
                tryNow = false;
                mark = m_clock->nowSeconds();
            }
            if (!m_connected) {
                const int64_t wait = std::min(kBackOffStepSeconds * m_failures, kBackOffCapSeconds);
                if (m_clock->nowSeconds() - mark < wait) {
                    m_clock->sleepShort();
                } else {
                    mark = m_clock->nowSeconds();
                    tryNow = true;
                }
                continue;
            }
        }
        switchAudio();
        const bool wasConnected = m_connected;
        readOne(mark);
        if (wasConnected && !m_connected)
            tryNow = true;
    }
    m_controller->stopAnalysisStream();
    m_controller->close();
    m_connected = false;
    m_audioOn = false;
    m_audioRestart = true;
}

int RemoteAVSession::run()
{
    notifyStarted();
    streamLoop();
    return 0;
}

void RemoteAVSession::deliver(AVData *data)
{
    deliverToConsumers(data);
}
