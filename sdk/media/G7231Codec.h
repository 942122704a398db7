// G.723.1 speech codec (codes 101): one libavcodec g723_1 context per codec
// object, coding at 6.3 kbit/s (high-pass filter on, no VAD) or decoding all
// four frame kinds with the post-filter on; 240-sample frames.
#ifndef MORVANE_MEDIA_G7231CODEC_H
#define MORVANE_MEDIA_G7231CODEC_H

#include "media/AudioCodec.h"

#include <cstdint>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

class G7231Codec
{
public:
    static constexpr int kCoding = 1, kDecoding = 2;
    static constexpr int kFrameBytes = 480; // 240 samples of PCM

    G7231Codec() = default;
    ~G7231Codec();
    G7231Codec(const G7231Codec &) = delete;
    G7231Codec &operator=(const G7231Codec &) = delete;

    // Sets the direction and opens the library coder for it; false when the
    // library refuses.
    bool initCoder();
    bool initDecoder();
    // Gives the codec its output buffer (48 bytes coding, 480 decoding) or frees it.
    void allocOutput(int bytes);
    void freeOutput();
    // Coding: 240 samples at frame in, the packed frame to the output buffer.
    // Decoding: one coded frame of the given length in, 240 samples out.
    bool codeFrame(const uint8_t *frame, int length);
    // Bytes of the last result: 24/20/4/1 by the packed frame's kind, 480 decoding.
    int outputBytes() const;
    const uint8_t *output() const { return m_output; }
    int mode() const { return m_mode; }

private:
    void release();

    uint8_t *m_output = nullptr;
    int m_mode = kDecoding;
    AVCodecContext *m_context = nullptr;
    AVFrame *m_frame = nullptr;
    AVPacket *m_packet = nullptr;
};

// Length of a coded frame from the two low bits of its first byte.
int g7231FrameLength(uint8_t first);

class G7231Encoder : public IAudioEncoder
{
public:
    bool init() override { return true; }
    bool open() override;
    bool encode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes) override;
    void close() override;

private:
    G7231Codec m_codec;
    bool m_open = false;
    uint8_t m_carry[G7231Codec::kFrameBytes] = {};
    int m_waiting = 0;
};

class G7231Decoder : public IAudioDecoder
{
public:
    bool init() override { return true; }
    bool open() override;
    bool decode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes) override;
    void close() override;

private:
    G7231Codec m_codec;
    bool m_open = false;
};

#endif
