// The audio player facade a player pair holds: 18 operations in this order
// (AudioPlayer.h implements it).
#ifndef MORVANE_MEDIA_IAUDIOPLAYER_H
#define MORVANE_MEDIA_IAUDIOPLAYER_H

#include "domain/records/AVData.h"
#include "domain/records/StreamFormatRecords.h"

#include <cstdint>

class IAudioPlayer
{
public:
    virtual ~IAudioPlayer() = default;
    virtual void setOptionFlag(int32_t value) = 0;         // the low byte; playback does not consult it
    virtual void setAudioInfo(const AudioInfo &info) = 0;  // open sets 8 kHz mono 16-bit again
    virtual void setOptionValue(int32_t value) = 0;        // kept by the refill thread, not consulted
    virtual void setExtraOption(int32_t value) = 0;        // no effect
    virtual int open() = 0;
    virtual void close() = 0;
    virtual int play() = 0;
    virtual int pause() = 0;
    virtual int stop() = 0;
    virtual int setVolume(int32_t volume) = 0;
    virtual int getVolume(int32_t *volume) = 0;
    virtual void clear() = 0;
    virtual int inputData(AVData *frame) = 0;
    virtual bool isEmpty() = 0;
    virtual bool isFull() = 0;
    virtual void setChannelMode(int32_t mode) = 0;
    virtual int32_t getChannelMode() = 0;
};

#endif
