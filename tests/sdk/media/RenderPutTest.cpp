// The shared-memory put without a round trip: frames put in a row all end drawn with the
// last one on the window, a draw waits for the X server only while it is a frame behind,
// a window or a server that goes away mid-stream fails a draw soon, never hangs it, and a
// burst of players' renderers and window helpers shares one X client.
#include "media/VideoRender.h"
#include "platform/DebuggerOutput.h"
#include "platform/X11Window.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

// Xlib's macros (None, Bool ...) after gtest's headers.
#include "XDisplays.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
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

// Clients connected to the X server of the display (":N") now: its accepted sockets carry the
// name of the socket it listens on.
int serverClients(const std::string &display)
{
    const std::string name = "/tmp/.X11-unix/X" + display.substr(1);
    std::ifstream table("/proc/net/unix");
    std::string line;
    std::getline(table, line);
    int n = 0;
    while (std::getline(table, line)) {
        std::istringstream f(line);
        std::string num, refs, proto, flags, type, st, inode, path;
        f >> num >> refs >> proto >> flags >> type >> st >> inode >> path;
        if (st == "03" && (path == name || path == "@" + name))
            ++n;
    }
    return n;
}

std::mutex s_linesLock;
std::vector<std::string> s_lines;

// 256 players' renderers and window helpers (each on its own window, drawn from 8 threads as
// the decoder pool does) against a server whose client table holds 256: one connection serves
// them all, every window shows its picture, and when the windows go each renderer logs each
// kind of failure once however many frames fail.
TEST(RendererPuts, ABurstOfPlayersSharesOneXClientAndLogsEachFailureOnce)
{
    xtest::PrivateXvfb server(true, "640x480x24");
    constexpr int kPlayers = 256, kThreads = 8, kWinW = 40, kWinH = 30, kFrames = 3, kFailedFrames = 6;
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    std::vector<xcb_window_t> windows(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
        windows[size_t(i)] = xcb_generate_id(c);
        const uint32_t values[2] = {screen->white_pixel, 1};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, windows[size_t(i)], screen->root, int16_t(i % 16 * kWinW),
                          int16_t(i / 16 * kWinH), kWinW, kWinH, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(c, windows[size_t(i)]);
    }
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    struct Player
    {
        VideoRenderRGB renderer;
        X11WindowHelper helper;
        int failedDraws = 0;
    };
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < kPlayers; ++i)
        players.push_back(std::make_unique<Player>());
    const DebuggerSink previous = setDebuggerSink([](const char *text) {
        std::lock_guard<std::mutex> g(s_linesLock);
        s_lines.emplace_back(text);
    });
    // Each thread's players, a frame each in turn; failing draws reopen as a player does.
    auto run = [&](int frames) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int f = 0; f < frames; ++f)
                    for (int i = t; i < kPlayers; i += kThreads) {
                        Player &p = *players[size_t(i)];
                        const uint64_t w = windows[size_t(i)];
                        WindowRect client;
                        if (!p.helper.clientRectAhead(w, &client))
                            client = WindowRect{0, 0, kWinW, kWinH};
                        if (!p.renderer.isOpen() && p.renderer.open(3, 1, kW, kH, w) != 0) {
                            ++p.failedDraws;
                            continue;
                        }
                        Grey g(lumaOf(i));
                        const int32_t whole[4] = {0, 0, kW, kH};
                        const int32_t target[4] = {0, 0, client.right, client.bottom};
                        if (p.renderer.draw(g.picture(), whole, target, w, kW, kH) != 0) {
                            ++p.failedDraws;
                            p.renderer.close();
                        }
                    }
            });
        for (std::thread &t : threads)
            t.join();
    };
    run(kFrames);
    int drawn = 0;
    for (auto &p : players)
        drawn += p->failedDraws == 0 && p->renderer.finishPuts() == 0 ? 1 : 0;
    EXPECT_EQ(drawn, kPlayers);
    EXPECT_LE(serverClients(server.name()), 2) << "the test's own connection and the players' one";
    EXPECT_EQ(X11SharedConnection::openCount(), 1);

    // One picture of the whole screen: each window's middle shows its player's grey.
    xcb_get_image_reply_t *shot = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, 640, 480, ~0u), nullptr);
    ASSERT_NE(shot, nullptr);
    const uint8_t *px = xcb_get_image_data(shot);
    int right = 0;
    for (int i = 0; i < kPlayers; ++i) {
        const uint8_t *p = px + (size_t(i / 16 * kWinH + kWinH / 2) * 640 + size_t(i % 16 * kWinW + kWinW / 2)) * 4;
        right += std::abs(int(p[0]) - shown(lumaOf(i))) <= 3 && std::abs(int(p[2]) - shown(lumaOf(i))) <= 3 ? 1 : 0;
    }
    free(shot);
    EXPECT_EQ(right, kPlayers) << "windows showing their player's picture";
    {
        std::lock_guard<std::mutex> g(s_linesLock);
        EXPECT_TRUE(s_lines.empty()) << s_lines.front();
    }

    // The windows go while the players draw on: every frame fails, each kind of line comes once.
    for (xcb_window_t w : windows)
        xcb_destroy_window(c, w);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    run(kFailedFrames);
    int failing = 0;
    for (auto &p : players)
        failing += p->failedDraws >= kFailedFrames - 2 ? 1 : 0;
    EXPECT_EQ(failing, kPlayers) << "players whose draws failed once their window went";
    players.clear();
    setDebuggerSink(previous);
    EXPECT_EQ(X11SharedConnection::openCount(), 0) << "the last player let the connection go";
    std::lock_guard<std::mutex> g(s_linesLock);
    // Per player: the errors of its black border and of its put on the gone window, the draw
    // failed for them, the window not found when reopening; 6 frames would log 4 times as many.
    EXPECT_GE(s_lines.size(), size_t(kPlayers));
    EXPECT_LE(s_lines.size(), size_t(4 * kPlayers)) << "lines for " << kPlayers << " players, " << kFailedFrames
                                                     << " failing frames each; first: " << s_lines.front();
    s_lines.clear();
    xcb_disconnect(c);
}

// A test that ends without its destructors (an abort, a sanitizer's halt) takes its server along.
TEST(PrivateXvfb, EndsWithATestThatDiesWithoutItsDestructors)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t test = fork();
    if (test == 0) {
        close(fds[0]);
        auto *server = new xtest::PrivateXvfb;
        const std::string name = server->name() + "\n";
        if (write(fds[1], name.data(), name.size()) != ssize_t(name.size()))
            _exit(2);
        _exit(1);
    }
    close(fds[1]);
    std::string name;
    char ch;
    while (read(fds[0], &ch, 1) == 1 && ch != '\n')
        name += ch;
    close(fds[0]);
    int status = 0;
    waitpid(test, &status, 0);
    ASSERT_FALSE(name.empty()) << "the child's server did not start";
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
        xcb_connection_t *c = xcb_connect(name.c_str(), nullptr);
        gone = xcb_connection_has_error(c) != 0;
        xcb_disconnect(c);
        if (!gone)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(gone) << "the server of the test that died still answers on " << name;
}

} // namespace
