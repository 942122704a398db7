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

// One picture handed out: the decoder's frame held by reference, and the converter whose
// planes a converted layout lives in.
struct Held
{
    AVFrame *frame = nullptr;
    PictureConverter converter;
};

struct Kit
{
    AVCodecContext *ctx = nullptr;
    AVFrame *frame = nullptr; // what the decoder fills; moved into a held slot
    CodecPump pump;
    // The last two pictures stay referenced, so each stays valid until the second
    // picture after it is handed out: the caller can hand pictures out one late
    // without copying them.
    Held held[2];
    int next = 0;
    MappedPictures pictures;
};

void freeKit(Kit *kit)
{
    {
        std::lock_guard<std::mutex> g(decoderMutex());
        avcodec_free_context(&kit->ctx);
    }
    av_frame_free(&kit->frame);
    for (Held &h : kit->held)
        av_frame_free(&h.frame);
    delete kit; // after the frames: their pictures came from its pool
}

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
    kit->frame = av_frame_alloc();
    for (Held &h : kit->held)
        h.frame = av_frame_alloc();
    bool opened;
    {
        std::lock_guard<std::mutex> g(decoderMutex());
        kit->ctx = avcodec_alloc_context3(codec);
        limitPictureSize(kit->ctx);
        if (kit->ctx)
            kit->pictures.attach(kit->ctx);
        opened = kit->ctx && avcodec_open2(kit->ctx, codec, nullptr) >= 0;
    }
    if (!opened || !kit->frame || !kit->held[0].frame || !kit->held[1].frame) {
        freeKit(kit);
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
    // The slot of the picture before the last one: its time is over.
    Held &slot = kit->held[kit->next];
    av_frame_unref(slot.frame);
    av_frame_move_ref(slot.frame, kit->frame);
    DecodedPicture p;
    if (!slot.converter.toI420(slot.frame, &p) || p.uStride != p.vStride) {
        av_frame_unref(slot.frame);
        return -1;
    }
    kit->next ^= 1;
    out->eDecodeStatus = 0;
    out->uiDecWidth = uint32_t(slot.frame->width);
    out->uiDecHeight = uint32_t(slot.frame->height);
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
    freeKit(kit);
    return 0;
}
