// Live view end to end: a live player drawing into a window of a private Xvfb against the
// simulator. The picture is checked against ffmpeg's picture of the clip (PSNR 30 dB) in packet
// and slice framing and for H.264, H.265 and MJPEG, with black bars where the aspect fit leaves
// them; the states arrive as ClientMessages on the window; then stretch, zoom, a switch of the
// simulator's clip to another codec and size, the overlay of its analysis frames, and nothing
// left behind once the last player closed.
#include "LiveSupport.h"
#include "XDisplays.h"

#include "media/RemoteLivePlayer.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace livetest;
using servicetest::LiveDevice;

constexpr uint32_t kMessage = 0x8123;

// ffmpeg's first picture of a clip scaled to w x h, as BGRA.
std::vector<uint8_t> reference(const std::string &clip, int w, int h, const std::string &crop = "")
{
    const std::string filter = crop.empty() ? "" : crop + ",";
    return clips::converted(clip,
                            "-frames:v 1 -vf " + filter + "scale=" + std::to_string(w) + ":" + std::to_string(h) +
                                " -pix_fmt bgra",
                            size_t(w) * h * 4)
        .at(0);
}

class LiveView : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_server = new xtest::PrivateXvfb(); }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }

    ::testing::AssertionResult startDevice(const std::string &codec, const std::string &framing,
                                           const std::string &pattern = "bars", const std::string &size = "320x240")
    {
        m_clip = makeClip(codec, pattern, size);
        m_device = std::make_unique<LiveDevice>(
            std::vector<std::string>{"--media", m_clip, "--framing", framing, "--slice-size", "1000"});
        return m_device->login();
    }

    ::testing::AssertionResult open(RemoteLivePlayer &player, const xtest::Window &win, bool stretch = false)
    {
        RemotePlayerParam param;
        param.window = win.id();
        param.stretch = stretch;
        player.setup(m_device->sessionId, param);
        player.setNotifyWindow(win.id(), kMessage, 9);
        if (const int r = player.open(); r != 0)
            return ::testing::AssertionFailure() << "open: " << r;
        if (const int r = player.play(); r != 0)
            return ::testing::AssertionFailure() << "play: " << r;
        return ::testing::AssertionSuccess();
    }

    // Waits until the rectangle of the window shows the reference; the last PSNR otherwise.
    static ::testing::AssertionResult shows(xtest::Window &win, int x, int y, int w, int h,
                                            const std::vector<uint8_t> &ref)
    {
        double last = 0;
        const bool ok = eventually(
            [&] {
                last = xtest::psnr(win.shot(), win.width(), x, y, w, h, ref);
                return last >= 30.0;
            },
            15000ms);
        if (ok)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "PSNR " << last;
    }

    static xtest::PrivateXvfb *s_server;
    std::string m_clip;
    std::unique_ptr<LiveDevice> m_device;
};

xtest::PrivateXvfb *LiveView::s_server = nullptr;

// The states posted to the window so far, as ClientMessages of type "MORVANE_NOTIFY".
std::vector<long> clientMessages(xtest::Window &win)
{
    Display *dpy = win.display();
    const Atom type = XInternAtom(dpy, "MORVANE_NOTIFY", False);
    std::vector<long> states;
    XSync(dpy, False);
    while (XPending(dpy) > 0) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type != ClientMessage || e.xclient.message_type != type || e.xclient.format != 32)
            continue;
        EXPECT_EQ(e.xclient.data.l[0], long(kMessage));
        EXPECT_EQ(e.xclient.data.l[2], 9);
        states.push_back(e.xclient.data.l[1]);
    }
    return states;
}

struct StreamCase
{
    const char *codec;
    const char *framing;
};

class LiveViewStream : public LiveView, public ::testing::WithParamInterface<StreamCase>
{
};

TEST_P(LiveViewStream, ShowsTheStreamFittedWithBlackBarsAndPostsItsStates)
{
    ASSERT_TRUE(startDevice(GetParam().codec, GetParam().framing));
    xtest::Window win(s_server->name(), 480, 240);
    RemoteLivePlayer player;
    ASSERT_TRUE(open(player, win));
    // 4:3 in 480x240: 320x240 with bars of 80 left and right.
    EXPECT_TRUE(shows(win, 80, 0, 320, 240, reference(m_clip, 320, 240)));
    EXPECT_EQ(xtest::nonBlackOutside(win.shot(), 480, 240, 80, 0, 320, 240), 0);
    std::vector<long> states;
    EXPECT_TRUE(eventually([&] {
        for (long s : clientMessages(win))
            states.push_back(s);
        return states.size() >= 2;
    }));
    EXPECT_EQ(states, (std::vector<long>{1, 18}));
    player.close();
}

INSTANTIATE_TEST_SUITE_P(Codecs, LiveViewStream,
                         ::testing::Values(StreamCase{"h264", "packet"}, StreamCase{"h264", "slice"},
                                           StreamCase{"h265", "packet"}, StreamCase{"h265", "slice"},
                                           StreamCase{"mjpeg", "packet"}, StreamCase{"mjpeg", "slice"}),
                         [](const auto &info) {
                             return std::string(info.param.codec) + "_" + info.param.framing;
                         });

int openDescriptors()
{
    int n = 0;
    for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

// The first live video of the process: every descriptor it made (X connections, the decoder
// pool's events, sockets) and every thread goes with the last player closed.
TEST_F(LiveView, TheLastCloseLeavesNoDescriptorOrThread)
{
    ASSERT_TRUE(startDevice("h264", "packet"));
    xtest::Window a(s_server->name(), 320, 240), b(s_server->name(), 320, 240);
    const int descriptorsBefore = openDescriptors();
    auto sortedThreads = [] {
        std::vector<std::string> names = threadNames();
        std::sort(names.begin(), names.end());
        return names;
    };
    // A thread started just now (the login's keep-alive) may not have named itself yet.
    std::vector<std::string> threadsBefore = sortedThreads();
    for (int i = 0; i < 100 && std::count(threadsBefore.begin(), threadsBefore.end(), "SessionHeartBea") == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        threadsBefore = sortedThreads();
    }
    {
        RemoteLivePlayer first, second;
        ASSERT_TRUE(open(first, a));
        ASSERT_TRUE(open(second, b));
        // Both windows lie at (0, 0): the one on top is the one to look at.
        EXPECT_TRUE(shows(b, 0, 0, 320, 240, reference(m_clip, 320, 240)));
        EXPECT_GT(openDescriptors(), descriptorsBefore + 2);
        first.close();
        second.close();
    }
    EXPECT_EQ(openDescriptors(), descriptorsBefore);
    EXPECT_EQ(sortedThreads(), threadsBefore);
}

TEST_F(LiveView, StretchAndZoom)
{
    ASSERT_TRUE(startDevice("h264", "packet"));
    xtest::Window win(s_server->name(), 400, 240);
    RemoteLivePlayer player;
    ASSERT_TRUE(open(player, win, true));
    EXPECT_TRUE(shows(win, 0, 0, 400, 240, reference(m_clip, 400, 240)));
    // The top-left quarter of the window is picture (0, 0)-(160, 120).
    ASSERT_EQ(player.zoomInVideoEx(0, 0, 200, 120), 0);
    EXPECT_TRUE(shows(win, 0, 0, 400, 240, reference(m_clip, 400, 240, "crop=160:120:0:0")));
    EXPECT_EQ(player.restoreVideo(), 0);
    EXPECT_TRUE(shows(win, 0, 0, 400, 240, reference(m_clip, 400, 240)));
    player.close();
}

TEST_F(LiveView, ASwitchToAnotherCodecAndSizeIsShown)
{
    ASSERT_TRUE(startDevice("h264", "packet"));
    xtest::Window win(s_server->name(), 320, 240);
    RemoteLivePlayer player;
    ASSERT_TRUE(open(player, win));
    EXPECT_TRUE(shows(win, 0, 0, 320, 240, reference(m_clip, 320, 240)));
    // The simulator goes on with an H.265 clip of 320x120: decoder and renderer follow.
    const std::string next = makeClip("h265", "bars", "320x120");
    ASSERT_TRUE(m_device->sim.control(R"({"do": "switch-media", "media": ")" + next + "\"}"));
    int32_t width = 0, height = 0, codec = 0;
    ASSERT_TRUE(eventually([&] {
        player.getPictureSize(&width, &height);
        player.getCurrentEncodeType(&codec);
        return width == 320 && height == 120 && codec == 7;
    }));
    EXPECT_TRUE(shows(win, 0, 60, 320, 120, reference(next, 320, 120)));
    EXPECT_EQ(xtest::nonBlackOutside(win.shot(), 320, 240, 0, 60, 320, 120), 0);
    player.close();
}

// Whether a red overlay line crosses the window near (x, y).
bool redNear(xtest::Window &win, int x, int y)
{
    const std::vector<uint8_t> shot = win.shot();
    for (int r = y - 3; r <= y + 3; ++r)
        for (int c = x - 20; c <= x + 20; ++c) {
            const uint8_t *p = xtest::pixel(shot, win.width(), c, r);
            if (p[2] > 160 && p[1] < 100 && p[0] < 100)
                return true;
        }
    return false;
}

TEST_F(LiveView, AnalysisFramesDrawBoxesUntilARuleClearsThem)
{
    for (const char *framing : {"packet", "slice"}) {
        SCOPED_TRACE(framing);
        ASSERT_TRUE(startDevice("h264", framing, "marker"));
        xtest::Window win(s_server->name(), 320, 240);
        RemoteLivePlayer player;
        player.player().core().livePlayer().avPlayer().videoPlayer()->setPrivateDataEnable(1);
        ASSERT_TRUE(open(player, win, true));
        ASSERT_TRUE(eventually([&] { return player.session()->lastNotifiedState() == 18; }));
        std::this_thread::sleep_for(300ms);
        EXPECT_FALSE(redNear(win, 160, 60)); // no overlay before the first analysis frame
        // Target 5 under rule 1, its box from 25 % to 75 % of the picture: window (80, 60)-(240, 180).
        const std::string box = R"({"do": "analysis", "rules": [{"id": 1, "kind": 1, "targets": [5]}],)"
                                R"( "targets": [{"id": 5, "point": [50, 50], "rect": [25, 25, 75, 75]}]})";
        EXPECT_TRUE(eventually(
            [&] {
                m_device->sim.control(box);
                return redNear(win, 160, 60) && redNear(win, 160, 180);
            },
            40000ms));
        EXPECT_FALSE(redNear(win, 160, 120)); // inside the box: the picture
        // A rule with attribute 0xFF clears every box and trail.
        ASSERT_TRUE(m_device->sim.control(R"({"do": "analysis", "rules": [{"id": 2, "attr": 255, "kind": 1}]})"));
        EXPECT_TRUE(eventually([&] { return !redNear(win, 160, 60); }));
        player.close();
    }
}

} // namespace
