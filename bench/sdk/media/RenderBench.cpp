// 1280x720 I420 pictures drawn into a 1280x720 window of a private Xvfb by
// VideoRenderRGB in modes 3 and 2, beside a bare swscale conversion plus
// XShmPutImage or XPutImage and XSync of the same pictures. Goal: the renderer
// within 1.15x of the bare path and at least 100 frames/s (items_per_second).
#include "sdk/media/XDisplays.h"

#include "media/VideoRender.h"

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <sys/ipc.h>
#include <sys/shm.h>

#include <memory>
#include <vector>

namespace {

// Puts the same I420 pictures into one X window by two routes and times each route per picture.
// Both benchmarks take the window and the pictures from one shared Setup, built on first use, so
// starting the server and filling the pictures stay outside the timed loops. Each opens its own
// drawing path before its loop and closes it after.
constexpr int kW = 1280, kH = 720;

struct Setup
{
    // Members are built in this order and destroyed in reverse: the window needs the server's
    // name, and must go before the server does.
    xtest::PrivateXvfb server{true, "1280x720x24"};
    xtest::Window window{server.name(), kW, kH, 0};
    // Two moving gradients, so that no two consecutive frames are equal.
    std::vector<std::vector<uint8_t>> frames;

    Setup()
    {
        for (int f = 0; f < 2; ++f) {
            // 1,382,400 bytes: 921,600 of luma, then 230,400 for each chroma plane.
            std::vector<uint8_t> yuv(size_t(kW) * kH * 3 / 2);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    yuv[size_t(y) * kW + x] = uint8_t(x + y + f * 64);
            for (size_t i = size_t(kW) * kH; i < yuv.size(); ++i)
                yuv[i] = uint8_t(i * 7 + f * 30);
            frames.push_back(std::move(yuv));
        }
    }
    // The result only points into frames, so it is valid as long as the Setup. Later iterations
    // reuse the same bytes, so a consumer must not write through the pointers.
    DecodedPicture picture(size_t i) const
    {
        const std::vector<uint8_t> &f = frames[i % frames.size()];
        DecodedPicture p;
        p.y = const_cast<uint8_t *>(f.data());
        p.u = p.y + kW * kH;
        p.v = p.u + kW * kH / 4;
        p.yStride = kW;
        p.uStride = p.vStride = kW / 2;
        return p;
    }
};

Setup &setup()
{
    // Built on the first call and shared from then on by both benchmarks.
    static Setup s;
    return s;
}

void BM_VideoRenderRGB(benchmark::State &state)
{
    Setup &s = setup();
    VideoRenderRGB r;
    if (r.open(int32_t(state.range(0)), 1, kW, kH, s.window.id()) != 0) {
        state.SkipWithError("the renderer does not open");
        return;
    }
    const int32_t whole[4] = {0, 0, kW, kH};
    size_t i = 0;
    for (auto _ : state) {
        if (r.draw(s.picture(i++), whole, whole, s.window.id(), kW, kH) != 0) {
            state.SkipWithError("draw failed");
            break;
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
// Wall time, because the X server does its share of the work in another process.
BENCHMARK(BM_VideoRenderRGB)->Arg(3)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareSwscalePut(benchmark::State &state)
{
    Setup &s = setup();
    const bool shm = state.range(0) == 1;
    // A connection of its own; window ids are valid across a server's connections, so it can draw
    // into the shared window.
    Display *dpy = XOpenDisplay(s.server.name().c_str());
    const int screen = DefaultScreen(dpy);
    Visual *visual = DefaultVisual(dpy, screen);
    GC gc = XCreateGC(dpy, s.window.id(), 0, nullptr);
    SwsContext *sws = sws_getContext(kW, kH, AV_PIX_FMT_YUV420P, kW, kH, AV_PIX_FMT_BGRA, SWS_BICUBIC, nullptr, nullptr,
                                     nullptr);
    XShmSegmentInfo info{};
    XImage *img;
    std::vector<char> plain;
    if (shm) {
        // Created without data first, because the segment's size depends on the bytes_per_line
        // chosen here.
        img = XShmCreateImage(dpy, visual, 24, ZPixmap, nullptr, &info, kW, kH);
        info.shmid = shmget(IPC_PRIVATE, size_t(img->bytes_per_line) * kH, IPC_CREAT | 0600);
        info.shmaddr = img->data = static_cast<char *>(shmat(info.shmid, nullptr, 0));
        info.readOnly = False;
        XShmAttach(dpy, &info);
        // The server must have attached before the segment is marked for removal below; once
        // marked, it disappears with the last detach.
        XSync(dpy, False);
        shmctl(info.shmid, IPC_RMID, nullptr);
    } else {
        plain.resize(size_t(kW) * kH * 4);
        img = XCreateImage(dpy, visual, 24, ZPixmap, 0, plain.data(), kW, kH, 32, kW * 4);
    }
    size_t i = 0;
    for (auto _ : state) {
        const DecodedPicture p = s.picture(i++);
        const uint8_t *planes[3] = {p.y, p.u, p.v};
        const int strides[3] = {p.yStride, p.uStride, p.vStride};
        uint8_t *dst[1] = {reinterpret_cast<uint8_t *>(img->data)};
        const int dstStride[1] = {img->bytes_per_line};
        sws_scale(sws, planes, strides, 0, kH, dst, dstStride);
        if (shm)
            XShmPutImage(dpy, s.window.id(), gc, img, 0, 0, 0, 0, kW, kH, False);
        else
            XPutImage(dpy, s.window.id(), gc, img, 0, 0, 0, 0, kW, kH);
        // Waits until the server has processed the put, so the next conversion cannot overwrite
        // shared pixels still being read.
        XSync(dpy, False);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    if (shm) {
        XShmDetach(dpy, &info);
        XSync(dpy, False);
        shmdt(info.shmaddr);
        img->data = nullptr;
    } else {
        // XDestroyImage would otherwise free memory that the vector plain owns.
        img->data = nullptr;
    }
    XDestroyImage(img);
    sws_freeContext(sws);
    XFreeGC(dpy, gc);
    XCloseDisplay(dpy);
}
// 1: XShmPutImage (beside mode 3), 0: XPutImage (beside mode 2).
BENCHMARK(BM_BareSwscalePut)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
