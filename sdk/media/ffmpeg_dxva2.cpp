// Hardware device set-up and picture download for hardware decoding.
#include "media/ffmpeg_dxva2.h"

#include "media/DecoderSupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext.h>
}

namespace {

// The device kinds tried in order.
const AVHWDeviceType kDeviceTypes[] = {AV_HWDEVICE_TYPE_VAAPI, AV_HWDEVICE_TYPE_CUDA};

AVPixelFormat dxvaGetFormat(AVCodecContext *ctx, const AVPixelFormat *offered)
{
    auto *stream = static_cast<DxvaStream *>(ctx->opaque);
    for (const AVPixelFormat *p = offered; *p != AV_PIX_FMT_NONE; ++p) {
        if (stream && *p == stream->hwFormat) {
            stream->activeAccel = 3;
            return *p;
        }
    }
    // The card refuses this stream: FFmpeg's software choice.
    return avcodec_default_get_format(ctx, offered);
}

} // namespace

int dxva2_init(AVCodecContext *ctx, uint64_t window, DxvaStream *stream)
{
    if (!window)
        return -22;
    if (ctx->codec_id == AV_CODEC_ID_H264 && (ctx->profile & ~0x200) > 100) {
        av_log(ctx, AV_LOG_VERBOSE, "Unsupported H.264 profile for DXVA2 HWAccel: %d\n", ctx->profile);
        HARD_DECODE_LOG("Unsupported H.264 profile for DXVA2 HWAccel");
        return -22;
    }
    if (ctx->codec_id == AV_CODEC_ID_HEVC && ctx->profile != 1 && ctx->profile != 2) {
        av_log(ctx, AV_LOG_VERBOSE, "Unsupported HEVC profile for DXVA2 HWAccel: %d\n", ctx->profile);
        HARD_DECODE_LOG("Unsupported HEVC profile for DXVA2 HWAccel");
        return -22;
    }
    if (ctx->codec_id != AV_CODEC_ID_H264 && ctx->codec_id != AV_CODEC_ID_HEVC) {
        av_log(ctx, AV_LOG_VERBOSE, "No decoder device for codec found\n");
        HARD_DECODE_LOG("No decoder device for codec found");
        return -22;
    }
    const AVCodec *codec = avcodec_find_decoder(ctx->codec_id);
    for (AVHWDeviceType type : kDeviceTypes) {
        int format = -1;
        for (int i = 0; codec; ++i) {
            const AVCodecHWConfig *config = avcodec_get_hw_config(codec, i);
            if (!config)
                break;
            if ((config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX) && config->device_type == type) {
                format = config->pix_fmt;
                break;
            }
        }
        if (format < 0)
            continue;
        AVBufferRef *device = nullptr;
        if (av_hwdevice_ctx_create(&device, type, nullptr, nullptr, 0) < 0)
            continue;
        stream->device = device;
        stream->hwFormat = format;
        ctx->hw_device_ctx = av_buffer_ref(device);
        ctx->opaque = stream;
        ctx->get_format = dxvaGetFormat;
        return 0;
    }
    HARD_DECODE_LOG("create Direct3D device Failed");
    return -22;
}

int dxva2_retrieve_data_call(AVFrame *hardware, AVFrame *sw)
{
    av_frame_unref(sw);
    const int r = av_hwframe_transfer_data(sw, hardware, 0);
    if (r < 0)
        return r;
    sw->width = hardware->width;
    sw->height = hardware->height;
    return 0;
}

void dxvaTeardown(AVCodecContext *ctx, DxvaStream *stream)
{
    if (ctx && ctx->opaque == stream) {
        ctx->get_format = avcodec_default_get_format;
        ctx->opaque = nullptr;
        av_buffer_unref(&ctx->hw_device_ctx);
    }
    if (stream) {
        av_buffer_unref(&stream->device);
        stream->hwFormat = -1;
        stream->activeAccel = 1;
    }
}
