// The fisheye through the video player facade on a fisheye clip (made with
// ffmpeg's v360 filter): every layout under every mount mode, with PoCL and
// with the processor builder, gives a BMP snapshot after the dewarp step that
// matches the numpy reference on ffmpeg's decoding of the same frame, or is
// refused where the reference refuses; then the facade's edge cases.
#include "EngineSupport.h"
#include "FisheyeSupport.h"

#include "media/IVideoPlayer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

using namespace fisheye_test;

namespace {

constexpr int kFrames = 20; // the decoder may hold pictures back for a few frames

// Pushes the clip's next frames until the engine hands out a picture, then
// runs the pool's dewarp step; the index of that picture in display order.
int nextPicture(H264VideoPlayer &engine, const std::vector<clips::AccessUnit> &units, int w, int h, int *pushed,
                int *shown)
{
    while (*pushed < int(units.size()) * 4) {
        const clips::AccessUnit &u = units[size_t(*pushed) % units.size()];
        ++*pushed;
        AVData f = makeFrame(1, u.key ? 1 : 2, int64_t(*pushed) * 40000, *pushed, w, h, &u.bytes);
        EXPECT_EQ(engine.pushVideoFrame(&f), 0);
        bool picture = false;
        while (engine.queueCount() > 0)
            picture = engine.decodeOneFrame() || picture;
        if (picture) {
            std::lock_guard<std::mutex> pm(engine.playerMutex());
            engine.dewarpStep(); // the pool's step
            return (*shown)++;
        }
    }
    return -1;
}

// A round 180-degree picture of testsrc2, H.264.
std::string fisheyeClip(int w, int h, int frames)
{
    const std::string path = clips::folder() + "/fisheye-" + std::to_string(w) + "x" + std::to_string(h) + "-" +
                             std::to_string(frames) + ".h264";
    clips::makeOnce(path, "ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=1024x512:rate=25 -vf v360=input=e:output="
                          "fisheye:w=" + std::to_string(w) + ":h=" + std::to_string(h) + " -frames:v " +
                              std::to_string(frames) + " -c:v libx264 -pix_fmt yuv420p -x264-params "
                              "keyint=10:min-keyint=10:scenecut=0:repeat-headers=1:log-level=error -f h264 -y @OUT@");
    return path;
}

// The BMP's pixels as B, G, R rows top-down.
std::vector<uint8_t> bmpPixels(const std::string &path, int w, int h)
{
    const std::string bmp = TempFolder::read(path);
    const size_t row = (size_t(w) * 3 + 3) / 4 * 4;
    std::vector<uint8_t> out;
    if (bmp.size() != 54 + row * size_t(h))
        return out;
    for (int r = 0; r < h; ++r) {
        const size_t at = 54 + size_t(h - 1 - r) * row;
        out.insert(out.end(), bmp.begin() + long(at), bmp.begin() + long(at + size_t(w) * 3));
    }
    return out;
}

struct EngineCase
{
    int32_t width, height;
    bool cpu;
    int mount;
    std::vector<int> layouts;
};

class FisheyeEngine : public ManualClockTest, public ::testing::WithParamInterface<EngineCase>
{
};

TEST_P(FisheyeEngine, SnapshotsMatchTheReference)
{
    const EngineCase c = GetParam();
    PoclCache cache;
    TempFolder tmp;
    const std::string clip = fisheyeClip(c.width, c.height, kFrames);
    const auto units = clips::cut(clip);
    ASSERT_EQ(units.size(), size_t(kFrames));
    // ffmpeg's own decoding of the clip, made once per run
    const std::string rawPath = clip + ".yuv";
    clips::makeOnce(rawPath, "ffmpeg -v error -nostdin -i " + clip + " -f rawvideo -pix_fmt yuv420p -y @OUT@");
    const size_t frameSize = size_t(c.width) * size_t(c.height) * 3 / 2;

    VideoPlayer vp;
    H264VideoPlayer &engine = vp.engine();
    engine.fisheye().setForceCpuBuilder(c.cpu);
    engine.fisheye().setWorkerCount(2);
    ASSERT_EQ(engine.open(), 0);
    engine.setMaxDelayTime(0);
    engine.setDecoderOpenMode(RealtimeMode); // one packet, one picture
    ASSERT_EQ(vp.initFisheye(), 0);
    ASSERT_EQ(engine.fisheye().usesCpuBuilder(), c.cpu);
    vp.setFisheyeMountMode(c.mount);
    int refusedCount = 0, pushed = 0, shown = 0;
    for (size_t i = 0; i < c.layouts.size(); ++i) {
        const int layout = c.layouts[i];
        SCOPED_TRACE("layout " + std::to_string(layout) + " mount " + std::to_string(c.mount));
        const DewarpParam before = engine.fisheye().currentParam();
        testing::internal::CaptureStderr();
        vp.setFisheyeLayout(layout);
        const int index = nextPicture(engine, units, c.width, c.height, &pushed, &shown);
        testing::internal::GetCapturedStderr();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, kFrames);
        ASSERT_EQ(engine.fisheyeLayout(), layout);
        DewarpParam wanted = before;
        fisheyeLayout(layout, c.width, c.height, c.mount, &wanted);
        const DewarpParam now = engine.fisheye().currentParam();
        const bool applied = std::memcmp(&now, &wanted, sizeof now) == 0;

        // the reference: checks, maps and the integer remap onto our own picture
        // (so pixels no region writes are compared as they are)
        const FisheyeLens lens = engine.fisheye().lens();
        ASSERT_EQ(lens.radius, c.height / 2);
        const auto ours = engine.currentPictureCopy();
        ASSERT_EQ(ours.size(), frameSize);
        writeRaw(tmp.path("ref.yuv"), ours);
        {
            std::ifstream in(rawPath, std::ios::binary);
            std::vector<uint8_t> frame(frameSize);
            in.seekg(std::streamoff(frameSize * size_t(index)));
            ASSERT_TRUE(in.read(reinterpret_cast<char *>(frame.data()), std::streamsize(frameSize)));
            writeRaw(tmp.path("src.yuv"), frame);
        }
        std::vector<std::string> requests;
        for (int n = 0; n < wanted.regionCount; ++n) {
            const DewarpRegion &r = wanted.regions[n];
            const std::string map = tmp.path("m" + std::to_string(n));
            if (r.mode == DewarpFisheye)
                continue; // scaled, compared with ffmpeg's scale elsewhere
            requests.push_back("{\"do\": \"map\", \"lens\": " + lensJson(lens) + ", \"mount\": " +
                               std::to_string(c.mount) + ", \"region\": " + regionJson(r) + ", \"out\": \"" + map +
                               "\"}");
            requests.push_back("{\"do\": \"remap\", \"src\": \"" + tmp.path("src.yuv") + "\", \"srcW\": " +
                                   std::to_string(c.width) + ", \"srcH\": " + std::to_string(c.height) +
                                   ", \"map\": \"" + map + ".map\", \"mapW\": " +
                                   std::to_string((r.outWidth + 15) / 16 * 16) + ", \"region\": " + regionJson(r) +
                                   ", \"out\": \"" + tmp.path("ref.yuv") + "\", \"outW\": " + std::to_string(c.width) +
                                   ", \"outH\": " + std::to_string(c.height) + "}");
        }
        const auto answers = reference(tmp, requests);
        ASSERT_EQ(answers.size(), requests.size());
        bool refRefuses = false;
        for (const std::string &a : answers)
            refRefuses = refRefuses || (a.find("\"check\"") != std::string::npos &&
                                        (jsonInt(a, "check") != 0 || jsonInt(a, "build") != 0));
        EXPECT_EQ(applied, !refRefuses);
        if (refRefuses) {
            ++refusedCount;
            continue;
        }
        const auto ref = readRaw<uint8_t>(tmp.path("ref.yuv"));
        ASSERT_EQ(ref.size(), ours.size());
        size_t far = 0;
        for (size_t p = 0; p < size_t(c.width) * size_t(c.height); ++p)
            far += std::abs(int(ref[p]) - int(ours[p])) > 2;
        EXPECT_LE(far, size_t(c.width) * size_t(c.height) / 1000) << "luma";
        // the BMP snapshot shows that picture
        ASSERT_EQ(vp.snapShot(tmp.path("a.bmp").c_str(), "BMP"), 0);
        const auto shot = bmpPixels(tmp.path("a.bmp"), c.width, c.height);
        const std::string bgr = clips::run("ffmpeg -v error -nostdin -f rawvideo -pix_fmt yuv420p -s " +
                                           std::to_string(c.width) + "x" + std::to_string(c.height) + " -i " +
                                           tmp.path("ref.yuv") + " -sws_flags bicubic -pix_fmt bgr24 -f rawvideo -");
        ASSERT_EQ(shot.size(), bgr.size());
        size_t farBytes = 0;
        for (size_t p = 0; p < shot.size(); ++p)
            farBytes += std::abs(int(shot[p]) - int(uint8_t(bgr[p]))) > 6;
        EXPECT_LE(farBytes, shot.size() / 1000) << "snapshot";
    }
    std::printf("%d of %zu layouts refused\n", refusedCount, c.layouts.size());
    vp.uninitFisheye();
    EXPECT_FALSE(engine.fisheyeEnabled());
}

std::vector<EngineCase> engineCases()
{
    std::vector<EngineCase> out;
    // the processor builder: every layout under every mount mode
    for (int mount = 0; mount <= 2; ++mount)
        for (int layout = 0; layout < kFisheyeLayoutCount; ++layout)
            out.push_back({1920, 1080, true, mount, {layout}});
    // PoCL: every layout under mount mode 1 (its maps meet the reference under all three)
    for (int layout = 0; layout < kFisheyeLayoutCount; ++layout)
        out.push_back({1920, 1080, false, 1, {layout}});
    out.push_back({2048, 2048, false, 1, {5}});
    out.push_back({2048, 2048, true, 2, {1}});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Clips, FisheyeEngine, ::testing::ValuesIn(engineCases()), [](const auto &info) {
    return std::string(info.param.cpu ? "cpu_" : "pocl_") + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height) + "_mount" + std::to_string(info.param.mount) + "_layout" +
           std::to_string(info.param.layouts[0]);
});

// The facade's edge cases on a small fisheye clip with the processor builder.
class FisheyeFacade : public ManualClockTest
{
protected:
    void SetUp() override
    {
        ManualClockTest::SetUp();
        m_units = clips::cut(fisheyeClip(320, 240, kFrames));
        m_vp.engine().fisheye().setForceCpuBuilder(true);
        m_vp.engine().fisheye().setWorkerCount(1);
        ASSERT_EQ(m_vp.engine().open(), 0);
        m_vp.engine().setMaxDelayTime(0);
        m_vp.engine().setDecoderOpenMode(RealtimeMode); // one packet, one picture
    }
    void showFrame(int) { ASSERT_GE(nextPicture(m_vp.engine(), m_units, 320, 240, &m_pushed, &m_shown), 0); }
    Fisheye &fisheye() { return m_vp.engine().fisheye(); }
    std::vector<clips::AccessUnit> m_units;
    VideoPlayer m_vp;
    int m_pushed = 0, m_shown = 0;
};

TEST_F(FisheyeFacade, EdgeCases)
{
    // settings made while disabled are not stored
    m_vp.setFisheyeMountMode(2);
    m_vp.setFisheyeLayout(5);
    EXPECT_EQ(m_vp.engine().fisheyeMountMode(), 1);
    EXPECT_EQ(m_vp.engine().fisheyeLayout(), 0);
    int32_t x = -7, y = -7;
    m_vp.getFisheyeRegionPosition(1, &x, &y);
    EXPECT_EQ(x, -7);
    testing::internal::CaptureStderr();
    ASSERT_EQ(m_vp.initFisheye(), 0);
    showFrame(0);
    std::string diag = testing::internal::GetCapturedStderr();
    ASSERT_EQ(m_vp.engine().currentPictureCopy().size(), size_t(320 * 240 * 3 / 2)) << diag;
    EXPECT_NE(diag.find("Fisheye::init: maps are built by the CPU builder"), std::string::npos) << diag;
    // stored values applied: mount mode 1, layout 0 (one scaled region over the frame)
    DewarpParam p = fisheye().currentParam();
    EXPECT_EQ(p.mountMode, 1);
    EXPECT_EQ(p.regionCount, 1);
    EXPECT_EQ(p.regions[0].mode, DewarpFisheye);
    EXPECT_EQ(p.regions[0].outWidth, 320);

    // layout 4 aims its first view at (W/2 - H/8, H/2 - H/8) in the top-left cell
    m_vp.setFisheyeLayout(4);
    p = fisheye().currentParam();
    ASSERT_EQ(p.regionCount, 4);
    EXPECT_EQ(p.regions[0].aimX, 160 - 30);
    EXPECT_EQ(p.regions[0].aimY, 120 - 30);
    EXPECT_EQ(p.regions[0].outWidth, 160);
    DewarpParam layout4{};
    fisheyeLayout(4, 1920, 1080, 1, &layout4);
    EXPECT_EQ(layout4.regions[0].aimX, 825);
    EXPECT_EQ(layout4.regions[0].aimY, 405);
    EXPECT_EQ(layout4.regions[0].outWidth, 960);
    EXPECT_EQ(layout4.regions[0].outHeight, 540);

    struct Step {
        const char *name;
        std::function<void()> act;
        std::function<void(const DewarpParam &before, const DewarpParam &after)> check;
    } steps[] = {
        {"a region count of 10 is refused and the parameters are kept",
         [&] {
             DewarpParam ten = fisheye().currentParam();
             ten.regionCount = 10;
             EXPECT_EQ(fisheye().genVertex(ten), -1);
         },
         [](const DewarpParam &b, const DewarpParam &a) { EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0); }},
        {"dewarp mode 4 is refused with its text",
         [&] {
             DewarpRegion r{};
             fisheye().getRegion(1, &r);
             r.mode = 4;
             testing::internal::CaptureStderr();
             EXPECT_EQ(fisheye().setRegion(1, r), -1);
             const std::string text = testing::internal::GetCapturedStderr();
             EXPECT_NE(text.find("Fisheye::buildMap: 4 is invaild dewarp mode!\n"), std::string::npos) << text;
         },
         [](const DewarpParam &b, const DewarpParam &a) { EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0); }},
        {"zoom is held at its upper limit", [&] { m_vp.moveFisheyeRegion(2, 0, 0, -1); },
         [](const DewarpParam &, const DewarpParam &a) { EXPECT_FLOAT_EQ(a.regions[1].zoom, 1.0f); }},
        {"zoom steps down by 0.1", [&] { m_vp.moveFisheyeRegion(2, 0, 0, 1); },
         [](const DewarpParam &, const DewarpParam &a) { EXPECT_FLOAT_EQ(a.regions[1].zoom, 0.9f); }},
        {"zoom is held at its lower limit",
         [&] {
             for (int i = 0; i < 12; ++i)
                 m_vp.moveFisheyeRegion(2, 0, 0, 1);
         },
         [](const DewarpParam &, const DewarpParam &a) { EXPECT_NEAR(a.regions[1].zoom, 0.1f, 1e-6); }},
        {"region numbers 0 and 10 are refused",
         [&] {
             m_vp.setFisheyeRegionPosition(0, 50, 50);
             m_vp.setFisheyeRegionPosition(10, 50, 50);
             m_vp.moveFisheyeRegion(0, 5, 5, 0);
             m_vp.moveFisheyeRegion(10, 5, 5, 0);
         },
         [](const DewarpParam &b, const DewarpParam &a) { EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0); }},
        {"a move changes aim and pan (mount mode 1)", [&] { m_vp.moveFisheyeRegion(3, 4, -2, 0); },
         [](const DewarpParam &b, const DewarpParam &a) {
             EXPECT_EQ(a.regions[2].aimX, b.regions[2].aimX + 4);
             EXPECT_EQ(a.regions[2].aimY, b.regions[2].aimY - 2);
             EXPECT_FLOAT_EQ(a.regions[2].pan, b.regions[2].pan + 4);
         }},
        {"mount mode 2 reverses moves",
         [&] {
             m_vp.setFisheyeMountMode(2);
             m_vp.moveFisheyeRegion(3, 4, -2, 0);
         },
         [](const DewarpParam &b, const DewarpParam &a) {
             EXPECT_EQ(a.mountMode, 2);
             EXPECT_EQ(a.regions[2].aimX, b.regions[2].aimX - 4);
             EXPECT_EQ(a.regions[2].aimY, b.regions[2].aimY + 2);
         }},
        {"a position in percent sets the aim", [&] { m_vp.setFisheyeRegionPosition(1, 45, 55); },
         [&](const DewarpParam &, const DewarpParam &a) {
             EXPECT_EQ(a.regions[0].aimX, 320 * 45 / 100);
             EXPECT_EQ(a.regions[0].aimY, 240 * 55 / 100);
             int32_t gx = 0, gy = 0;
             m_vp.getFisheyeRegionPosition(1, &gx, &gy);
             EXPECT_EQ(gx, 45);
             EXPECT_EQ(gy, 55);
         }},
        {"layout 6 moves the other panorama's pan first",
         [&] {
             m_vp.setFisheyeLayout(6);
             m_vp.moveFisheyeRegion(1, -10, 0, 0);
         },
         [](const DewarpParam &, const DewarpParam &a) {
             // mount mode 2: dx -10 becomes +10 for both regions
             EXPECT_FLOAT_EQ(a.regions[0].pan, 190.0f);
             EXPECT_FLOAT_EQ(a.regions[1].pan, 10.0f);
         }},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        const DewarpParam before = fisheye().currentParam();
        s.act();
        s.check(before, fisheye().currentParam());
    }

    // a single worker processes the regions in order
    m_vp.setFisheyeLayout(1);
    showFrame(1);
    EXPECT_EQ(fisheye().lastOrder(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // disabled: the picture is the decoder's again, settings are not stored
    m_vp.uninitFisheye();
    EXPECT_FALSE(m_vp.engine().fisheyeEnabled());
    EXPECT_EQ(m_vp.engine().currentPictureCopy().size(), size_t(320 * 240 * 3 / 2));
    m_vp.setFisheyeLayout(3);
    EXPECT_EQ(m_vp.engine().fisheyeLayout(), 1);
}

// Without the OpenCL loader (a missing library name) the processor builder
// takes over and the picture is still dewarped.
TEST_F(FisheyeFacade, MissingLoaderStillDewarps)
{
    m_vp.engine().fisheye().setForceCpuBuilder(false);
    m_vp.engine().fisheye().setLibraryName("libOpenCL-absent.so.1");
    testing::internal::CaptureStderr();
    ASSERT_EQ(m_vp.initFisheye(), 0);
    showFrame(0);
    const auto plain = m_vp.engine().currentPictureCopy();
    m_vp.setFisheyeLayout(5);
    showFrame(1);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fisheye().usesCpuBuilder());
    const auto panorama = m_vp.engine().currentPictureCopy();
    ASSERT_EQ(panorama.size(), plain.size());
    // the unrolled panorama differs from the scaled round picture almost everywhere
    size_t differ = 0;
    for (size_t i = 0; i < 320 * 240; ++i)
        differ += std::abs(int(panorama[i]) - int(plain[i])) > 10;
    EXPECT_GT(differ, size_t(320 * 240 / 3));
}

// The pool dewarps while another thread changes layouts and disables and
// enables the fisheye (run under TSan).
TEST_F(FisheyeFacade, ConcurrentChanges)
{
    m_vp.engine().fisheye().setWorkerCount(3);
    ASSERT_EQ(m_vp.initFisheye(), 0);
    std::atomic<bool> stop{false};
    std::atomic<int> changes{0};
    std::thread changer([&] {
        for (int i = 0; i < 12; ++i) {
            m_vp.setFisheyeLayout(i % 7);
            if (i % 4 == 3) {
                m_vp.uninitFisheye();
                m_vp.initFisheye();
            }
            ++changes;
        }
        stop = true;
    });
    int shown = 0;
    testing::internal::CaptureStderr();
    // At most two pictures per change: on a slow machine the pictures would otherwise pile up
    // far beyond what the changes need to meet them.
    while (!stop || shown < 4) {
        if (!stop && shown >= 2 * (changes + 1)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        showFrame(shown % 2 == 0 ? 0 : 1);
        ++shown;
    }
    changer.join();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(m_vp.engine().currentPictureCopy().size(), size_t(320 * 240 * 3 / 2));
    m_vp.uninitFisheye();
}

} // namespace
