// AVPlayer's own operations: stored window and rectangle, the combined steps and
// the audio routes to its audio player.
#include "media/AVPlayer.h"

#include "media/AudioPlayer.h"

#include <cstdio>

AVPlayer::AVPlayer() : m_video(new VideoPlayer), m_audio(new AudioPlayer) {}

AVPlayer::~AVPlayer()
{
    delete m_video;
    delete m_audio;
}

void AVPlayer::setDisplayWindow(uint64_t window, int32_t left, int32_t top, int32_t width, int32_t height)
{
    m_window = window;
    m_rect[0] = left, m_rect[1] = top, m_rect[2] = width, m_rect[3] = height;
    m_video->setDisplayWindow(window, left, top, width, height);
}

void AVPlayer::setWindow(uint64_t window)
{
    m_window = window;
    m_video->setWindow(window);
}

void AVPlayer::setDisplayRect(int32_t left, int32_t top, int32_t width, int32_t height)
{
    m_rect[0] = left, m_rect[1] = top, m_rect[2] = width, m_rect[3] = height;
    m_video->setDisplayRect(left, top, width, height);
}

int AVPlayer::stopAndClose()
{
    stop();
    close();
    return 0;
}

int AVPlayer::openAndPlay()
{
    open();
    play();
    return 0;
}

int AVPlayer::pushVideoFrame(AVData *frame)
{
    const int r = m_video->pushVideoFrame(frame);
    if (r != 0)
        std::printf("[%s %s %d] m_pobjVideoPlayer->pushVideoFrame(); nRet=%d Failed\n", "AVPlayer",
                    "AVPlayer::pushVideoFrame", 352, r);
    return r;
}

void AVPlayer::getDisplayRect(int32_t *left, int32_t *top, int32_t *width, int32_t *height)
{
    *left = m_rect[0], *top = m_rect[1], *width = m_rect[2], *height = m_rect[3];
}

void AVPlayer::setAudioSetting1(int32_t v) { if (m_audio) m_audio->setOptionFlag(v); }
void AVPlayer::setAudioInfo(const AudioInfo &info) { if (m_audio) m_audio->setAudioInfo(info); }
void AVPlayer::setAudioSetting3(int32_t v) { if (m_audio) m_audio->setOptionValue(v); }
void AVPlayer::setAudioSetting4(int32_t v) { if (m_audio) m_audio->setExtraOption(v); }
int AVPlayer::openAudio() { return m_audio ? m_audio->open() : kNoAudio; }
void AVPlayer::closeAudio() { if (m_audio) m_audio->close(); }
int AVPlayer::playAudio() { return m_audio ? m_audio->play() : kNoAudio; }
int AVPlayer::pauseAudio() { return m_audio ? m_audio->pause() : kNoAudio; }
int AVPlayer::stopAudio() { return m_audio ? m_audio->stop() : kNoAudio; }
int AVPlayer::setVolume(int32_t volume) { return m_audio ? m_audio->setVolume(volume) : kNoAudio; }
int AVPlayer::getVolume(int32_t *volume) { return m_audio ? m_audio->getVolume(volume) : kNoAudio; }
int AVPlayer::clearAudioQueue()
{
    if (!m_audio)
        return kNoAudio;
    m_audio->clear();
    return 0;
}
int AVPlayer::pushAudioData(AVData *frame) { return m_audio ? m_audio->inputData(frame) : kNoAudio; }
bool AVPlayer::isAudioQueueEmpty() { return m_audio ? m_audio->isEmpty() : false; }
bool AVPlayer::isAudioQueueFull() { return m_audio ? m_audio->isFull() : false; }
void AVPlayer::setAudioIntSetting(int32_t v) { if (m_audio) m_audio->setChannelMode(v); }
int32_t AVPlayer::getAudioIntSetting() { return m_audio ? m_audio->getChannelMode() : kNoAudio; }

void AVPlayer::moveFisheyeRegion(int32_t region, int32_t x, int32_t y, int32_t zoom)
{
    if (region > 0)
        m_video->moveFisheyeRegion(region, x, y, zoom);
}

void AVPlayer::getFisheyeRegionPosition(int32_t region, int32_t *x, int32_t *y)
{
    if (region > 0)
        m_video->getFisheyeRegionPosition(region, x, y);
}

void AVPlayer::setFisheyeRegionPosition(int32_t region, int32_t x, int32_t y)
{
    if (region > 0)
        m_video->setFisheyeRegionPosition(region, x, y);
}
