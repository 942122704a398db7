// The shared-memory put without a round trip: frames put in a row all end drawn with the
// last one on the window, a draw waits for the X server only while it is a frame behind,
// and a window or a server that goes away mid-stream fails a draw soon, never hangs it.
#include "media/VideoRender.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

// Xlib's macros (None, Bool ...) after gtest's headers.
#include "XDisplays.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kW = 320, kH = 180;

// A grey I420 picture: every luma sample y, chroma neutral.
struct Grey
{
    std::vector<uint8_t> yuv;
    explicit Grey(int y) : yuv(size_t(kW) * kH * 3 / 2, 128) { std::fill(yuv.begin(), yuv.begin() + kW * kH, y); }
    DecodedPicture picture()
    {
        DecodedPicture p;
        p.y = yuv.data();
        p.u = p.y + kW * kH;
        p.v = p.u + kW * kH / 4;
        p.yStride = kW;
        p.uStride = p.vStride = kW / 2;
        return p;
    }
};

// The video-range grey level a luma value shows as.
int shown(int y)
{
    return int(std::lround((y - 16) * 255.0 / 219.0));
}

// Window pixels whose B, G or R is more than 3 from the level.
int pixelsOff(const std::vector<uint8_t> &shot, int level)
{
    int n = 0;
    for (size_t i = 0; i < shot.size(); i += 4)
        for (int k = 0; k < 3; ++k)
            if (std::abs(int(shot[i + size_t(k)]) - level) > 3) {
                ++n;
                break;
            }
    return n;
}

int draw(VideoRenderRGB &r, uint64_t window, int luma)
{
    Grey g(luma);
    const int32_t whole[4] = {0, 0, kW, kH};
    return r.draw(g.picture(), whole, whole, window, kW, kH);
}

// Luma of frame i: neighbours differ by 7 (8 levels on the window).
int lumaOf(int i)
{
    return 30 + (i * 7) % 196;
}

TEST(RendererPuts, ManyFramesPutInARowAllEndDrawnAndTheLastIsOnTheWindow)
{
    xtest::PrivateXvfb server;
    xtest::Window win(server.name(), kW, kH);
    // Mode 1 puts from shared memory too where the display has it.
    for (int mode : {3, 1}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        VideoRenderRGB r;
        ASSERT_EQ(r.open(mode, 1, kW, kH, win.id()), 0);
        ASSERT_TRUE(r.sharedMemory());
        constexpr int kFrames = 60;
        for (int i = 0; i < kFrames; ++i)
            ASSERT_EQ(draw(r, win.id(), lumaOf(i)), 0) << "frame " << i;
        EXPECT_EQ(r.putsSent(), uint64_t(kFrames));
        ASSERT_EQ(r.finishPuts(), 0);
        EXPECT_EQ(r.putsDone(), uint64_t(kFrames));
        const std::vector<uint8_t> shot = win.shot();
        EXPECT_EQ(pixelsOff(shot, shown(lumaOf(kFrames - 1))), 0);
        EXPECT_EQ(pixelsOff(shot, shown(lumaOf(kFrames - 2))), kW * kH) << "the frame before the last";
        r.close();
    }
}

// While another client holds the server, puts are only queued: two draws go through without
// waiting, the third needs the first one's image back and waits until the server is free.
TEST(RendererPuts, ADrawWaitsForTheServerOnlyWhenItIsAFrameBehind)
{
    xtest::PrivateXvfb server;
    xtest::Window win(server.name(), kW, kH);
    VideoRenderRGB r;
    ASSERT_EQ(r.open(3, 1, kW, kH, win.id()), 0);
    // Both images are made (a round trip each) before the server is held.
    ASSERT_EQ(draw(r, win.id(), 20), 0);
    ASSERT_EQ(draw(r, win.id(), 30), 0);
    ASSERT_EQ(r.finishPuts(), 0);
    XGrabServer(win.display());
    XSync(win.display(), False);
    EXPECT_EQ(draw(r, win.id(), 50), 0);
    EXPECT_EQ(draw(r, win.id(), 100), 0);
    EXPECT_EQ(r.putsDone(), 2u);
    std::atomic<bool> released{false};
    bool releasedWhenDrawn = false;
    int third = -1;
    std::thread drawing([&] {
        third = draw(r, win.id(), 150);
        releasedWhenDrawn = released;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    released = true;
    XUngrabServer(win.display());
    XSync(win.display(), False);
    drawing.join();
    EXPECT_EQ(third, 0);
    EXPECT_TRUE(releasedWhenDrawn) << "the third draw wrote into an image the server had not put yet";
    ASSERT_EQ(r.finishPuts(), 0);
    EXPECT_EQ(r.putsDone(), 5u);
    EXPECT_EQ(pixelsOff(win.shot(), shown(150)), 0);
}

// A window made on a plain xcb connection, which (unlike Xlib) survives its server's end.
struct XcbWindow
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    xcb_window_t id = 0;
    XcbWindow()
    {
        if (xcb_connection_has_error(c))
            throw std::runtime_error("cannot connect to $DISPLAY");
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        id = xcb_generate_id(c);
        const uint32_t values[2] = {screen->black_pixel, 1};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, id, screen->root, 0, 0, kW, kH, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(c, id);
        sync();
    }
    ~XcbWindow() { xcb_disconnect(c); }
    void sync() { free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }
};

TEST(RendererPuts, AWindowOrServerGoneMidStreamFailsADrawSoonAndNothingHangs)
{
    for (const bool killServer : {false, true}) {
        SCOPED_TRACE(killServer ? "the X server ends" : "the window is destroyed");
        auto server = std::make_unique<xtest::PrivateXvfb>();
        XcbWindow win;
        VideoRenderRGB r;
        ASSERT_EQ(r.open(3, 1, kW, kH, win.id), 0);
        for (int i = 0; i < 10; ++i)
            ASSERT_EQ(draw(r, win.id, lumaOf(i)), 0);
        if (killServer) {
            server.reset();
        } else {
            xcb_destroy_window(win.c, win.id);
            win.sync();
        }
        // A put's error arrives later: a draw fails by the time its image is due again.
        int failedAt = 0;
        for (int i = 1; i <= 3 && failedAt == 0; ++i)
            if (draw(r, win.id, lumaOf(i)) != 0)
                failedAt = i;
        EXPECT_NE(failedAt, 0) << "no draw failed within three frames";
        EXPECT_EQ(r.finishPuts(), 1);
        r.close();
        EXPECT_EQ(r.open(3, 1, kW, kH, win.id), 1);
    }
}

} // namespace
