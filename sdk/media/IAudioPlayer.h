// The audio player facade a player pair holds: 18 operations in this order
// (AudioPlayer.h implements it).
#ifndef MORVANE_MEDIA_IAUDIOPLAYER_H
#define MORVANE_MEDIA_IAUDIOPLAYER_H

#include "domain/records/AVData.h"

#include <cstdint>

class IAudioPlayer
{
public:
    virtual ~IAudioPlayer() = default;
    virtual void setSetting1(int32_t value) = 0; // option flag
    virtual void setSetting2(int32_t value) = 0; // format (playback is always 8 kHz mono 16-bit)
    virtual void setSetting3(int32_t value) = 0; // option value
    virtual void setSetting4(int32_t value) = 0; // no effect
    virtual int open() = 0;
    virtual void close() = 0;
    virtual int play() = 0;
    virtual int pause() = 0;
    virtual int stop() = 0;
    virtual int setVolume(int32_t volume) = 0;
    virtual int getVolume(int32_t *volume) = 0;
    virtual int clearQueue() = 0;
    virtual int inputData(AVData *frame) = 0;
    virtual bool isQueueEmpty() = 0;
    virtual bool isQueueFull() = 0;
    virtual void setIntSetting(int32_t value) = 0; // channel mode
    virtual int32_t getIntSetting() = 0;
};

#endif
