// The H.265 kit over libavcodec's hevc decoder.
#include "media/IHW265D.h"

#include "media/CodecPump.h"
#include "media/DecoderSupport.h"
#include "media/PictureConverter.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <mutex>

namespace {

struct Kit
{
    AVCodecContext *ctx = nullptr;
    AVFrame *frame = nullptr;
    CodecPump pump;
    PictureConverter converter;
    MappedPictures pictures;
};

} // namespace

int IHW265D_Create(IH265DEC_HANDLE *handle, const IHW265D_INIT_PARAM *param)
{
    if (!handle || !param || param->iMaxWidth <= 0 || param->iMaxHeight <= 0)
        return -1;
    *handle = nullptr;
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_HEVC);
    if (!codec)
        return -1;
    auto *kit = new Kit;
    std::lock_guard<std::mutex> g(decoderMutex());
    kit->ctx = avcodec_alloc_context3(codec);
    kit->frame = av_frame_alloc();
    limitPictureSize(kit->ctx);
    if (kit->ctx)
        kit->pictures.attach(kit->ctx);
    if (!kit->ctx || !kit->frame || avcodec_open2(kit->ctx, codec, nullptr) < 0) {
        avcodec_free_context(&kit->ctx);
        av_frame_free(&kit->frame);
        delete kit;
        return -1;
    }
    *handle = kit;
    return 0;
}

int IHW265D_Decode(IH265DEC_HANDLE handle, const IHW265D_INARGS *in, IHW265D_OUTARGS *out)
{
    auto *kit = static_cast<Kit *>(handle);
    if (!kit || !in || !out)
        return -1;
    if (in->pStream && in->uiStreamLen > 0 && !kit->pump.push(in->pStream, int32_t(in->uiStreamLen)))
        return -1;
    const int r = kit->pump.pump(kit->ctx, kit->frame);
    if (r == AVERROR(EAGAIN)) {
        out->eDecodeStatus = 3;
        return 0;
    }
    if (r < 0)
        return r;
    DecodedPicture p;
    if (!kit->converter.toI420(kit->frame, &p) || p.uStride != p.vStride)
        return -1;
    out->eDecodeStatus = 0;
    out->uiDecWidth = uint32_t(kit->frame->width);
    out->uiDecHeight = uint32_t(kit->frame->height);
    out->uiYStride = uint32_t(p.yStride);
    out->uiUVStride = uint32_t(p.uStride);
    out->pucOutYUV[0] = p.y;
    out->pucOutYUV[1] = p.u;
    out->pucOutYUV[2] = p.v;
    return 0;
}

int IHW265D_Delete(IH265DEC_HANDLE handle)
{
    auto *kit = static_cast<Kit *>(handle);
    if (!kit)
        return -1;
    {
        std::lock_guard<std::mutex> g(decoderMutex());
        avcodec_free_context(&kit->ctx);
    }
    av_frame_free(&kit->frame);
    delete kit;
    return 0;
}
