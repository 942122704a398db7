// The live player settings and their application at start.
#include "media/LivePlayerCore.h"

#include "base/TextConversion.h"
#include "media/LiveWindow.h"

#include <atomic>
#include <string>

namespace {
// Keeps the display and draw settings of a live player and turns each request into calls on the
// LiveAVPlayer it owns. A setter stores its value first and forwards it only once started() holds,
// so values set earlier wait in the members until start() pushes them all to the video player and
// opens it. Playback, sound, picture and zoom requests are refused with -6 before that, while
// refresh() then does nothing and snapShot() answers 0. The window rectangle reader is shared by
// all instances.
std::atomic<LivePlayerCore::ClientRectReader> s_clientRect{&livewindow::clientRect};
}

void LivePlayerCore::setClientRectReader(ClientRectReader reader)
{
    s_clientRect = reader;
}

LivePlayerCore::LivePlayerCore() : m_live(new LiveAVPlayer) {}

// m_live is the sole owning pointer, which is why the class forbids copying: a copy would delete
// the same player twice.
LivePlayerCore::~LivePlayerCore()
{
    delete m_live;
}

void LivePlayerCore::setDrawMode(int32_t mode)
{
    m_drawMode = mode;
    if (started())
        m_live->avPlayer().setDrawMode(mode);
}

void LivePlayerCore::setRealtimeMode(int32_t mode)
{
    m_realtimeMode = mode;
    if (started())
        video().setRealtimeMode(mode);
}

void LivePlayerCore::setStretch(bool flag)
{
    m_stretch = flag;
    if (started())
        m_live->avPlayer().setStretchVideo(flag);
}

void LivePlayerCore::setAutoResize(bool flag)
{
    m_autoResize = flag;
    if (started())
        m_live->avPlayer().setAutoResize(flag);
}

void LivePlayerCore::setDrawVideoFlag(bool flag)
{
    m_drawVideo = flag;
    if (started())
        m_live->avPlayer().setDrawVideoFlag(flag);
}

void LivePlayerCore::setDrawCallback(int32_t handle, RenderDrawCallback callback, uintptr_t userWord)
{
    m_drawHandle = handle;
    m_drawCallback = callback;
    m_drawUser = userWord;
    if (started())
        video().setDrawFuncForRender(handle, callback, userWord, 0);
}

// The rectangle is read once, here, so a window resized later needs another setWindow() for its
// new size to reach the player.
void LivePlayerCore::setWindow(uint64_t window)
{
    int32_t r[4] = {0, 0, 0, 0};
    // Loaded once into a local so that the null test and the call use the same reader even if
    // another thread replaces it in between. The reader's result is not looked at: r starts as
    // zeros, and livewindow::clientRect leaves zeros when it fails.
    if (ClientRectReader reader = s_clientRect.load())
        reader(window, r);
    m_window = window;
    m_rect[0] = r[0];
    m_rect[1] = r[1];
    // Edges become a size here: a reader result of 10, 20, 650, 500 is stored as left 10, top 20,
    // width 640, height 480.
    m_rect[2] = r[2] - r[0];
    m_rect[3] = r[3] - r[1];
    if (started())
        m_live->avPlayer().setDisplayWindow(window, m_rect[0], m_rect[1], m_rect[2], m_rect[3]);
}

// An already opened player is left alone and 0 returned. Otherwise all stored settings go in
// before open(), so the player opens with them already in place. When open() fails its code is
// returned and m_state is not changed, so after a failed first start the setters go on storing
// only.
int LivePlayerCore::start()
{
    if (m_live->isOpened())
        return 0;
    IVideoPlayer &v = video();
    v.setStretchVideo(m_stretch);
    v.setDrawMode(m_drawMode);
    v.setRealtimeMode(m_realtimeMode);
    v.setDrawVideoFlag(m_drawVideo);
    v.setAutoResize(m_autoResize);
    v.setUseTimestampForVideo(m_useTimestamp);
    v.setRate(1.0f);
    v.setWindow(m_window);
    v.setDisplayRect(m_rect[0], m_rect[1], m_rect[2], m_rect[3]);
    v.setDecodeCallBack(0, nullptr, 0);
    v.setDrawFuncForRender(m_drawHandle, m_drawCallback, m_drawUser, 0);
    const int r = m_live->open();
    if (r == 0)
        m_state = Started;
    return r;
}

int LivePlayerCore::play()
{
    if (!started())
        return -6;
    // The rate goes back to normal when playback begins or resumes; a repeated play() during
    // playback leaves the current rate alone.
    if (m_live->playState() != LiveAVPlayer::Playing)
        video().setRate(1.0f);
    return m_live->play();
}

int LivePlayerCore::pause()
{
    if (!started())
        return -6;
    if (m_live->playState() == LiveAVPlayer::Stopped)
        return -6;
    return m_live->pause();
}

// Stopping a player that is already stopped counts as success, whereas pause() refuses that state
// with -6.
int LivePlayerCore::stop()
{
    if (!started())
        return -6;
    return m_live->playState() == LiveAVPlayer::Stopped ? 0 : m_live->stop();
}

int LivePlayerCore::soundOn()
{
    if (!started())
        return -6;
    return m_live->soundFlag() ? 0 : m_live->soundOn();
}

int LivePlayerCore::soundOff()
{
    if (!started())
        return -6;
    m_live->soundOff();
    return 0;
}

// The range is tested before the play state, so on a stopped player 101 gives -8 and 50 gives -6.
// Both ends, 0 and 100, are accepted.
int LivePlayerCore::setVolume(int32_t volume)
{
    if (!started())
        return -6;
    if (volume < 0 || volume > 100)
        return -8;
    if (m_live->playState() == LiveAVPlayer::Stopped)
        return -6;
    return m_live->avPlayer().setVolume(volume);
}

int LivePlayerCore::getVolume(int32_t *volume)
{
    if (!started() || m_live->playState() == LiveAVPlayer::Stopped)
        return -6;
    return m_live->avPlayer().getVolume(volume);
}

// Shared path of the four picture settings: the pointer to member selects the AVPlayer setter, so
// the start check and the 0 to 100 range are kept in one place. Unlike the volume, these may also
// be changed while playback is stopped.
int LivePlayerCore::setEffect(int32_t value, int (AVPlayer::*set)(int32_t))
{
    if (!started())
        return -6;
    if (value < 0 || value > 100)
        return -8;
    return (m_live->avPlayer().*set)(value);
}

int LivePlayerCore::getEffect(int32_t *value, int (AVPlayer::*get)(int32_t *))
{
    if (!started())
        return -6;
    return (m_live->avPlayer().*get)(value);
}

int LivePlayerCore::setBrightness(int32_t v) { return setEffect(v, &AVPlayer::setVideoBrightness); }
int LivePlayerCore::getBrightness(int32_t *v) { return getEffect(v, &AVPlayer::getVideoBrightness); }
int LivePlayerCore::setContrast(int32_t v) { return setEffect(v, &AVPlayer::setVideoContrast); }
int LivePlayerCore::getContrast(int32_t *v) { return getEffect(v, &AVPlayer::getVideoContrast); }
int LivePlayerCore::setHue(int32_t v) { return setEffect(v, &AVPlayer::setVideoHue); }
int LivePlayerCore::getHue(int32_t *v) { return getEffect(v, &AVPlayer::getVideoHue); }
int LivePlayerCore::setSaturation(int32_t v) { return setEffect(v, &AVPlayer::setVideoSaturation); }
int LivePlayerCore::getSaturation(int32_t *v) { return getEffect(v, &AVPlayer::getVideoSaturation); }

int LivePlayerCore::snapShot(const char *path, const char *type)
{
    if (!started())
        return 0;
    if (m_live->playState() == LiveAVPlayer::Stopped)
        return -6;
    // The path goes from code page 936 through wide text to UTF-8. A null path, or one that
    // converts to nothing, reaches the player as an empty string and not as a null pointer.
    std::wstring wide;
    std::string utf8;
    if (path && gbkToWide(path, wide) > 0)
        wideToUtf8(wide, utf8);
    return m_live->avPlayer().snapShot(utf8.c_str(), type);
}

int LivePlayerCore::zoomIn() { return started() ? m_live->avPlayer().zoomInVideo() : -6; }
int LivePlayerCore::zoomInEx(int32_t x, int32_t y, int32_t w, int32_t h)
{
    return started() ? m_live->avPlayer().zoomInVideoEx(x, y, w, h) : -6;
}
int LivePlayerCore::zoomOut() { return started() ? m_live->avPlayer().zoomOutVideo() : -6; }
int LivePlayerCore::restore() { return started() ? m_live->avPlayer().restoreVideo() : -6; }

void LivePlayerCore::refresh()
{
    if (started())
        m_live->avPlayer().refreshWindow();
}

// m_state stays Started, so a second call finds the player no longer open and still returns 0.
int LivePlayerCore::closePlayer()
{
    if (!started())
        return -6;
    if (m_live->isOpened())
        m_live->close();
    return 0;
}
