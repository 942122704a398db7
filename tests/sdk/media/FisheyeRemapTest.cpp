// The per-picture composite on synthetic I420 pictures: remapped regions equal
// the numpy integer remap byte for byte (one worker and several; borders,
// chroma at even positions, clipping at the output edges), stay close to a
// float remap, and plain fisheye regions match ffmpeg's bilinear scale.
#include "FisheyeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace fisheye_test;

namespace {

// Composites synthetic pictures through dewarp and compares the bytes with an independent result:
// the reference script for remapped regions, ffmpeg for plain ones. A test sets the lens, calls
// genVertex for the parameter set and then dewarp, which reads the source view and writes into the
// output view. Source, maps and starting output go to the script as raw files in a temporary
// folder, and it draws the regions one by one into the output file, which is then read back. The
// processor builder is forced throughout, so these tests need no OpenCL.
constexpr int32_t kSrcW = 96, kSrcH = 72;

// Uses EXPECT because GoogleTest's ASSERT macros need a function returning void; a failed start is
// reported but the caller goes on. The lens is a circle of radius 36 around (48, 36).
Fisheye *started(Fisheye &f, int workers)
{
    f.setForceCpuBuilder(true);
    f.setWorkerCount(workers);
    EXPECT_EQ(f.init(), 0);
    EXPECT_EQ(f.startWorkers(), 0);
    lensFor(f, kSrcW, kSrcH);
    return &f;
}

// The picture may be smaller than param.outWidth by param.outHeight: the last case says 96x72 and
// hands over 80x60.
struct RemapCase
{
    const char *name;
    DewarpParam param;
    int32_t outW, outH; // the picture handed to dewarp
};

std::vector<RemapCase> remapCases()
{
    std::vector<RemapCase> cases;
    DewarpParam p{};
    fisheyeLayout(4, kSrcW, kSrcH, 1, &p);
    cases.push_back({"four views, mount 1", p, kSrcW, kSrcH});
    // Cleared before the next layout so that no region of the previous one stays behind.
    p = DewarpParam{};
    fisheyeLayout(6, kSrcW, kSrcH, 2, &p);
    cases.push_back({"two panoramas, mount 2", p, kSrcW, kSrcH});
    p = DewarpParam{};
    fisheyeLayout(5, kSrcW, kSrcH, 0, &p);
    p.regions[0].zoom = 1.0f;
    cases.push_back({"wall panorama, mount 0 (reaches the borders)", p, kSrcW, kSrcH});
    // regions passing the right and bottom edges, on a picture smaller than the parameters say
    p = DewarpParam{};
    p.mountMode = 2, p.outWidth = kSrcW, p.outHeight = kSrcH, p.regionCount = 2;
    // Spans columns 61 to 101 and rows 41 to 71, so 19 columns and 19 rows land on the 80x60
    // picture. The odd offsets also test which pixels carry chroma. Its map is 48 wide, wider than
    // the region.
    p.regions[0] = {DewarpPtz, 0, 52, 30, 0, 0, 0.8f, 61, 41, 41, 31};
    // Passes the right edge alone: 96 columns on a picture of 80, rows 0 to 29.
    p.regions[1] = {DewarpPanorama, 0, 48, 36, 90, 0.5f, 1.0f, 0, 0, 96, 30};
    cases.push_back({"clipped at the output edges", p, 80, 60});
    return cases;
}

TEST(FisheyeRemap, EqualsTheIntegerReference)
{
    Picture src(kSrcW, kSrcH);
    src.pattern(11);
    // Both counts are held to the same bytes, so the result may not depend on how the work is
    // split.
    for (int workers : {1, 3}) {
        Fisheye f;
        started(f, workers);
        for (const RemapCase &c : remapCases()) {
            SCOPED_TRACE(std::string(c.name) + ", workers " + std::to_string(workers));
            TempFolder tmp;
            ASSERT_EQ(f.genVertex(c.param), 0);
            // The fill value 77 shows which bytes dewarp left alone.
            Picture ours(c.outW, c.outH, 77);
            // Must be written before dewarp runs. The reference then starts from the same
            // untouched picture, and a pixel skipped by one side but not by the other shows up as
            // a difference.
            writeRaw(tmp.path("start.yuv"), ours.bytes);
            writeRaw(tmp.path("src.yuv"), src.bytes);
            ASSERT_EQ(f.dewarp(src.view(), ours.view()), 0);
            std::vector<std::string> requests;
            for (int n = 1; n <= c.param.regionCount; ++n) {
                int mapW = 0, mapH = 0;
                // The reference gets our own map here, so a difference can come from the remap
                // alone and not from the map.
                const auto map = f.regionMap(n, &mapW, &mapH);
                const std::string mapPath = tmp.path("m" + std::to_string(n));
                std::vector<uint8_t> raw(map.size() * 4);
                std::memcpy(raw.data(), map.data(), raw.size());
                writeRaw(mapPath, raw);
                // All requests name the same output file, so the regions pile up in it in the
                // order 1 to regionCount.
                requests.push_back("{\"do\": \"remap\", \"src\": \"" + tmp.path("src.yuv") + "\", \"srcW\": " +
                                   std::to_string(kSrcW) + ", \"srcH\": " + std::to_string(kSrcH) + ", \"map\": \"" +
                                   mapPath + "\", \"mapW\": " + std::to_string(mapW) + ", \"region\": " +
                                   regionJson(c.param.regions[n - 1]) + ", \"out\": \"" + tmp.path("start.yuv") +
                                   "\", \"outW\": " + std::to_string(c.outW) + ", \"outH\": " +
                                   std::to_string(c.outH) + "}");
            }
            ASSERT_EQ(reference(tmp, requests).size(), requests.size());
            // By now start.yuv holds the reference's finished composite.
            const auto expected = readRaw<uint8_t>(tmp.path("start.yuv"));
            ASSERT_EQ(expected.size(), ours.bytes.size());
            size_t differ = 0, first = 0;
            for (size_t i = 0; i < expected.size(); ++i)
                if (expected[i] != ours.bytes[i] && differ++ == 0)
                    first = i;
            EXPECT_EQ(differ, 0u) << "first at byte " << first;
            // the borders were skipped somewhere and something was written
            EXPECT_GT(std::count(ours.bytes.begin(), ours.bytes.end(), 77), 0);
            // Fewer than half the bytes may still hold the fill value, which a composite that drew
            // almost nothing would fail.
            EXPECT_LT(std::count(ours.bytes.begin(), ours.bytes.end(), 77), std::ptrdiff_t(ours.bytes.size() / 2));
        }
    }
}

// Integer maps in 1/2048 pixel against float64 maps and float bilinear: luma
// within 2 for 99.9% of the pixels.
TEST(FisheyeRemap, CloseToTheFloatReference)
{
    constexpr int32_t W = 192, H = 144;
    Picture src(W, H);
    src.pattern(5);
    Fisheye f;
    f.setForceCpuBuilder(true);
    f.setWorkerCount(2);
    ASSERT_EQ(f.init(), 0);
    ASSERT_EQ(f.startWorkers(), 0);
    lensFor(f, W, H);
    const FisheyeLens lens = f.lens();
    struct Case {
        int layout, mount;
    } cases[] = {{4, 1}, {6, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE("layout " + std::to_string(c.layout) + " mount " + std::to_string(c.mount));
        TempFolder tmp;
        DewarpParam p{};
        fisheyeLayout(c.layout, W, H, c.mount, &p);
        ASSERT_EQ(f.genVertex(p), 0);
        Picture ours(W, H, 0);
        ASSERT_EQ(f.dewarp(src.view(), ours.view()), 0);
        // Zero like the picture given to dewarp, so pixels outside the lens agree on both sides.
        Picture start(W, H, 0);
        writeRaw(tmp.path("start.yuv"), start.bytes);
        writeRaw(tmp.path("src.yuv"), src.bytes);
        std::vector<std::string> requests;
        for (int n = 1; n <= p.regionCount; ++n) {
            const std::string mapPath = tmp.path("m" + std::to_string(n));
            // The reference makes its own map here, so errors of map and remap are measured
            // together. This request has to stand before the remap that reads the file.
            requests.push_back("{\"do\": \"map\", \"lens\": " + lensJson(lens) + ", \"mount\": " +
                               std::to_string(c.mount) + ", \"region\": " + regionJson(p.regions[n - 1]) +
                               ", \"fmap\": 1, \"out\": \"" + mapPath + "\"}");
            // The padded map width is worked out by hand, as no map of the builder is fetched in
            // this test.
            requests.push_back("{\"do\": \"remap\", \"float\": 1, \"src\": \"" + tmp.path("src.yuv") +
                               "\", \"srcW\": " + std::to_string(W) + ", \"srcH\": " + std::to_string(H) +
                               ", \"map\": \"" + mapPath + "\", \"mapW\": " +
                               std::to_string((p.regions[n - 1].outWidth + 15) / 16 * 16) + ", \"region\": " +
                               regionJson(p.regions[n - 1]) + ", \"out\": \"" + tmp.path("start.yuv") +
                               "\", \"outW\": " + std::to_string(W) + ", \"outH\": " + std::to_string(H) + "}");
        }
        ASSERT_EQ(reference(tmp, requests).size(), requests.size());
        const auto expected = readRaw<uint8_t>(tmp.path("start.yuv"));
        size_t far = 0;
        // The first W * H bytes are the luma plane; chroma is left out.
        for (size_t i = 0; i < size_t(W) * size_t(H); ++i)
            far += std::abs(int(expected[i]) - int(ours.bytes[i])) > 2;
        // 192 * 144 / 1000 allows 27 pixels.
        EXPECT_LE(far, size_t(W) * size_t(H) / 1000);
    }
}

// Plain fisheye regions: ffmpeg's bilinear scale of the whole picture into the
// region's rectangle (clipped at the output's edges), within 1.
TEST(FisheyeRemap, PlainRegionsAreScaled)
{
    Picture src(kSrcW, kSrcH);
    src.pattern(3);
    TempFolder tmp;
    writeRaw(tmp.path("src.yuv"), src.bytes);
    Fisheye f;
    started(f, 1);
    struct Case {
        DewarpRegion region;
        // The whole picture is squeezed into what is left of the rectangle, not cut off. In the
        // third case, 96 - 60 = 36 columns and 72 - 40 = 32 rows remain of 64x48.
        int32_t scaledW, scaledH; // the clipped size
    } cases[] = {
        {{DewarpFisheye, 0, 0, 0, 0, 0, 1.0f, 0, 0, 96, 72}, 96, 72},
        {{DewarpFisheye, 0, 0, 0, 0, 0, 1.0f, 32, 24, 64, 48}, 64, 48},
        {{DewarpFisheye, 0, 0, 0, 0, 0, 1.0f, 60, 40, 64, 48}, 36, 32}, // passes both edges
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(regionJson(c.region));
        ASSERT_EQ(f.genVertex(single(1, kSrcW, kSrcH, c.region)), 0);
        Picture ours(kSrcW, kSrcH, 0);
        ASSERT_EQ(f.dewarp(src.view(), ours.view()), 0);
        const std::string scaled = tmp.path("scaled.yuv");
        // The file name is reused, so -y is needed from the second case on. -nostdin keeps ffmpeg
        // away from the test's input.
        clips::run("ffmpeg -v error -nostdin -f rawvideo -pix_fmt yuv420p -s " + std::to_string(kSrcW) + "x" +
                   std::to_string(kSrcH) + " -i " + tmp.path("src.yuv") + " -vf scale=" + std::to_string(c.scaledW) +
                   ":" + std::to_string(c.scaledH) + ":flags=bilinear -f rawvideo -y " + scaled);
        const auto ref = readRaw<uint8_t>(scaled);
        // Holds because the scaled sizes are even: 36 * 32 * 3 / 2 = 1728 bytes. It also catches
        // an ffmpeg run that wrote nothing.
        ASSERT_EQ(ref.size(), size_t(c.scaledW * c.scaledH * 3 / 2));
        const FisheyePicture o = ours.view();
        int worst = 0;
        for (int y = 0; y < c.scaledH; ++y)
            for (int x = 0; x < c.scaledW; ++x)
                worst = std::max(worst, std::abs(int(o.y[(c.region.outY + y) * o.yStride + c.region.outX + x]) -
                                                 int(ref[size_t(y * c.scaledW + x)])));
        const uint8_t *refU = ref.data() + c.scaledW * c.scaledH;
        // Offsets and sizes are halved for chroma: the third case compares 18x16 samples from (30,
        // 20).
        for (int y = 0; y < c.scaledH / 2; ++y)
            for (int x = 0; x < c.scaledW / 2; ++x)
                worst = std::max(worst, std::abs(int(o.u[(c.region.outY / 2 + y) * o.uvStride + c.region.outX / 2 + x]) -
                                                 int(refU[y * (c.scaledW / 2) + x])));
        EXPECT_LE(worst, 1);
        // The first case covers pixel (0, 0); in the moved ones it lies outside the rectangle and
        // must keep the fill value 0.
        if (c.region.outX > 0) { // nothing written outside the rectangle
            EXPECT_EQ(o.y[0], 0);
        }
    }
}

} // namespace
