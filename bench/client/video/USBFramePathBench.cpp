// The USB frame path (TUSBFramePath: decode, convert, scale to a 640x360 image) for 1280x720
// MJPEG and YUYV frames, against libjpeg-turbo and libswscale alone on the same frames in the
// same run. Goal: within 1.3x of the reference and at least 60 frames/s on one core.
#include "video/USBFramePath.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

extern "C" {
#include <libswscale/swscale.h>
}

namespace {
// The output is exactly half the input in both directions, so the aspect ratio is kept.
constexpr int W = 1280, H = 720, OutW = 640, OutH = 360;

// A camera-like picture: smooth gradients with texture, so that JPEG has real work to do.
std::vector<uint8_t> Rgb()
{
    std::vector<uint8_t> rgb(size_t(W) * H * 3);
    // The fixed seed gives the same picture on every call, so the MJPEG and YUYV frames start from
    // identical pixels.
    uint32_t noise = 12345;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Unsigned arithmetic wraps by definition, which this generator relies on.
            noise = noise * 1103515245u + 12345u;
            // Five bits give 0 to 31, so n runs from -16 to 15. The same n goes to all three
            // channels and changes brightness more than colour.
            const int n = int((noise >> 16) & 31) - 16;
            uint8_t *p = &rgb[(size_t(y) * W + x) * 3];
            p[0] = uint8_t(std::clamp(int(128 + 100 * std::sin(x * 0.01)) + n, 0, 255));
            p[1] = uint8_t(std::clamp(int(128 + 100 * std::cos(y * 0.013)) + n, 0, 255));
            // The clamp matters here: the bottom right pixel gives (1279 + 719) / 8 = 249, and
            // with n = 15 the sum 264 would wrap to 8 in a byte.
            p[2] = uint8_t(std::clamp((x + y) / 8 + n, 0, 255));
        }
    return rgb;
}

RUSBFrame Mjpeg()
{
    const std::vector<uint8_t> rgb = Rgb();
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char *out = nullptr;
    unsigned long outSize = 0;
    // With a null pointer and size 0 the library allocates the buffer itself and enlarges it as
    // needed. Both variables hold their final values only after jpeg_finish_compress.
    jpeg_mem_dest(&c, &out, &outSize);
    c.image_width = W;
    c.image_height = H;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // Needs in_color_space to be set already, and resets the sampling factors, so the 4:2:2
    // override has to come after it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 85, TRUE);
    // 4:2:2, as USB cameras send.
    c.comp_info[0].h_samp_factor = 2;
    c.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        // JSAMPROW is not const, but the compressor only reads the row. jpeg_write_scanlines
        // advances next_scanline, which ends the loop.
        JSAMPROW row = const_cast<uint8_t *>(&rgb[size_t(c.next_scanline) * W * 3]);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    RUSBFrame f;
    f.Format = RUSBFrame::MJPEG;
    f.Width = W;
    f.Height = H;
    f.Data.assign(out, out + outSize);
    // The library allocated this buffer with malloc, so it is released with free, after the bytes
    // have been copied into the frame.
    free(out);
    jpeg_destroy_compress(&c);
    return f;
}

RUSBFrame Yuyv()
{
    const std::vector<uint8_t> rgb = Rgb();
    RUSBFrame f;
    f.Format = RUSBFrame::YUYV;
    f.Width = W;
    f.Height = H;
    f.Stride = W * 2;
    f.Data.resize(size_t(W) * H * 2);
    for (size_t i = 0; i < size_t(W) * H; ++i) {
        const int r = rgb[i * 3], g = rgb[i * 3 + 1], b = rgb[i * 3 + 2];
        // White gives (220 * 255 + 128) >> 8 = 219, plus 16 is 235; black gives 16.
        f.Data[i * 2] = uint8_t(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
        // Each pixel pair is stored as Y U Y V, with U taken from the left pixel and V from the
        // right one, without averaging. W is even, so the parity of i is also the parity of the
        // column. For grey the weights cancel out and both values are 128.
        f.Data[i * 2 + 1] = uint8_t((i & 1) ? ((112 * r - 94 * g - 18 * b + 128) >> 8) + 128
                                            : ((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
    }
    return f;
}

const RUSBFrame &MjpegFrame()
{
    // Encoded once on first use and then shared. Callers fetch it before their timed loop, so the
    // encoding is not measured.
    static const RUSBFrame f = Mjpeg();
    return f;
}

const RUSBFrame &YuyvFrame()
{
    static const RUSBFrame f = Yuyv();
    return f;
}

void Path(benchmark::State &state, const RUSBFrame &frame)
{
    // One converter serves all iterations, so its construction is not timed, and whatever it keeps
    // between frames is reused.
    TUSBFramePath path;
    for (auto _ : state) {
        QImage img = path.Convert(frame, QSize(OutW, OutH));
        // constBits reads the pixels without detaching, so no deep copy can enter the timing.
        benchmark::DoNotOptimize(img.constBits());
    }
    // kIsRate divides the count by the measured time: 300 iterations in 2 s show as 150.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The reference: libjpeg-turbo into BGRX, libswscale to 640x360, nothing around them.
void ReferenceMjpeg(benchmark::State &state)
{
    const RUSBFrame &frame = MjpegFrame();
    jpeg_decompress_struct d{};
    jpeg_error_mgr err{};
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    // Buffers and the scaler context are created once, so the loop measures only decoding and
    // scaling.
    std::vector<uint8_t> decoded(size_t(W) * H * 4), out(size_t(OutW) * OutH * 4);
    SwsContext *sws = sws_getContext(W, H, AV_PIX_FMT_BGR0, OutW, OutH, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    for (auto _ : state) {
        // The decoder consumes its source, so it is pointed at the start of the same frame again
        // in each pass.
        jpeg_mem_src(&d, frame.Data.data(), frame.Data.size());
        jpeg_read_header(&d, TRUE);
        // jpeg_read_header chooses a default output format, so this must come after it and before
        // jpeg_start_decompress. The four-byte pixels match the scaler's BGR0 input.
        d.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&d);
        while (d.output_scanline < d.output_height) {
            JSAMPROW row = &decoded[size_t(d.output_scanline) * W * 4];
            jpeg_read_scanlines(&d, &row, 1);
        }
        // Valid only once all rows have been read; it leaves the object ready for the next image.
        jpeg_finish_decompress(&d);
        // Packed formats use a single plane, so the other three pointers and strides stay zero.
        const uint8_t *src[4] = {decoded.data()};
        const int srcStride[4] = {W * 4};
        uint8_t *dst[4] = {out.data()};
        const int dstStride[4] = {OutW * 4};
        sws_scale(sws, src, srcStride, 0, H, dst, dstStride);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    sws_freeContext(sws);
    jpeg_destroy_decompress(&d);
}

void ReferenceYuyv(benchmark::State &state)
{
    const RUSBFrame &frame = YuyvFrame();
    std::vector<uint8_t> out(size_t(OutW) * OutH * 4);
    // The scaler takes the packed YUYV directly, so colour conversion and scaling happen in one
    // call.
    SwsContext *sws = sws_getContext(W, H, AV_PIX_FMT_YUYV422, OutW, OutH, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    for (auto _ : state) {
        const uint8_t *src[4] = {frame.Data.data()};
        const int srcStride[4] = {W * 2};
        uint8_t *dst[4] = {out.data()};
        const int dstStride[4] = {OutW * 4};
        sws_scale(sws, src, srcStride, 0, H, dst, dstStride);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    sws_freeContext(sws);
}

void PathMjpeg(benchmark::State &state)
{
    Path(state, MjpegFrame());
}

void PathYuyv(benchmark::State &state)
{
    Path(state, YuyvFrame());
}
} // namespace

BENCHMARK(ReferenceMjpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(PathMjpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceYuyv)->Unit(benchmark::kMillisecond);
BENCHMARK(PathYuyv)->Unit(benchmark::kMillisecond);
