// VideoPlayer: the video player interface over the engine, logging the
// settings it changes.
#include "media/IVideoPlayer.h"

#include "base/DebugPrint.h"

#define VP_LOG(level, ...) debugPrint(level, __FILE__, __VA_ARGS__)

VideoPlayer::VideoPlayer() : m_engine(new H264VideoPlayer) {}

VideoPlayer::~VideoPlayer()
{
    delete m_engine;
}

void VideoPlayer::setDrawFuncForRender(int32_t handle, RenderDrawCallback callback, uintptr_t user, uint8_t flag)
{
    m_engine->setDrawFuncForRender(handle, callback, user, flag);
}

void VideoPlayer::setDecodeCallBack(uintptr_t user, DecodeCallBack callback, uintptr_t value)
{
    m_engine->setDecodeCallBack(user, callback, value);
    VP_LOG(3, "setDecodeCallBack %lX\n", reinterpret_cast<unsigned long>(callback));
}

void VideoPlayer::setUseTimestampForVideo(bool flag)
{
    m_engine->setUseTimestampForVideo(flag);
    VP_LOG(3, "setUseTimestampForVideo %d\n", flag);
}

void VideoPlayer::setDisplayWindow(uint64_t window, int32_t left, int32_t top, int32_t width, int32_t height)
{
    m_engine->setDisplayWindow(window);
    m_engine->setDisplayRect(left, top, width, height);
}

void VideoPlayer::setDisplayRect(int32_t left, int32_t top, int32_t width, int32_t height)
{
    m_engine->setDisplayRect(left, top, width, height);
}

int VideoPlayer::getLivePlayFlag(uint8_t *flag)
{
    *flag = m_engine->getLivePlayFlag() ? 1 : 0;
    return 0;
}

int VideoPlayer::getMaxDelayTime(int32_t *ms)
{
    *ms = m_engine->getMaxDelayTime();
    return 0;
}

void VideoPlayer::stepFrame()
{
    if (!m_engine->isOpened())
        return;
    if (!m_engine->isPaused())
        m_engine->pause();
    std::lock_guard<std::mutex> g(m_engine->playerMutex());
    if (m_engine->decodeOneFrame())
        m_engine->playOneFrame();
}

void VideoPlayer::setAutoClearQueueFlag(bool flag)
{
    m_engine->setAutoClearQueueFlag(flag);
    VP_LOG(3, "setAutoClearQueueFlag %d\n", flag);
}

void VideoPlayer::clearVideoQueue()
{
    m_engine->clearVideoQueue();
    VP_LOG(3, "clearVideoQueue\n");
}

int VideoPlayer::getRate(float *rate)
{
    *rate = m_engine->getRate();
    return 0;
}

int VideoPlayer::setVideoBrightness(int32_t value)
{
    m_engine->setVideoBrightness(value);
    VP_LOG(4, "setVideoBrightness %d\n", m_engine->getVideoBrightness() * 2);
    return 0;
}

int VideoPlayer::getVideoBrightness(int32_t *value)
{
    *value = m_engine->getVideoBrightness();
    return 0;
}

int VideoPlayer::setVideoContrast(int32_t value)
{
    m_engine->setVideoContrast(value);
    VP_LOG(4, "setVideoContrast %d\n", m_engine->getVideoContrast() * 2);
    return 0;
}

int VideoPlayer::getVideoContrast(int32_t *value)
{
    *value = m_engine->getVideoContrast();
    return 0;
}

int VideoPlayer::setVideoHue(int32_t value)
{
    m_engine->setVideoHue(value);
    return 0;
}

int VideoPlayer::getVideoHue(int32_t *value)
{
    *value = m_engine->getVideoHue();
    return 0;
}

int VideoPlayer::setVideoSaturation(int32_t value)
{
    m_engine->setVideoSaturation(value);
    return 0;
}

int VideoPlayer::getVideoSaturation(int32_t *value)
{
    *value = m_engine->getVideoSaturation();
    return 0;
}

int VideoPlayer::resetVideoEffect()
{
    m_engine->resetVideoEffect();
    return 0;
}

int VideoPlayer::zoomInVideo()
{
    return m_engine->zoomInVideo();
}

int VideoPlayer::zoomInVideoEx(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return m_engine->zoomInVideoEx(x, y, width, height);
}

int VideoPlayer::zoomOutVideo()
{
    return m_engine->zoomOutVideo();
}

int VideoPlayer::restoreVideo()
{
    return m_engine->restoreVideo();
}

VideoRenderRGB *VideoPlayer::setRenderCallback(uintptr_t user, RenderDrawCallback callback, uintptr_t value)
{
    VideoRenderRGB &r = m_engine->videoRender().renderer();
    r.setDrawCallback(int32_t(value), callback, user, 0);
    return &r;
}

void VideoPlayer::setPrivateDataEnable(uint8_t flag)
{
    m_engine->setPrivateDataEnable(flag != 0);
    m_engine->videoRender().renderer().setPrivateDataFlag(flag);
}

void VideoPlayer::setOverlayItems(const std::vector<OverlayShape> &items)
{
    m_engine->videoRender().renderer().setRegionQuads(items);
}

void VideoPlayer::setOverlayItemPairs(const std::vector<OverlayShape> &first, const std::vector<OverlayShape> &second)
{
    m_engine->videoRender().renderer().setShapeLists(first, second);
}

void VideoPlayer::getDisplayRect(int32_t *left, int32_t *top, int32_t *width, int32_t *height)
{
    m_engine->getDrawRect(left, top, width, height);
}

int VideoPlayer::initFisheye()
{
    const int r = m_engine->initFisheye();
    if (r != 0)
        VP_LOG(1, "m_objFisheye.init() failed\n");
    return r;
}

bool VideoPlayer::setHardwareDecode(bool flag)
{
    m_engine->setHardwareDecode(flag ? 1 : 0);
    return true;
}

void VideoPlayer::enableHardwareDecode(int32_t value)
{
    if (value == 0 || value == 1)
        m_engine->setHardwareDecode(value);
}
