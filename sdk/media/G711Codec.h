// G.711 A-law and u-law: the sample and code conversions by segment search and
// the four stateless codec classes (codes 102 and 103).
#ifndef MORVANE_MEDIA_G711CODEC_H
#define MORVANE_MEDIA_G711CODEC_H

#include "media/AudioCodec.h"

#include <cstdint>

namespace g711 {
uint8_t linearToAlaw(int16_t sample);
uint8_t linearToUlaw(int16_t sample);
int16_t alawToLinear(uint8_t code);
int16_t ulawToLinear(uint8_t code);
} // namespace g711

class G711AEncoder : public IAudioEncoder
{
public:
    bool init() override { return true; }
    bool open() override { return true; }
    bool encode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes) override;
    void close() override {}
};

class G711UEncoder : public IAudioEncoder
{
public:
    bool init() override { return true; }
    bool open() override { return true; }
    bool encode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes) override;
    void close() override {}
};

class G711ADecoder : public IAudioDecoder
{
public:
    bool init() override { return true; }
    bool open() override { return true; }
    bool decode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes) override;
    void close() override {}
};

class G711UDecoder : public IAudioDecoder
{
public:
    bool init() override { return true; }
    bool open() override { return true; }
    bool decode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes) override;
    void close() override {}
};

// Raw PCM (code 108): the input copied as it is.
class PcmEncoder : public IAudioEncoder
{
public:
    bool init() override { return true; }
    bool open() override { return true; }
    bool encode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes) override;
    void close() override {}
};

class PcmDecoder : public IAudioDecoder
{
public:
    bool init() override { return true; }
    bool open() override { return true; }
    bool decode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes) override;
    void close() override {}
};

#endif
