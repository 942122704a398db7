// AAC (code 110): libavcodec's native AAC encoder (Main profile, 8000 Hz mono,
// cut-off 3600 Hz) written as ADTS frames, 1024-sample input frames with a
// 2048-byte carry; FAAD2 decodes ADTS payloads to the first channel.
#ifndef MORVANE_MEDIA_AACCODEC_H
#define MORVANE_MEDIA_AACCODEC_H

#include "media/AudioCodec.h"

#include <cstdint>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

class AACEncoder : public IAudioEncoder
{
public:
    static constexpr int kFrameBytes = 2048;  // 1024 samples of PCM
    static constexpr int kMaxOutput = 768;    // largest coded frame the caller must allow for

    ~AACEncoder() override;
    bool init() override;
    bool open() override { return true; }
    bool encode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes) override;
    void close() override {}

private:
    bool encodeFrame(const uint8_t *pcm, char *out, int outCapacity, int *written, const char *step);

    AVCodecContext *m_context = nullptr;
    AVFrame *m_frame = nullptr;
    AVPacket *m_packet = nullptr;
    int64_t m_pts = 0;
    uint8_t *m_carry = nullptr;
    int m_waiting = 0;
};

class AACDecoder : public IAudioDecoder
{
public:
    static constexpr int kMaxAdtsFrame = 8191;
    static constexpr int kFramePcmBytes = 2048;

    ~AACDecoder() override;
    bool init() override { return true; }
    bool open() override;
    bool decode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes) override;
    void close() override;

private:
    void *m_handle = nullptr;
    bool m_initialised = false;
    bool m_overflowLogged = false;
    uint8_t m_frame[kMaxAdtsFrame] = {};
};

// Finds the next ADTS frame in [data, data+size) from pos: true with its start and
// length. A length below the 7-byte header is no frame (the search moves on one
// byte); a frame longer than what remains ends the search.
bool findAdtsFrame(const uint8_t *data, int size, int &pos, int &length);

#endif
