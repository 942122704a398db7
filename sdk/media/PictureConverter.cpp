// Conversion of decoded frames to 8-bit I420.
#include "media/PictureConverter.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

const int PictureConverter::kSwsFlags = SWS_BICUBIC;

PictureConverter::~PictureConverter()
{
    reset();
}

void PictureConverter::reset()
{
    sws_freeContext(m_sws);
    m_sws = nullptr;
}

bool PictureConverter::toI420(const AVFrame *frame, DecodedPicture *picture)
{
    const int w = frame->width, h = frame->height;
    if (w <= 0 || h <= 0 || !frame->data[0])
        return false;
    const auto format = AVPixelFormat(frame->format);
    if (format == AV_PIX_FMT_YUV420P) {
        picture->y = frame->data[0];
        picture->u = frame->data[1];
        picture->v = frame->data[2];
        picture->yStride = frame->linesize[0];
        picture->uStride = frame->linesize[1];
        picture->vStride = frame->linesize[2];
        return picture->u && picture->v;
    }
    const AVPixFmtDescriptor *desc = av_pix_fmt_desc_get(format);
    if (!desc || (desc->flags & AV_PIX_FMT_FLAG_HWACCEL))
        return false;
    // Every picture leaves in one layout and range: full-range (JPEG) pictures
    // are scaled to video range like every other layout.
    m_sws = sws_getCachedContext(m_sws, w, h, format, w, h, AV_PIX_FMT_YUV420P, kSwsFlags, nullptr, nullptr, nullptr);
    if (!m_sws)
        return false;
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    const size_t need = size_t(w) * size_t(h) + 2 * size_t(cw) * size_t(ch);
    if (m_planes.size() != need)
        m_planes.assign(need, 0);
    uint8_t *dst[4] = {m_planes.data(), m_planes.data() + size_t(w) * h, m_planes.data() + size_t(w) * h + size_t(cw) * ch,
                       nullptr};
    int strides[4] = {w, cw, cw, 0};
    if (sws_scale(m_sws, frame->data, frame->linesize, 0, h, dst, strides) != h)
        return false;
    picture->y = dst[0];
    picture->u = dst[1];
    picture->v = dst[2];
    picture->yStride = w;
    picture->uStride = picture->vStride = cw;
    return true;
}
