// The live player: open and close of its session, consumer and recorder, and the operations
// behind the exported live player functions.
#include "media/RemoteLivePlayer.h"

#include "media/IVideoPlayer.h"
#include "media/LiveWindow.h"
#include "media/RemoteAVSession.h"
#include "media/ZQLiveRecorder.h"

#include <new>

namespace {
constexpr int kNotOpen = -503;
}

RemoteLivePlayer::RemoteLivePlayer()
    : m_recorderObject(new LiveRecorder), m_recorder(m_recorderObject), m_player(new TSLivePlayer)
{
}

RemoteLivePlayer::~RemoteLivePlayer()
{
    std::lock_guard<std::mutex> guard(m_lock);
    closeLocked();
    delete m_recorderObject;
    m_recorderObject = nullptr;
    m_recorder = nullptr;
    m_player->core().setDrawCallback(0, nullptr, 0);
    delete m_player;
    m_sessionId = 0;
}

void RemoteLivePlayer::setup(int sessionId, const RemotePlayerParam &param)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_sessionId = sessionId;
    m_channel = param.channel;
    m_streamId = param.streamId;
    m_protocol = param.protocol;
    m_displayWindow = param.window;
    LivePlayerCore &core = m_player->core();
    core.setStretch(param.stretch);
    core.setAutoResize(true);
    core.setWindow(param.window);
}

int RemoteLivePlayer::open()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_opened)
        return -505;
    auto cell = std::make_shared<LiveSessionCell>();
    RemoteAVSession *session = new (std::nothrow) RemoteAVSession(m_sessionId, m_channel, m_streamId, m_protocol);
    if (!session)
        return -2;
    cell->session = session;
    session->setNotifyTarget(m_notifyWindow, m_notifyMessage, m_notifyWord);
    session->setNotifyMute(&m_notifyMuted);
    if (m_clock)
        session->setClock(m_clock);
    int result = session->start();
    if (result == 0) {
        m_player->setSessionCell(cell);
        m_recorderObject->setSessionCell(cell);
        result = m_player->start();
        if (result != 0)
            session->stop();
    }
    if (result != 0) {
        // Nothing stays behind: the consumers are not the session's to delete.
        session->stop();
        session->removeConsumer(TSLivePlayer::kConsumerId);
        session->removeConsumer(LiveRecorder::kConsumerId);
        m_player->setSessionCell(nullptr);
        m_recorderObject->setSessionCell(nullptr);
        delete session;
        return result;
    }
    // A live view that cannot keep up tells its window (the session outlives the pool's use of
    // the engine: close stops the core before it deletes the session).
    engine().setDropListener([session](bool dropping, int64_t) {
        session->postPlayerState(dropping ? RemoteAVSession::kStateDroppingFrames
                                          : RemoteAVSession::kStateKeepsUpAgain);
    });
    m_cell = cell;
    m_haltTarget = session;
    m_opened = true;
    livewindow::acquire();
    return 0;
}

void RemoteLivePlayer::close()
{
    std::lock_guard<std::mutex> guard(m_lock);
    closeLocked();
}

void RemoteLivePlayer::haltStream()
{
    if (RemoteAVSession *session = m_haltTarget.load())
        session->requestStop();
}

void RemoteLivePlayer::closeLocked()
{
    m_playStatus = kStopped;
    m_haltTarget = nullptr;
    if (m_cell && m_cell->session) {
        RemoteAVSession *session = m_cell->session;
        session->stop();
        session->removeConsumer(TSLivePlayer::kConsumerId);
        m_player->stopCore();
        engine().setDropListener(nullptr);
        m_player->setSessionCell(nullptr);
        m_recorder->stopRecord();
        m_recorderObject->setSessionCell(nullptr);
        session->removeConsumer(LiveRecorder::kConsumerId);
        delete session;
        m_cell->session = nullptr;
    }
    m_cell.reset();
    m_sound = false;
    if (m_opened)
        livewindow::release(); // after the session, whose last notification used the window helper
    m_opened = false;
}

H264VideoPlayer &RemoteLivePlayer::engine()
{
    return static_cast<VideoPlayer &>(*m_player->core().livePlayer().avPlayer().videoPlayer()).engine();
}

int64_t RemoteLivePlayer::droppedFrames()
{
    return engine().droppedFrames();
}

RemoteAVSession *RemoteLivePlayer::checkedSession() const
{
    RemoteAVSession *session = m_cell ? m_cell->session : nullptr;
    if (!session || session->lastControllerResult() != 0)
        return nullptr;
    return session;
}

int RemoteLivePlayer::play()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!checkedSession())
        return kNotOpen;
    const int result = m_player->core().play();
    if (result == 0)
        m_playStatus = kPlaying;
    return result;
}

int RemoteLivePlayer::pause()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!checkedSession())
        return kNotOpen;
    const int result = m_player->core().pause();
    if (result == 0)
        m_playStatus = kPaused;
    return result;
}

int RemoteLivePlayer::getPlayStatus(int32_t *status)
{
    if (!status)
        return -4;
    std::lock_guard<std::mutex> guard(m_lock);
    *status = m_playStatus;
    return 0;
}

int RemoteLivePlayer::playSound()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!checkedSession())
        return kNotOpen;
    if (m_sound)
        return 0;
    const int on = m_player->soundOn();
    const int volume = m_player->core().setVolume(m_volume);
    if (on == 0 && volume == 0)
        m_sound = true;
    return on != 0 ? on : volume;
}

int RemoteLivePlayer::stopSound()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!checkedSession())
        return kNotOpen;
    if (!m_sound)
        return 0;
    m_sound = false;
    return m_player->soundOff();
}

int RemoteLivePlayer::isOnSound(uint8_t *on)
{
    if (!on)
        return -4;
    std::lock_guard<std::mutex> guard(m_lock);
    *on = m_sound ? 1 : 0;
    return 0;
}

int RemoteLivePlayer::setVolume(int32_t volume)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!checkedSession())
        return kNotOpen;
    const int result = m_player->core().setVolume(volume);
    if (result == 0)
        m_volume = volume;
    return result;
}

int RemoteLivePlayer::getVolume(int32_t *volume)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!checkedSession())
        return kNotOpen;
    return m_player->core().getVolume(volume);
}

int RemoteLivePlayer::setVideoEffect(int32_t brightness, int32_t contrast, int32_t hue, int32_t saturation)
{
    std::lock_guard<std::mutex> guard(m_lock);
    LivePlayerCore &core = m_player->core();
    const struct {
        int32_t value;
        int (LivePlayerCore::*set)(int32_t);
    } steps[] = {{brightness, &LivePlayerCore::setBrightness},
                 {contrast, &LivePlayerCore::setContrast},
                 {hue, &LivePlayerCore::setHue},
                 {saturation, &LivePlayerCore::setSaturation}};
    for (const auto &step : steps) {
        if (!checkedSession())
            return kNotOpen;
        if (const int result = (core.*step.set)(step.value); result != 0)
            return result;
    }
    return 0;
}

int RemoteLivePlayer::getVideoEffect(int32_t *brightness, int32_t *contrast, int32_t *hue, int32_t *saturation)
{
    std::lock_guard<std::mutex> guard(m_lock);
    LivePlayerCore &core = m_player->core();
    const struct {
        int32_t *value;
        int (LivePlayerCore::*get)(int32_t *);
    } steps[] = {{brightness, &LivePlayerCore::getBrightness},
                 {contrast, &LivePlayerCore::getContrast},
                 {hue, &LivePlayerCore::getHue},
                 {saturation, &LivePlayerCore::getSaturation}};
    for (const auto &step : steps) {
        if (!checkedSession())
            return kNotOpen;
        if (!step.value)
            return -4;
        if (const int result = (core.*step.get)(step.value); result != 0)
            return result;
    }
    return 0;
}

int RemoteLivePlayer::snapShot(const char *path, const char *type)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!checkedSession())
        return kNotOpen;
    // The core converts the code page 936 path to UTF-8 itself.
    return m_player->core().snapShot(path, type);
}

int RemoteLivePlayer::zoomInVideo()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return checkedSession() ? m_player->core().zoomIn() : kNotOpen;
}

int RemoteLivePlayer::zoomOutVideo()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return checkedSession() ? m_player->core().zoomOut() : kNotOpen;
}

int RemoteLivePlayer::restoreVideo()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!checkedSession())
        return kNotOpen;
    m_player->core().restore();
    return 0;
}

int RemoteLivePlayer::zoomInVideoEx(int32_t x, int32_t y, int32_t width, int32_t height)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return checkedSession() ? m_player->core().zoomInEx(x, y, width, height) : kNotOpen;
}

int RemoteLivePlayer::refresh()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!checkedSession())
        return kNotOpen;
    m_player->core().refresh();
    return 0;
}

int RemoteLivePlayer::makeKeyFrame()
{
    std::lock_guard<std::mutex> guard(m_lock);
    RemoteAVSession *session = checkedSession();
    if (!session)
        return kNotOpen;
    return session->controller().makeKeyFrame(session->channel(), session->streamId());
}

int RemoteLivePlayer::getCurrentBitRate(int32_t *value)
{
    std::lock_guard<std::mutex> guard(m_lock);
    RemoteAVSession *session = checkedSession();
    if (!session)
        return kNotOpen;
    if (!value)
        return -4;
    *value = session->bitRate();
    return 0;
}

int RemoteLivePlayer::getCurrentFrameRate(int32_t *value)
{
    std::lock_guard<std::mutex> guard(m_lock);
    RemoteAVSession *session = checkedSession();
    if (!session)
        return kNotOpen;
    if (!value)
        return -4;
    *value = session->frameRate();
    return 0;
}

int RemoteLivePlayer::getCurrentEncodeType(int32_t *value)
{
    std::lock_guard<std::mutex> guard(m_lock);
    RemoteAVSession *session = checkedSession();
    if (!session)
        return kNotOpen;
    if (!value)
        return -4;
    *value = session->codec();
    return 0;
}

int RemoteLivePlayer::getPictureSize(int32_t *width, int32_t *height)
{
    std::lock_guard<std::mutex> guard(m_lock);
    RemoteAVSession *session = checkedSession();
    if (!session)
        return kNotOpen;
    if (!width || !height)
        return -4;
    *width = session->width();
    *height = session->height();
    return 0;
}

int RemoteLivePlayer::getCurrentStreamId(int32_t *value)
{
    std::lock_guard<std::mutex> guard(m_lock);
    RemoteAVSession *session = checkedSession();
    if (!session)
        return kNotOpen;
    if (!value)
        return -4;
    *value = session->controller().getStreamId();
    return 0;
}

int RemoteLivePlayer::setDrawVideoMode(int32_t mode)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_player->core().setDrawMode(mode);
    return 0;
}

int RemoteLivePlayer::setDrawVideoFlag(bool flag)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_player->core().setDrawVideoFlag(flag);
    return 0;
}

int RemoteLivePlayer::setRealtimeMode(int32_t mode)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_player->core().setRealtimeMode(mode);
    return 0;
}

int RemoteLivePlayer::setDrawCallback(int32_t handle, RenderDrawCallback callback, uintptr_t userWord)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_drawHandle = handle;
    m_drawCallback = callback;
    m_drawUser = userWord;
    m_player->core().setDrawCallback(handle, callback, userWord);
    return 0;
}

int RemoteLivePlayer::setNotifyWindow(uint64_t window, uint32_t message, int64_t lParam)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_notifyWindow = window;
    m_notifyMessage = message;
    m_notifyWord = lParam;
    if (m_cell && m_cell->session)
        m_cell->session->setNotifyTarget(window, message, lParam);
    return 0;
}

int RemoteLivePlayer::setRecordFile(const char *path, int format)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const int rc = m_recorder->setRecordFile(path);
    if (rc == 0)
        m_recorder->setRecordFormat(format);
    return rc;
}

int RemoteLivePlayer::startRecord()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_recorder)
        return -4;
    m_recorder->setNotifyWindow(&m_notifyWindow, &m_notifyMessage, m_notifyWord);
    return m_recorder->startRecord() ? 0 : -6;
}

int RemoteLivePlayer::stopRecord()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_recorder->stopRecord();
    return 0;
}

int RemoteLivePlayer::getRecordStatus(int32_t *status)
{
    if (!status)
        return -4;
    std::lock_guard<std::mutex> guard(m_lock);
    *status = m_recorder->getRecordStatus();
    // Started (as it may be while the stream is lost, like any start), but no frame reaches it.
    if (*status == ZQLiveRecorder::kRecording && m_opened && !checkedSession())
        *status = kRecordWaitingForStream;
    return 0;
}
