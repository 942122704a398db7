// The renderers on real X servers: each draw mode's picture against ffmpeg's
// picture scaled to the draw rectangle (PSNR), black outside it, stretch, the
// engine's fall-back without MIT-SHM, software zoom, a large picture in a small
// window, and a window destroyed under a playing player.
#include "EngineSupport.h"
#include "XDisplays.h"

#include "platform/DebuggerOutput.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

constexpr int kW = 160, kH = 120;

// The first picture of the clip as ffmpeg decodes it, and ffmpeg's BGRA picture at a size.
struct Reference
{
    std::string path = clips::make(clips::byName("h264-baseline"));
    std::vector<uint8_t> yuv = clips::converted(path, "-pix_fmt yuv420p", kW * kH * 3 / 2).at(0);

    DecodedPicture picture()
    {
        DecodedPicture p;
        p.y = yuv.data();
        p.u = yuv.data() + kW * kH;
        p.v = yuv.data() + kW * kH + kW * kH / 4;
        p.yStride = kW;
        p.uStride = p.vStride = kW / 2;
        return p;
    }
    std::vector<uint8_t> scaled(int w, int h, const std::string &crop = "")
    {
        const std::string filter = crop.empty() ? "" : crop + ",";
        return clips::converted(path, "-vf " + filter + "scale=" + std::to_string(w) + ":" + std::to_string(h) +
                                          " -pix_fmt bgra",
                                size_t(w) * h * 4)
            .at(0);
    }
};

std::mutex g_linesLock;
std::vector<std::string> g_lines;
void collectLine(const char *text)
{
    std::lock_guard<std::mutex> g(g_linesLock);
    g_lines.emplace_back(text);
}

bool sawLine(const std::string &part)
{
    std::lock_guard<std::mutex> g(g_linesLock);
    for (const std::string &l : g_lines)
        if (l.find(part) != std::string::npos)
            return true;
    return false;
}

// Every mode on one server: the picture fitted (black bars) and stretched.
void drawEveryMode(bool sharedMemory, const std::vector<int> &modes)
{
    Reference ref;
    xtest::PrivateXvfb server(sharedMemory);
    xtest::Window win(server.name(), 400, 240);
    for (int mode : modes) {
        VideoRenderRGB r;
        ASSERT_EQ(r.open(mode, 1, kW, kH, win.id()), 0) << "mode " << mode;
        const DecodedPicture p = ref.picture();
        const int32_t whole[4] = {0, 0, kW, kH};
        // Aspect fit of 4:3 in 400x240: 320x240 with bars of 40 left and right.
        const int32_t fitted[4] = {40, 0, 360, 240};
        ASSERT_EQ(r.draw(p, whole, fitted, win.id(), kW, kH), 0);
        ASSERT_EQ(r.finishPuts(), 0);
        auto shot = win.shot();
        EXPECT_GE(xtest::psnr(shot, 400, 40, 0, 320, 240, ref.scaled(320, 240)), 30.0) << "mode " << mode;
        EXPECT_EQ(xtest::nonBlackOutside(shot, 400, 240, 40, 0, 320, 240), 0) << "mode " << mode;
        const int32_t stretched[4] = {0, 0, 400, 240};
        ASSERT_EQ(r.draw(p, whole, stretched, win.id(), kW, kH), 0);
        ASSERT_EQ(r.finishPuts(), 0);
        shot = win.shot();
        EXPECT_GE(xtest::psnr(shot, 400, 0, 0, 400, 240, ref.scaled(400, 240)), 30.0) << "mode " << mode;
    }
}

TEST(Renderer, EveryModeDrawsTheSamePictureFittedOrStretched)
{
    drawEveryMode(true, {3, 2, 1});
}

TEST(Renderer, WithoutSharedMemoryModesTwoAndOneDrawTheSamePicture)
{
    drawEveryMode(false, {2, 1});
}

// The drawn window against ffmpeg's decode scaled to the same size (bicubic): a camera
// picture in a wall's small window at whole and broken ratios, the shrinks libyuv does alone,
// those it halves first for swscale and those it leaves to swscale, a zoomed part, and windows
// larger than the picture.
TEST(Renderer, TheDrawnWindowMatchesFFmpegsScalingAtEveryRatio)
{
    struct Clip {
        int w, h;
        std::string path;
        std::vector<uint8_t> yuv;
    };
    std::vector<Clip> clips;
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{160, 120}, std::pair{1920, 1080}}) {
        Clip c{w, h, clips::make(clips::byName("h264-baseline"), w, h, 1), {}};
        c.yuv = clips::converted(c.path, "-pix_fmt yuv420p", size_t(w) * h * 3 / 2).at(0);
        clips.push_back(std::move(c));
    }
    xtest::PrivateXvfb server(true, "1600x900x24");
    xtest::Window win(server.name(), 1400, 800);
    struct Case {
        size_t clip;
        int w, h;
        int32_t source[4]; // right and bottom 0: the whole picture
        const char *crop;  // ffmpeg's crop of the same part
        int halvings;      // libyuv's share of the shrink before swscale; -1: libyuv alone
    } cases[] = {
        {0, 320, 180, {0, 0, 0, 0}, "", -1},                               // 4x, the live wall's window
        {0, 160, 90, {0, 0, 0, 0}, "", 2},                                 // 8x
        {0, 640, 360, {0, 0, 0, 0}, "", -1},                               // 2x
        {0, 400, 240, {0, 0, 0, 0}, "", 0},                                // 3.2x by 3
        {0, 300, 170, {0, 0, 0, 0}, "", 1},                                // broken ratios, odd size
        {0, 1000, 562, {0, 0, 0, 0}, "", 0},                               // 1.28x
        {0, 320, 180, {640, 360, 1280, 720}, "crop=640:360:640:360", -1}, // a zoomed quarter (2x)
        {0, 1400, 800, {0, 0, 0, 0}, "", 0},                               // larger than the picture
        {1, 400, 300, {0, 0, 0, 0}, "", 0},                                // 2.5x larger
        {1, 250, 170, {0, 0, 0, 0}, "", 0},                                // broken enlargement
        {2, 320, 180, {0, 0, 0, 0}, "", -1},                               // 6x, 1080p in the wall's window
        {2, 480, 270, {0, 0, 0, 0}, "", -1},                               // 4x of 1080p
        {2, 640, 360, {0, 0, 0, 0}, "", 0},                                // 3x
    };
    for (int mode : {3, 2}) {
        for (const Case &c : cases) {
            Clip &clip = clips[c.clip];
            SCOPED_TRACE("mode " + std::to_string(mode) + ": " + std::to_string(clip.w) + "x" +
                         std::to_string(clip.h) + " " + c.crop + " at " + std::to_string(c.w) + "x" +
                         std::to_string(c.h));
            DecodedPicture p;
            p.y = clip.yuv.data();
            p.u = p.y + clip.w * clip.h;
            p.v = p.u + clip.w * clip.h / 4;
            p.yStride = clip.w;
            p.uStride = p.vStride = clip.w / 2;
            const int32_t whole[4] = {0, 0, clip.w, clip.h};
            const int32_t *source = c.source[2] ? c.source : whole;
            const VideoRenderRGB::ScaleRoad road =
                VideoRenderRGB::scaleRoad(source[2] - source[0], source[3] - source[1], c.w, c.h);
            EXPECT_EQ(road.libyuvOnly ? -1 : road.halvings, c.halvings);
            VideoRenderRGB r;
            ASSERT_EQ(r.open(mode, 1, clip.w, clip.h, win.id()), 0);
            const int32_t target[4] = {0, 0, c.w, c.h};
            ASSERT_EQ(r.draw(p, source, target, win.id(), clip.w, clip.h), 0);
            ASSERT_EQ(r.finishPuts(), 0);
            const std::string filter = std::string(c.crop) + (*c.crop ? "," : "") + "scale=" + std::to_string(c.w) +
                                       ":" + std::to_string(c.h) + ":flags=bicubic";
            const auto ref =
                clips::converted(clip.path, "-vf " + filter + " -pix_fmt bgra", size_t(c.w) * c.h * 4).at(0);
            EXPECT_GE(xtest::psnr(win.shot(), 1400, 0, 0, c.w, c.h, ref), 35.0);
        }
    }
}

TEST(Renderer, OpenRefusesWhatCannotDraw)
{
    xtest::PrivateXvfb plain(false);
    xtest::Window win(plain.name(), 64, 48);
    VideoRenderRGB r;
    EXPECT_EQ(r.open(3, 1, kW, kH, win.id()), 1) << "mode 3 needs MIT-SHM";
    EXPECT_EQ(r.open(4, 1, kW, kH, win.id()), 1) << "no such mode";
    EXPECT_EQ(r.open(2, 1, kW, kH, 0), 1) << "no window";
    EXPECT_EQ(r.open(2, 1, kW, kH, 0x3FFFFFF), 1) << "a window that does not exist";
    // Codes decoded as H.264 (4, 5) and H.265 (8, 9) get a converter too.
    for (int codec : {0, 1, 2, 4, 5, 7, 8, 9}) {
        EXPECT_EQ(r.makeConverter(codec, kW, kH), 0) << codec;
        EXPECT_TRUE(r.hasConverter());
    }
    EXPECT_EQ(r.makeConverter(1, 0, kH), -1);
    EXPECT_EQ(r.makeConverter(204, kW, kH), 1);
}

// The overlay callback draws a green line through the helper it is given.
void greenLine(int32_t, uintptr_t helper, uintptr_t)
{
    auto *h = reinterpret_cast<IDrawHelper *>(helper);
    h->setColor(0x00FF00, 2);
    h->drawLine({40, 120}, {280, 120}, 0, 3);
}

TEST(Renderer, OverlaysInEachModeAndTheirOrder)
{
    // A black picture, so that overlay colours read as they are drawn.
    std::vector<uint8_t> yuv(size_t(kW) * kH * 3 / 2, 128);
    std::fill(yuv.begin(), yuv.begin() + kW * kH, 16);
    DecodedPicture p;
    p.y = yuv.data();
    p.u = yuv.data() + kW * kH;
    p.v = p.u + kW * kH / 4;
    p.yStride = kW;
    p.uStride = p.vStride = kW / 2;
    xtest::PrivateXvfb server;
    xtest::Window win(server.name(), 320, 240);
    struct Case {
        int mode;
        bool callback;
        bool red, green; // what shows
        int full;        // a full colour's value: D2D brushes are half transparent
    } cases[] = {{3, false, true, false, 255}, {3, true, false, true, 255}, {2, true, true, true, 128},
                 {1, false, true, false, 255}, {1, true, false, true, 255}};
    for (const Case &c : cases) {
        VideoRenderRGB r;
        ASSERT_EQ(r.open(c.mode, 1, kW, kH, win.id()), 0);
        r.setPrivateDataFlag(1);
        r.setShapeLists({OverlayShape{{{40, 40}, {280, 40}, {280, 200}, {40, 200}}}}, {});
        if (c.callback)
            r.setDrawCallback(0, greenLine, 0, 0);
        const int32_t whole[4] = {0, 0, kW, kH}, target[4] = {0, 0, 320, 240};
        ASSERT_EQ(r.draw(p, whole, target, win.id(), kW, kH), 0);
        ASSERT_EQ(r.finishPuts(), 0);
        const auto shot = win.shot();
        const uint8_t *edge = xtest::pixel(shot, 320, 160, 40), *line = xtest::pixel(shot, 320, 160, 120);
        const std::string what = "mode " + std::to_string(c.mode) + (c.callback ? " with callback" : "");
        EXPECT_EQ(edge[2] > c.full / 4 && edge[1] < 30 && edge[0] < 30, c.red)
            << what << ": " << int(edge[2]) << "," << int(edge[1]) << "," << int(edge[0]);
        EXPECT_EQ(line[1] > c.full * 3 / 4 && line[2] < 30 && line[0] < 30, c.green)
            << what << ": " << int(line[2]) << "," << int(line[1]) << "," << int(line[0]);
    }
}

class EngineRender : public ManualClockTest
{
protected:
    void SetUp() override
    {
        ManualClockTest::SetUp();
        m_previousSink = setDebuggerSink(collectLine);
        {
            std::lock_guard<std::mutex> g(g_linesLock);
            g_lines.clear();
        }
        m_aus = clips::cut(m_ref.path);
    }
    void TearDown() override
    {
        setDebuggerSink(m_previousSink);
        ManualClockTest::TearDown();
    }
    void start(H264VideoPlayer &player, uint64_t window, int x, int y, int w, int h)
    {
        player.open();
        player.setMaxDelayTime(0);
        player.setDecoderOpenMode(RealtimeMode);
        player.setDisplayWindow(window);
        player.setDisplayRect(x, y, w, h);
    }
    // Decodes access unit i and shows it; returns once the X server has put it into the window.
    void show(H264VideoPlayer &player, size_t i)
    {
        AVData f = makeFrame(1, m_aus[i].key ? 1 : 2, int64_t(i + 1) * 40000, int(i + 1), kW, kH, &m_aus[i].bytes);
        ASSERT_EQ(player.pushVideoFrame(&f), 0);
        while (player.queueCount() > 0)
            if (player.decodeOneFrame())
                player.playOneFrame();
        player.videoRender().renderer().finishPuts();
    }
    // Draws the picture again, as a caller's refresh does, and waits for its put.
    static void redraw(H264VideoPlayer &player)
    {
        player.drawVideoFrame();
        player.videoRender().renderer().finishPuts();
    }

    Reference m_ref;
    std::vector<clips::AccessUnit> m_aus;
    DebuggerSink m_previousSink = nullptr;
};

TEST_F(EngineRender, WithoutSharedMemoryModeThreeFallsBackToTwo)
{
    xtest::PrivateXvfb server(false);
    xtest::Window win(server.name(), 320, 240);
    H264VideoPlayer player;
    start(player, win.id(), 0, 0, 320, 240);
    show(player, 0);
    EXPECT_EQ(player.drawModeInUse(), 2);
    EXPECT_TRUE(sawLine("openRenderByDrawMode:3(3:D3D,2:D2D;1:DDraw) failed"));
    EXPECT_TRUE(sawLine("openRenderByDrawMode:2(3:D3D,2:D2D;1:DDraw) success"));
    EXPECT_GE(xtest::psnr(win.shot(), 320, 0, 0, 320, 240, m_ref.scaled(320, 240)), 30.0);
    player.close();
}

TEST_F(EngineRender, DrawRectangleFollowsStretchAspectAndAutoResize)
{
    xtest::PrivateXvfb server;
    xtest::Window win(server.name(), 400, 240);
    H264VideoPlayer player;
    start(player, win.id(), 0, 0, 400, 240);
    show(player, 0);
    EXPECT_EQ(player.drawModeInUse(), 3);
    int32_t l, t, w, h;
    player.getDrawRect(&l, &t, &w, &h);
    EXPECT_EQ(std::vector<int32_t>({l, t, w, h}), std::vector<int32_t>({40, 0, 320, 240}));
    auto shot = win.shot();
    EXPECT_GE(xtest::psnr(shot, 400, 40, 0, 320, 240, m_ref.scaled(320, 240)), 30.0);
    EXPECT_EQ(xtest::nonBlackOutside(shot, 400, 240, 40, 0, 320, 240), 0);

    player.setStretch(true);
    redraw(player);
    player.getDrawRect(&l, &t, &w, &h);
    EXPECT_EQ(std::vector<int32_t>({l, t, w, h}), std::vector<int32_t>({0, 0, 400, 240}));
    EXPECT_GE(xtest::psnr(win.shot(), 400, 0, 0, 400, 240, m_ref.scaled(400, 240)), 30.0);

    // Auto-resize takes right and bottom from the client area.
    player.setStretch(false);
    player.setDisplayRect(0, 0, 10, 10);
    player.setAutoResize(true);
    redraw(player);
    player.getDrawRect(&l, &t, &w, &h);
    EXPECT_EQ(std::vector<int32_t>({l, t, w, h}), std::vector<int32_t>({40, 0, 320, 240}));
    player.close();
}

// The stream's draws take the client area from the answer to the previous frame's question
// (no wait for the server): a resize shows by the second frame after it; a redraw takes it at once.
TEST_F(EngineRender, AutoResizeFollowsTheWindowByTheNextFramesAndARedrawAtOnce)
{
    xtest::PrivateXvfb server;
    xtest::Window win(server.name(), 400, 240);
    H264VideoPlayer player;
    start(player, win.id(), 0, 0, 10, 10);
    player.setAutoResize(true);
    auto drawRect = [&] {
        int32_t l, t, w, h;
        player.getDrawRect(&l, &t, &w, &h);
        return std::vector<int32_t>({l, t, w, h});
    };
    show(player, 0);
    EXPECT_EQ(drawRect(), std::vector<int32_t>({40, 0, 320, 240}));
    XResizeWindow(win.display(), win.id(), 320, 120);
    XSync(win.display(), False);
    show(player, 1);
    show(player, 2);
    EXPECT_EQ(drawRect(), std::vector<int32_t>({80, 0, 160, 120}));
    XResizeWindow(win.display(), win.id(), 400, 240);
    XSync(win.display(), False);
    redraw(player);
    EXPECT_EQ(drawRect(), std::vector<int32_t>({40, 0, 320, 240}));
    player.close();
}

TEST_F(EngineRender, ZoomShowsTheSelectedPart)
{
    xtest::PrivateXvfb server;
    xtest::Window win(server.name(), 320, 240);
    H264VideoPlayer player;
    EXPECT_EQ(player.zoomInVideoEx(0, 0, 100, 100), -6) << "nothing drawn yet";
    start(player, win.id(), 0, 0, 320, 240);
    show(player, 0);
    EXPECT_EQ(player.zoomInVideoEx(0, 0, 0, 10), -8);
    EXPECT_EQ(player.zoomInVideoEx(0, 0, 20, 20), -8) << "10 picture pixels or less";
    // The top-left quarter of the window: picture (0, 0)-(80, 60).
    ASSERT_EQ(player.zoomInVideoEx(0, 0, 160, 120), 0);
    int32_t s[4];
    player.getSourceRect(s);
    EXPECT_EQ(std::vector<int32_t>(s, s + 4), std::vector<int32_t>({0, 0, 80, 60}));
    redraw(player);
    EXPECT_GE(xtest::psnr(win.shot(), 320, 0, 0, 320, 240, m_ref.scaled(320, 240, "crop=80:60:0:0")), 30.0);
    // One step out grows the source by a tenth on each side, kept inside the picture.
    ASSERT_EQ(player.zoomOutVideo(), 0);
    player.getSourceRect(s);
    EXPECT_EQ(std::vector<int32_t>(s, s + 4), std::vector<int32_t>({0, 0, 88, 66}));
    ASSERT_EQ(player.restoreVideo(), 0);
    EXPECT_FALSE(player.zoomed());
    redraw(player);
    EXPECT_GE(xtest::psnr(win.shot(), 320, 0, 0, 320, 240, m_ref.scaled(320, 240)), 30.0);
    player.close();
}

TEST_F(EngineRender, WindowDestroyedUnderAPlayingPlayerGivesMinus552)
{
    xtest::PrivateXvfb server;
    auto win = std::make_unique<xtest::Window>(server.name(), 320, 240);
    H264VideoPlayer player;
    start(player, win->id(), 0, 0, 320, 240);
    show(player, 0);
    ASSERT_TRUE(player.renderOpen());
    win->destroy();
    for (size_t i = 1; i < 4; ++i)
        show(player, i);
    EXPECT_FALSE(player.renderOpen());
    EXPECT_EQ(player.lastRenderResult(), -552);
    EXPECT_TRUE(sawLine("drawVideoFrame Render open error !"));
    // Decoding goes on.
    EXPECT_EQ(player.getLastDecodedSequence(), 4);
    player.close();
}

} // namespace

namespace {

// The pool's own thread draws while a caller zooms, moves the view and a feeder
// pushes video and analysis frames (the thread sanitizer's case for drawing).
TEST(EngineRenderThreads, PoolDrawsWhileCallersChangeTheView)
{
    Reference ref;
    const auto aus = clips::cut(ref.path);
    xtest::PrivateXvfb server;
    xtest::Window win(server.name(), 320, 240);
    H264VideoPlayer player;
    player.open();
    player.setMaxDelayTime(0);
    player.setDecoderOpenMode(RealtimeMode);
    player.setDisplayWindow(win.id());
    player.setDisplayRect(0, 0, 320, 240);
    player.setPrivateDataEnable(true);
    player.videoRender().renderer().setPrivateDataFlag(1);
    player.play();
    std::atomic<bool> done{false};
    std::thread caller([&] {
        for (int k = 0; !done; ++k) {
            player.zoomInVideoEx(0, 0, 160, 120);
            player.zoomOutVideo();
            player.restoreVideo();
            player.setStretch(k % 2 == 0);
            player.setDisplayRect(0, 0, 320 - (k % 3) * 10, 240);
            int32_t l, t, w, h;
            player.getDrawRect(&l, &t, &w, &h);
            std::this_thread::yield();
        }
    });
    const std::vector<uint8_t> box = {0xFE, 0x01, 0x00, 0x02, 0x00, 0x00, 0x03, 0xFF};
    for (size_t i = 0; i < aus.size(); ++i) {
        AVData f = makeFrame(1, aus[i].key ? 1 : 2, int64_t(i + 1) * 40000, int(i + 1), kW, kH, &aus[i].bytes);
        ASSERT_EQ(player.pushVideoFrame(&f), 0);
        AVData a = makeFrame(204, 1, 0, 0, 0, 0, &box);
        a.setMediaType(4);
        player.pushVideoFrame(&a);
        // Paced by the pool: wait until it took this frame.
        for (int spin = 0; spin < 5000 && player.getLastDecodedSequence() < int64_t(i + 1); ++spin)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    done = true;
    caller.join();
    EXPECT_EQ(player.getLastDecodedSequence(), int64_t(aus.size()));
    EXPECT_TRUE(player.renderOpen());
    EXPECT_EQ(player.drawModeInUse(), 3);
    player.stop();
    player.close();
}

} // namespace
