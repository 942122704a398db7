// The audio codec interfaces (linear 16-bit mono 8 kHz PCM in and out) and the
// two factories that create the codec object of a codec code.
#ifndef MORVANE_MEDIA_AUDIOCODEC_H
#define MORVANE_MEDIA_AUDIOCODEC_H

#include "base/SafePointer.h"

class IAudioEncoder
{
public:
    virtual ~IAudioEncoder() = default;
    virtual bool init() = 0;
    virtual bool open() = 0;
    // Codes inBytes of PCM at in; writes the coded bytes at out and their count
    // to *outBytes. False on any refusal. Never writes into the input.
    virtual bool encode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes) = 0;
    virtual void close() = 0;
};

class IAudioDecoder
{
public:
    virtual ~IAudioDecoder() = default;
    virtual bool init() = 0;
    virtual bool open() = 0;
    virtual bool decode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes) = 0;
    virtual void close() = 0;
};

// Codes 101 (G.723.1), 102 (G.711 A-law), 103 (G.711 u-law), 107 (AMR),
// 108 (raw PCM) and 110 (AAC): creates the codec into out and gives true. Any
// other code gives false and leaves out as it was.
bool createAudioEncoder(int codec, SafePointer<IAudioEncoder> &out);
bool createAudioDecoder(int codec, SafePointer<IAudioDecoder> &out);

#endif
