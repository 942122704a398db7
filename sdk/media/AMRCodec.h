// AMR-NB (code 107) over opencore-amrnb: 160-sample frames coded at 6.7 kbit/s
// into 18-byte octet-aligned frames (RFC 4867 storage form), DTX off.
#ifndef MORVANE_MEDIA_AMRCODEC_H
#define MORVANE_MEDIA_AMRCODEC_H

#include "media/AudioCodec.h"

#include <vector>

class AMREncoder : public IAudioEncoder
{
public:
    static constexpr int kFrameBytes = 320, kCodedBytes = 18;
    ~AMREncoder() override;
    bool init() override { return true; }
    bool open() override;
    bool encode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes) override;
    void close() override;

private:
    void *m_state = nullptr;
    std::vector<char> m_carry;
    int m_waiting = 0;
};

class AMRDecoder : public IAudioDecoder
{
public:
    ~AMRDecoder() override;
    bool init() override { return true; }
    bool open() override;
    bool decode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes) override;
    void close() override;

private:
    void *m_state = nullptr;
};

#endif
