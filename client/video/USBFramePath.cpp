// The USB frame path: libjpeg decode of MJPEG frames, libswscale convert and scale.
#include "video/USBFramePath.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace {
// A broken frame's header can name any size; no camera sends more than this.
constexpr size_t MaxPixels = size_t(8192) * 8192;

// Mgr must stay the first member: libjpeg knows only the address of Mgr, and JpegFail casts it
// back to the whole struct to reach Jump.
struct RJpegError
{
    jpeg_error_mgr Mgr;
    std::jmp_buf Jump;
};

// Replaces libjpeg's default handler, which ends the process. The jump lands at the setjmp in
// Decode, which then returns false.
[[noreturn]] void JpegFail(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<RJpegError *>(cinfo->err)->Jump, 1);
}

// Drops warnings and trace messages, which libjpeg would otherwise print to stderr.
void JpegQuiet(j_common_ptr, int) {}
} // namespace

struct TUSBFramePath::RState
{
    jpeg_decompress_struct Jpeg{};
    RJpegError Error{};
    std::vector<uint8_t> Decoded; // BGRX rows of a decoded MJPEG frame
    SwsContext *Sws = nullptr;

    // Decodes into Decoded; false on a broken frame. Nothing with a destructor lives between
    // setjmp and a longjmp here.
    bool Decode(const RUSBFrame &AFrame, int &AWidth, int &AHeight)
    {
        if (setjmp(Error.Jump)) {
            jpeg_abort_decompress(&Jpeg);
            return false;
        }
        jpeg_mem_src(&Jpeg, AFrame.Data.data(), static_cast<unsigned long>(AFrame.Data.size()));
        jpeg_read_header(&Jpeg, TRUE);
        // Has to stand between reading the header, which sets the defaults, and the start, which
        // applies the choice.
        Jpeg.out_color_space = JCS_EXT_BGRX;
        Jpeg.dct_method = JDCT_ISLOW;
        jpeg_start_decompress(&Jpeg);
        AWidth = int(Jpeg.output_width);
        AHeight = int(Jpeg.output_height);
        // Bounds the buffer below: 8192 x 8192 pixels of 4 bytes are 256 MiB at most.
        if (size_t(AWidth) * size_t(AHeight) > MaxPixels) {
            jpeg_abort_decompress(&Jpeg);
            return false;
        }
        const size_t stride = size_t(AWidth) * 4;
        Decoded.resize(stride * size_t(AHeight));
        // One row per call, each placed by its line number; at width 640 the stride is 2560, so
        // row 2 starts at byte 5120.
        while (Jpeg.output_scanline < Jpeg.output_height) {
            JSAMPROW row = Decoded.data() + stride * Jpeg.output_scanline;
            jpeg_read_scanlines(&Jpeg, &row, 1);
        }
        jpeg_finish_decompress(&Jpeg);
        return true;
    }
};

TUSBFramePath::TUSBFramePath() : F(std::make_unique<RState>())
{
    // The decoder keeps this address, which stays valid because the state lives on the heap for
    // the object's whole life.
    F->Jpeg.err = jpeg_std_error(&F->Error.Mgr);
    F->Error.Mgr.error_exit = JpegFail;
    F->Error.Mgr.emit_message = JpegQuiet;
    jpeg_create_decompress(&F->Jpeg);
}

TUSBFramePath::~TUSBFramePath()
{
    jpeg_destroy_decompress(&F->Jpeg);
    sws_freeContext(F->Sws);
}

QImage TUSBFramePath::Convert(const RUSBFrame &AFrame, QSize ATarget)
{
    const uint8_t *src = nullptr;
    int srcStride = 0, width = 0, height = 0;
    AVPixelFormat srcFormat;
    if (AFrame.Format == RUSBFrame::MJPEG) {
        if (AFrame.Data.empty() || !F->Decode(AFrame, width, height))
            return QImage();
        src = F->Decoded.data();
        srcStride = width * 4;
        srcFormat = AV_PIX_FMT_BGR0;
    } else {
        width = AFrame.Width;
        height = AFrame.Height;
        // A stride of 0 means packed rows: 640 pixels take 1280 bytes.
        srcStride = AFrame.Stride > 0 ? AFrame.Stride : width * 2;
        // YUYV packs two pixels into four bytes, hence the even width. A packed 640 x 480 frame
        // needs 614400 bytes; a shorter one would make the scaler read past the data.
        if (width <= 0 || height <= 0 || (width & 1) || srcStride < width * 2 ||
            AFrame.Data.size() < size_t(srcStride) * size_t(height))
            return QImage();
        src = AFrame.Data.data();
        srcFormat = AV_PIX_FMT_YUYV422;
    }
    if (ATarget.isEmpty())
        ATarget = QSize(width, height);
    QImage out(ATarget, QImage::Format_RGB32);
    if (out.isNull())
        return QImage();
    // Returns the same context while sizes and formats are unchanged, otherwise frees it and makes
    // another. The result must therefore replace the old pointer, even when it is null.
    F->Sws = sws_getCachedContext(F->Sws, width, height, srcFormat, ATarget.width(), ATarget.height(), AV_PIX_FMT_BGRA,
                                  SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!F->Sws)
        return QImage();
    const uint8_t *srcPlanes[4] = {src, nullptr, nullptr, nullptr};
    const int srcStrides[4] = {srcStride, 0, 0, 0};
    uint8_t *dstPlanes[4] = {out.bits(), nullptr, nullptr, nullptr};
    const int dstStrides[4] = {int(out.bytesPerLine()), 0, 0, 0};
    sws_scale(F->Sws, srcPlanes, srcStrides, 0, height, dstPlanes, dstStrides);
    return out;
}
