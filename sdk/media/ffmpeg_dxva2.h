// Hardware decoding glue: with hardware requested, FFmpeg decodes on the graphics
// card (VA-API, then CUDA) and each picture is downloaded to system memory.
// Failing steps are written to "ffmpegDxva2.log" with the step's text.
#ifndef MORVANE_MEDIA_FFMPEG_DXVA2_H
#define MORVANE_MEDIA_FFMPEG_DXVA2_H

#include <cstdint>

struct AVBufferRef;
struct AVCodecContext;
struct AVFrame;

struct DxvaStream
{
    AVBufferRef *device = nullptr;
    int hwFormat = -1;     // AVPixelFormat of the device's frames
    int activeAccel = 1;   // 3 once the format hook chose the hardware format
};

// Set-up before avcodec_open2: 0, or -22 (no window, profile refused, no device,
// no hardware configuration for the codec). Installs the format hook on success.
int dxva2_init(AVCodecContext *ctx, uint64_t window, DxvaStream *stream);
// Copies a hardware frame into sw (system memory): 0 or a negative code.
int dxva2_retrieve_data_call(AVFrame *hardware, AVFrame *sw);
// Releases the device; the stream is bare afterwards.
void dxvaTeardown(AVCodecContext *ctx, DxvaStream *stream);

#endif
