// AVPlayer: one video player and one audio player behind 89 operations in slot
// order; nearly every one forwards.
#ifndef MORVANE_MEDIA_AVPLAYER_H
#define MORVANE_MEDIA_AVPLAYER_H

#include "media/IAudioPlayer.h"
#include "media/IVideoPlayer.h"

class AVPlayer
{
public:
    static constexpr int kNoAudio = -4;

    AVPlayer();
    virtual ~AVPlayer();                                                                   // 0
    AVPlayer(const AVPlayer &) = delete;
    AVPlayer &operator=(const AVPlayer &) = delete;

    virtual int reserved1() { return 0; }                                                  // 1
    virtual void setDrawMode(int32_t mode) { m_video->setDrawMode(mode); }                 // 2
    virtual void setStretchVideo(bool flag) { m_video->setStretchVideo(flag); }            // 3
    virtual void reserved4(int32_t v) { m_video->reserved6(v); }                           // 4
    virtual void reserved5(int32_t v) { m_video->reserved7(v); }                           // 5
    virtual void setUseTimestampForVideo(bool flag) { m_video->setUseTimestampForVideo(flag); } // 6
    virtual void reserved7(int32_t v) { m_video->reserved9(v); }                           // 7
    virtual void reserved8(int32_t v) { m_video->reserved19(v); }                          // 8
    virtual void reserved9(int32_t v) { m_video->reserved10(v); }                          // 9
    virtual void reserved10(int32_t v) { m_video->reserved11(v); }                         // 10
    virtual void setInputQueueMaxSize(int32_t size) { m_video->setInputQueueMaxSize(size); } // 11
    virtual void setDisplayWindow(uint64_t window, int32_t left, int32_t top, int32_t width, int32_t height); // 12
    virtual void setWindow(uint64_t window);                                               // 13
    virtual void setDisplayRect(int32_t left, int32_t top, int32_t width, int32_t height); // 14
    virtual void refreshWindow() { m_video->refreshWindow(); }                             // 15
    virtual void setDrawVideoFlag(bool flag) { m_video->setDrawVideoFlag(flag); }          // 16
    virtual void setAutoResize(bool flag) { m_video->setAutoResize(flag); }                // 17
    virtual void setLivePlayFlag(bool flag) { m_video->setLivePlayFlag(flag); }            // 18
    virtual int getLivePlayFlag(uint8_t *flag) { return m_video->getLivePlayFlag(flag); }  // 19
    virtual void setMaxDelayTime(int32_t ms) { m_video->setMaxDelayTime(ms); }             // 20
    virtual int getMaxDelayTime(int32_t *ms) { return m_video->getMaxDelayTime(ms); }      // 21
    virtual void setUseReverseTimestampForVideo(int32_t f) { m_video->setUseReverseTimestampForVideo(f); } // 22
    virtual void setDrawFuncForRender(int32_t handle, RenderDrawCallback cb, uintptr_t user, uint8_t flag)
    {
        m_video->setDrawFuncForRender(handle, cb, user, flag);
    } // 23
    virtual VideoRenderRGB *setRenderCallback(uintptr_t user, RenderDrawCallback cb, uintptr_t value)
    {
        return m_video->setRenderCallback(user, cb, value);
    } // 24
    virtual void setRenderFlag(uint8_t flag) { m_video->setRenderFlag(flag); }             // 25
    virtual int open() { return m_video->open(); }                                         // 26
    virtual void close() { m_video->close(); }                                             // 27
    virtual int stopAndClose();                                                            // 28
    virtual int openAndPlay();                                                             // 29
    virtual int play() { return m_video->play(); }                                         // 30
    virtual int pause() { return m_video->pause(); }                                       // 31
    virtual int stop() { return m_video->stop(); }                                         // 32
    virtual void stepFrame() { m_video->stepFrame(); }                                     // 33
    virtual void setAutoClearQueueFlag(bool flag) { m_video->setAutoClearQueueFlag(flag); } // 34
    virtual void clearVideoQueue() { m_video->clearVideoQueue(); }                         // 35
    virtual int pushVideoFrame(AVData *frame);                                             // 36
    virtual int pushAVData(AVData *frame) { return m_video->pushAVData(frame); }           // 37
    virtual int reserved38() { return 0; }                                                 // 38
    virtual bool isVideoQueueEmpty() { return m_video->isVideoQueueEmpty(); }             // 39
    virtual bool isVideoQueueFull() { return m_video->isVideoQueueFull(); }               // 40
    virtual void setRate(float rate) { m_video->setRate(rate); }                           // 41
    virtual int getRate(float *rate) { return m_video->getRate(rate); }                    // 42
    virtual int setVideoBrightness(int32_t v) { return m_video->setVideoBrightness(v); }   // 43
    virtual int getVideoBrightness(int32_t *v) { return m_video->getVideoBrightness(v); }  // 44
    virtual int setVideoContrast(int32_t v) { return m_video->setVideoContrast(v); }       // 45
    virtual int getVideoContrast(int32_t *v) { return m_video->getVideoContrast(v); }      // 46
    virtual int setVideoHue(int32_t v) { return m_video->setVideoHue(v); }                 // 47
    virtual int getVideoHue(int32_t *v) { return m_video->getVideoHue(v); }                // 48
    virtual int setVideoSaturation(int32_t v) { return m_video->setVideoSaturation(v); }   // 49
    virtual int getVideoSaturation(int32_t *v) { return m_video->getVideoSaturation(v); }  // 50
    virtual int resetVideoEffect() { return m_video->resetVideoEffect(); }                 // 51
    virtual int64_t getLastPlayedSequence() { return m_video->getLastPlayedSequence(); }   // 52
    virtual int64_t getLastPlayedTimestamp() { return m_video->getLastPlayedTimestamp(); } // 53
    virtual void getPictureSize(int32_t *w, int32_t *h) { m_video->getPictureSize(w, h); } // 54
    virtual int snapShot(const char *path, const char *type) { return m_video->snapShot(path, type); } // 55
    virtual int reserved56(int32_t a, int32_t b, int32_t c) { return m_video->reserved53(a, b, c); } // 56
    virtual int zoomInVideo() { return m_video->zoomInVideo(); }                           // 57
    virtual int zoomInVideoEx(int32_t x, int32_t y, int32_t w, int32_t h) { return m_video->zoomInVideoEx(x, y, w, h); } // 58
    virtual int zoomOutVideo() { return m_video->zoomOutVideo(); }                         // 59
    virtual int restoreVideo() { return m_video->restoreVideo(); }                         // 60
    virtual uint64_t getWindow() { return m_window; }                                      // 61
    virtual void getDisplayRect(int32_t *left, int32_t *top, int32_t *width, int32_t *height); // 62
    virtual void setAudioSetting1(int32_t v);                                              // 63
    virtual void setAudioInfo(const AudioInfo &info);                                      // 64
    virtual void setAudioSetting3(int32_t v);                                              // 65
    virtual void setAudioSetting4(int32_t v);                                              // 66
    virtual int openAudio();                                                               // 67
    virtual void closeAudio();                                                             // 68
    virtual int playAudio();                                                               // 69
    virtual int pauseAudio();                                                              // 70
    virtual int stopAudio();                                                               // 71
    virtual int setVolume(int32_t volume);                                                 // 72
    virtual int getVolume(int32_t *volume);                                                // 73
    virtual int clearAudioQueue();                                                         // 74
    virtual int pushAudioData(AVData *frame);                                              // 75
    virtual bool isAudioQueueEmpty();                                                      // 76
    virtual bool isAudioQueueFull();                                                       // 77
    virtual void setAudioIntSetting(int32_t v);                                            // 78
    virtual int32_t getAudioIntSetting();                                                  // 79
    virtual int initFisheye() { return m_video->initFisheye(); }                           // 80
    virtual void uninitFisheye() { m_video->uninitFisheye(); }                             // 81
    virtual void setFisheyeMountMode(int32_t m) { m_video->setFisheyeMountMode(m); }       // 82
    virtual void setFisheyeLayout(int32_t l) { m_video->setFisheyeLayout(l); }             // 83
    virtual void moveFisheyeRegion(int32_t region, int32_t x, int32_t y, int32_t zoom);    // 84
    virtual void getFisheyeRegionPosition(int32_t region, int32_t *x, int32_t *y);         // 85
    virtual void setFisheyeRegionPosition(int32_t region, int32_t x, int32_t y);           // 86
    virtual bool setHardwareDecode(bool flag) { return m_video->setHardwareDecode(flag); } // 87
    virtual void enableHardwareDecode(int32_t v) { m_video->enableHardwareDecode(v); }     // 88

    IVideoPlayer *videoPlayer() { return m_video; }
    IAudioPlayer *audioPlayer() { return m_audio; }

private:
    IVideoPlayer *m_video;
    IAudioPlayer *m_audio = nullptr;
    int32_t m_rect[4] = {0, 0, 0, 0};
    uint64_t m_window = 0;
};

#endif
