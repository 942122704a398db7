// The engine's snapshots: the current picture as JPEG (RGB through libjpeg) or
// as a 24-bit bottom-up BMP, converted and encoded from a copy taken at once.
#include "media/H264VideoPlayer.h"

#include "media/JpegWriter.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Converter format codes and their FFmpeg formats.
struct SnapshotFormat
{
    int code;
    AVPixelFormat format;
};
const SnapshotFormat kFormats[] = {{1, AV_PIX_FMT_BGRA},     {2, AV_PIX_FMT_RGB24},   {3, AV_PIX_FMT_RGB565LE},
                                   {4, AV_PIX_FMT_RGB555LE}, {11, AV_PIX_FMT_YUV420P}, {16, AV_PIX_FMT_BGR24}};

void put16(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

void put32(uint8_t *p, uint32_t v)
{
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}

bool writeBmp(const char *name, const uint8_t *bgr, int w, int h)
{
    FILE *f = std::fopen(name, "wb");
    if (!f)
        return false;
    const uint32_t row = uint32_t(w) * 3, padded = (row + 3) & ~3u, image = padded * uint32_t(h);
    uint8_t head[54] = {'B', 'M'};
    put32(head + 2, 54 + image);
    put32(head + 10, 54);
    put32(head + 14, 40);
    put32(head + 18, uint32_t(w));
    put32(head + 22, uint32_t(h));
    put16(head + 26, 1);
    put16(head + 28, 24);
    put32(head + 34, image);
    bool ok = std::fwrite(head, 1, sizeof head, f) == sizeof head;
    const uint8_t zero[3] = {0, 0, 0};
    for (int r = h - 1; ok && r >= 0; --r) {
        ok = std::fwrite(bgr + size_t(r) * row, 1, row, f) == row &&
             std::fwrite(zero, 1, padded - row, f) == padded - row;
    }
    return std::fclose(f) == 0 && ok;
}

} // namespace

int H264VideoPlayer::snapShot(const char *fileNameUtf8, const char *type)
{
    // One snapshot of this player at a time; the picture itself is held only while it is copied,
    // so the decoder and the drawing go on while the copy is converted and encoded.
    std::lock_guard<std::mutex> one(m_snapshotLock);
    int32_t w = 0, h = 0;
    int32_t strides[3] = {0, 0, 0};
    bool rebuild = false;
    {
        std::lock_guard<std::mutex> g(m_pictureLock);
        if (!m_decodedFrame || !m_hasPicture || !m_picture.y || !m_picture.u || !m_picture.v)
            return -6;
        if (!type || (std::strcmp(type, "JPG") != 0 && std::strcmp(type, "BMP") != 0))
            return -7;
        w = m_pictureWidth;
        h = m_pictureHeight;
        if (w <= 0 || h <= 0)
            return -7;
        rebuild = std::exchange(m_snapshotRebuild, false);
        const int32_t ch = (h + 1) / 2;
        strides[0] = m_picture.yStride;
        strides[1] = m_picture.uStride;
        strides[2] = m_picture.vStride;
        const size_t sizes[3] = {size_t(strides[0]) * size_t(h), size_t(strides[1]) * size_t(ch),
                                 size_t(strides[2]) * size_t(ch)};
        try {
            m_snapshotYuv.resize(sizes[0] + sizes[1] + sizes[2]);
        } catch (const std::bad_alloc &) {
            return -4;
        }
        std::memcpy(m_snapshotYuv.data(), m_picture.y, sizes[0]);
        std::memcpy(m_snapshotYuv.data() + sizes[0], m_picture.u, sizes[1]);
        std::memcpy(m_snapshotYuv.data() + sizes[0] + sizes[1], m_picture.v, sizes[2]);
    }
    const bool jpg = std::strcmp(type, "JPG") == 0;
    const int code = jpg ? 2 : 16;
    if (code != m_snapshotFormat || rebuild || !m_snapshotScaler || w != m_snapshotWidth || h != m_snapshotHeight) {
        sws_freeContext(m_snapshotScaler);
        m_snapshotScaler = nullptr;
        AVPixelFormat format = AV_PIX_FMT_NONE;
        for (const SnapshotFormat &f : kFormats)
            if (f.code == code)
                format = f.format;
        if (format == AV_PIX_FMT_NONE)
            return -7;
        m_snapshotScaler =
            sws_getContext(w, h, AV_PIX_FMT_YUV420P, w, h, format, SWS_BICUBIC, nullptr, nullptr, nullptr);
        try {
            m_snapshotRgb.assign(size_t(w) * size_t(h) * 3, 0);
        } catch (const std::bad_alloc &) {
            return -4;
        }
        if (!m_snapshotScaler)
            return -4;
        m_snapshotFormat = code;
        m_snapshotWidth = w;
        m_snapshotHeight = h;
    }
    const size_t ySize = size_t(strides[0]) * size_t(h), uSize = size_t(strides[1]) * size_t((h + 1) / 2);
    const uint8_t *src[4] = {m_snapshotYuv.data(), m_snapshotYuv.data() + ySize, m_snapshotYuv.data() + ySize + uSize,
                             nullptr};
    const int srcStride[4] = {strides[0], strides[1], strides[2], 0};
    uint8_t *dst[4] = {m_snapshotRgb.data(), nullptr, nullptr, nullptr};
    const int dstStride[4] = {w * 3, 0, 0, 0};
    sws_scale(m_snapshotScaler, src, srcStride, 0, h, dst, dstStride);
    if (jpg)
        return JpegWriter().write(fileNameUtf8, m_snapshotRgb.data(), w, h) ? 0 : -607;
    const size_t length = fileNameUtf8 ? std::strlen(fileNameUtf8) : 0;
    if (length < 1 || length > 260)
        return -8;
    return writeBmp(fileNameUtf8, m_snapshotRgb.data(), w, h) ? 0 : -103;
}
