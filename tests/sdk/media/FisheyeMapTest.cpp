// Region maps of each builder (PoCL's OpenCL device and the processor builder)
// against the float64 numpy reference, over every layout and mount mode at the
// two real frame sizes plus moved and zoomed regions; parameter checks; the
// mount mode 1 turn; row padding; a refused set leaving everything as it was.
#include "FisheyeSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace fisheye_test;

namespace {

// Runs a Fisheye builder over a table of regions and compares the integer maps it makes with those
// of the Python reference. regionTable makes pairs of mount mode and region, the whole table goes
// to the reference in one call, and index i then ties together pair, answer line and result files.
// For a pair, genVertex either refuses, as the reference must too, or builds a map that
// regionMap(1) hands back for comparison. The later tests use small frames and need no reference:
// they compare maps of the same builder with each other, or look at return codes and diagnostics.
struct Size
{
    // Serves both as the lens picture size and as the output size of the parameter sets.
    int32_t width, height;
    int mount; // mount mode 1 is checked as mount mode 2 turned, below
    bool cpu;  // the processor builder, else PoCL
};

constexpr int kRowStep = 16; // the reference computes every sixteenth map row

// Pairs each region with its mount mode so that the test can send it alone through single(). Plain
// fisheye regions of the layouts are left out here; the remap tests check those as scaled
// pictures.
std::vector<std::pair<int, DewarpRegion>> regionTable(int32_t W, int32_t H, int mount)
{
    std::vector<std::pair<int, DewarpRegion>> out;
    for (int layout = 0; layout < kFisheyeLayoutCount; ++layout) {
            DewarpParam p{};
            fisheyeLayout(layout, W, H, mount, &p);
            for (int i = 0; i < p.regionCount; ++i)
                if (p.regions[i].mode != DewarpFisheye)
                    out.push_back({mount, p.regions[i]});
        }
    // moved and zoomed regions
    const DewarpRegion extra[] = {
        {DewarpPtz, 0, W / 2 + 40, H / 2 - 70, 30, 0, 0.3f, 0, 0, W / 3, H / 3},
        {DewarpPtz, 0, W / 2 - H / 5, H / 2 + 20, 0, 0, 0.6f, 0, 0, W / 2, H / 2},
        {DewarpPtz, 0, W / 2 + H / 2 - 4, H / 2, 0, 0, 1.0f, 0, 0, W / 3, H / 3}, // edge of the circle
        {DewarpPanorama, 0, W / 2, H / 2, 45, 0.5f, 0.5f, 0, 0, W, H / 2},
        {DewarpPanorama, 0, W / 2, H / 2, 180, 1.0f, 0.1f, 0, 0, W - 5, H / 3},  // width not a multiple of 16
    };
    // At 1920x1080 the third extra aims at x = 960 + 540 - 4 = 1496, four pixels inside a circle
    // of radius 540. The last one is 1915 wide, so its map is padded to 1920 columns.
    for (const DewarpRegion &r : extra)
        out.push_back({mount, r});
    if (mount == 0) {
        out.push_back({0, {DewarpPtz, 0, W / 2 + H / 6, H / 2, 0, 0, 0.8f, 0, 0, W / 3, H / 3}});
        // This aim is 540 right of and 360 below the centre at 1920x1080, about 649 pixels away,
        // so it lies outside the circle of radius 540.
        out.push_back({0, {DewarpPtz, 0, W / 2 + H / 2, H / 2 + H / 3, 0, 0, 1.0f, 0, 0, W / 3, H / 3}});
        out.push_back({0, {DewarpReserved, 0, W / 2, H / 2, 0, 0, 1.0f, 0, 0, 40, 30}});
    }
    return out;
}

class FisheyeMaps : public ::testing::TestWithParam<Size>
{
};

// The reference decides for each region whether it must be refused or built. The test holds no
// list of expected refusals, so a region added to regionTable needs no further entry here.
TEST_P(FisheyeMaps, MatchesTheReference)
{
    const Size size = GetParam();
    // Stands before init so that the cache folder is set by the time PoCL is first loaded.
    PoclCache cache;
    TempFolder tmp;
    Fisheye builder;
    builder.setForceCpuBuilder(size.cpu);
    builder.setWorkerCount(2);
    ASSERT_EQ(builder.init(), 0);
    ASSERT_EQ(builder.startWorkers(), 0);
    ASSERT_EQ(builder.bindEntryPoints(), 0);
    lensFor(builder, size.width, size.height);
    // init can fall back to the processor builder, and the pocl_ cases would then pass without
    // having run any OpenCL. This stops them instead.
    ASSERT_EQ(builder.usesCpuBuilder(), size.cpu) << "PoCL's CPU device is needed (pocl-opencl-icd)";
    // Read back from the builder, so that the reference computes with the very circle the builder
    // uses.
    const FisheyeLens lens = builder.lens();

    const auto table = regionTable(size.width, size.height, size.mount);
    std::vector<std::string> requests;
    for (size_t i = 0; i < table.size(); ++i)
        requests.push_back("{\"do\": \"map\", \"lens\": " + lensJson(lens) + ", \"mount\": " +
                           std::to_string(table[i].first) + ", \"region\": " + regionJson(table[i].second) +
                           ", \"rowStep\": " + std::to_string(kRowStep) + ", \"out\": \"" +
                           tmp.path("r" + std::to_string(i)) + "\"}");
    const auto answers = reference(tmp, requests);
    // A script that stopped early gives fewer lines, and answers[i] would no longer belong to
    // table[i].
    ASSERT_EQ(answers.size(), table.size());

    int refused = 0, built = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const int mount = table[i].first;
        const DewarpRegion &r = table[i].second;
        const std::string &ref = answers[i];
        // Either stage of the reference may refuse. jsonInt gives -9999 for a missing key, so an
        // answer without one of these keys counts as a refusal as well.
        const bool refRefuses = jsonInt(ref, "check") != 0 || jsonInt(ref, "build") != 0;
        // Read before the outcome is looked at: a refused case that left no file just gives an
        // empty vector.
        const auto refMap = readRaw<int32_t>(tmp.path("r" + std::to_string(i)) + ".map");
        const auto flags = readRaw<uint8_t>(tmp.path("r" + std::to_string(i)) + ".flag");
        const int refMapW = jsonInt(ref, "mapW");
        {
            Fisheye *f = &builder;
            SCOPED_TRACE("case " + std::to_string(i) + " mount " + std::to_string(mount) + " " +
                         regionJson(r));
            // The capture spans this one call, so diag belongs to this region. It has to be
            // fetched before the next round, as GoogleTest allows one stderr capture at a time.
            testing::internal::CaptureStderr();
            const int result = f->genVertex(single(mount, size.width, size.height, r));
            const std::string diag = testing::internal::GetCapturedStderr();
            // Compares whether both refuse, not the codes they return.
            ASSERT_EQ(result != 0, refRefuses) << ref << "\n" << diag;
            if (refRefuses) {
                // Refusals by the parameter check must also give the reference's message; for
                // refusals while building, the outcome alone is compared.
                if (jsonInt(ref, "check") != 0) {
                    EXPECT_NE(diag.find("Fisheye::checkParam: " + jsonText(ref, "text")), std::string::npos) << diag;
                }
                ++refused;
                continue;
            }
            int mapW = 0, mapH = 0;
            const auto ours = f->regionMap(1, &mapW, &mapH);
            ASSERT_EQ(mapW, refMapW);
            // Map rows are padded to a multiple of 16 entries, so the map can be wider than the
            // region. The height is not padded.
            ASSERT_EQ(mapW % 16, 0);
            ASSERT_EQ(mapH, r.outHeight);
            // An entry is two int32 values, hence the 2.
            const size_t rows = refMap.size() / size_t(2 * mapW);
            // Rounded up because row 0 is included: a map of 360 rows gives (360 + 15) / 16 = 23
            // reference rows, 0 to 352.
            ASSERT_EQ(rows, size_t((mapH + kRowStep - 1) / kRowStep));
            size_t entries = 0, loose = 0;
            for (size_t row = 0; row < rows; ++row)
                for (int col = 0; col < mapW; ++col) {
                    // Entry index in the thinned reference map. The flag file has one byte per
                    // entry and is indexed with it directly, the map with twice its value.
                    const size_t at = row * size_t(mapW) + size_t(col);
                    // Index of the same entry in our full map, already doubled. With mapW 640, row
                    // 2 and col 5 it is (32 * 640 + 5) * 2 = 40970, against 2 * 1285 = 2570 in the
                    // reference.
                    const size_t mine = (row * kRowStep * size_t(mapW) + size_t(col)) * 2;
                    ++entries;
                    // Eight units of 1/2048 pixel are 1/256 pixel. The difference is taken in 64
                    // bits, since two int32 values far apart could overflow.
                    const bool close = std::abs(int64_t(ours[mine]) - refMap[2 * at]) <= 8 &&
                                       std::abs(int64_t(ours[mine + 1]) - refMap[2 * at + 1]) <= 8;
                    if (close)
                        continue;
                    // The reference marks entries where a tiny rounding difference can change the
                    // result a lot. They may differ by any amount, but their number is limited
                    // below.
                    if (flags[at]) {
                        ++loose;
                        continue;
                    }
                    ADD_FAILURE() << "row " << row * kRowStep << " col " << col << ": (" << ours[mine] << ", "
                                  << ours[mine + 1] << ") against (" << refMap[2 * at] << ", " << refMap[2 * at + 1]
                                  << ")";
                    // Leaves the whole test at the first bad entry, so a broken map gives one
                    // message and not thousands.
                    return;
                }
            // The division rounds down: 640 columns by 12 rows are 7680 entries, which allow 7
            // loose ones, and a map under 1000 entries allows none.
            EXPECT_LE(loose, entries / 1000) << "entries next to the atan2 cut or acos(+-1) that differ";
            ++built;
        }
    }
    // the table holds both outcomes
    EXPECT_GT(refused, 0);
    // Without these two checks the test would also pass if both sides refused everything.
    EXPECT_GT(built, 0);
    std::printf("%d refused, %d built\n", refused, built);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FisheyeMaps,
                         ::testing::Values(Size{1920, 1080, 0, false}, Size{1920, 1080, 2, false},
                                           Size{2048, 2048, 0, false}, Size{2048, 2048, 2, false},
                                           Size{1920, 1080, 0, true}, Size{1920, 1080, 2, true},
                                           Size{2048, 2048, 0, true}, Size{2048, 2048, 2, true}),
                         [](const auto &info) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // which gives for example cpu_1920x1080_mount2.
                             return std::string(info.param.cpu ? "cpu_" : "pocl_") + std::to_string(info.param.width) +
                                    "x" + std::to_string(info.param.height) + "_mount" +
                                    std::to_string(info.param.mount);
                         });

// Mount mode 1 writes the mount mode 2 map turned by 180 degrees, over the
// padded rows; both builders.
TEST(FisheyeMapShape, MountOneIsMountTwoTurned)
{
    PoclCache cache;
    for (bool cpuBuilder : {false, true}) {
        Fisheye f;
        f.setForceCpuBuilder(cpuBuilder);
        f.setWorkerCount(2);
        ASSERT_EQ(f.init(), 0);
        ASSERT_EQ(f.startWorkers(), 0);
        ASSERT_EQ(f.bindEntryPoints(), 0);
        lensFor(f, 640, 360);
        const DewarpRegion regions[] = {
            {DewarpPtz, 0, 300, 150, 0, 0, 0.7f, 0, 0, 203, 120},
            {DewarpPanorama, 0, 320, 180, 180, 1.0f, 1.0f, 0, 0, 640, 180},
        };
        for (const DewarpRegion &r : regions) {
            SCOPED_TRACE(regionJson(r) + (cpuBuilder ? " cpu" : " pocl"));
            ASSERT_EQ(f.genVertex(single(2, 640, 360, r)), 0);
            int w2 = 0, h2 = 0, w1 = 0, h1 = 0;
            // Held as a separate object, since the next genVertex replaces the map of region 1.
            const auto upright = f.regionMap(1, &w2, &h2);
            ASSERT_EQ(f.genVertex(single(1, 640, 360, r)), 0);
            const auto turned = f.regionMap(1, &w1, &h1);
            // Width 203 becomes (203 + 15) / 16 * 16 = 208.
            ASSERT_EQ(w1, (r.outWidth + 15) / 16 * 16);
            ASSERT_EQ(w1, w2);
            ASSERT_EQ(h1, h2);
            size_t differ = 0;
            for (int y = 0; y < h1; ++y)
                for (int x = 0; x < w1; ++x) {
                    const size_t a = (size_t(y) * size_t(w1) + size_t(x)) * 2;
                    // The opposite entry, counted over the padded width: in a 208 by 120 map, (0,
                    // 0) pairs with (207, 119). Turning over the region's own 203 columns would
                    // pair it with column 202 and shift the whole map.
                    const size_t b = (size_t(h1 - 1 - y) * size_t(w1) + size_t(w1 - 1 - x)) * 2;
                    // No tolerance: one builder made both maps, so they must agree to the last
                    // unit.
                    differ += turned[a] != upright[b] || turned[a + 1] != upright[b + 1];
                }
            EXPECT_EQ(differ, 0u);
        }
    }
}

// A refused set (one bad region among good ones) or region change leaves the
// current parameters and every map exactly as they were.
TEST(FisheyeMapShape, RefusalChangesNothing)
{
    PoclCache cache;
    for (bool cpuBuilder : {false, true}) {
        SCOPED_TRACE(cpuBuilder ? "cpu" : "pocl");
        Fisheye f;
        f.setForceCpuBuilder(cpuBuilder);
        f.setWorkerCount(2);
        ASSERT_EQ(f.init(), 0);
        ASSERT_EQ(f.startWorkers(), 0);
        ASSERT_EQ(f.bindEntryPoints(), 0);
        lensFor(f, 640, 360);
        DewarpParam good{};
        fisheyeLayout(4, 640, 360, 1, &good);
        ASSERT_EQ(f.genVertex(good), 0);
        std::vector<std::vector<int32_t>> before;
        // Region numbers start at 1, so region n belongs to regions[n - 1].
        for (int n = 1; n <= 4; ++n) {
            int w = 0, h = 0;
            before.push_back(f.regionMap(n, &w, &h));
        }
        DewarpParam bad{};
        fisheyeLayout(1, 640, 360, 1, &bad); // nine regions, wider maps
        // The lens has radius 180 around (320, 180), and this aim is 319 to the right. The five
        // regions before it are good, so a builder that replaced maps while still checking would
        // be caught by the comparison below.
        bad.regions[5].aimX = 639;            // the sixth aims outside the lens
        bad.regions[5].aimY = 10;
        testing::internal::CaptureStderr();
        EXPECT_EQ(f.genVertex(bad), -1);
        DewarpParam ten = good;
        // One more than the highest region number in use, which is 9.
        ten.regionCount = 10;
        EXPECT_EQ(f.genVertex(ten), -1);
        DewarpRegion moved = good.regions[1];
        moved.aimX = 639, moved.aimY = 10;
        EXPECT_EQ(f.setRegion(2, moved), -1);
        DewarpRegion wrongMode = good.regions[0];
        wrongMode.mode = 4;
        EXPECT_EQ(f.setRegion(1, wrongMode), -1);
        // 0 and 10 are the numbers just outside the range 1 to 9.
        EXPECT_EQ(f.setRegion(0, good.regions[0]), -1);
        EXPECT_EQ(f.setRegion(10, good.regions[0]), -1);
        const std::string diag = testing::internal::GetCapturedStderr();
        // Matched letter for letter, spelling and line end included. It is searched for because
        // other refusals share this capture.
        EXPECT_NE(diag.find("Fisheye::buildMap: 4 is invaild dewarp mode!\n"), std::string::npos) << diag;
        const DewarpParam now = f.currentParam();
        // Compares raw bytes, so the region slots beyond the fourth must be unchanged too.
        EXPECT_EQ(std::memcmp(&now, &good, sizeof now), 0);
        for (int n = 1; n <= 4; ++n) {
            int w = 0, h = 0;
            EXPECT_EQ(f.regionMap(n, &w, &h), before[size_t(n - 1)]) << "region " << n;
        }
    }
}

// Without the OpenCL library the processor builder makes the maps.
TEST(FisheyeMapShape, MissingLoaderFallsBack)
{
    Fisheye f;
    f.setLibraryName("libOpenCL-missing.so.9");
    f.setWorkerCount(2);
    testing::internal::CaptureStderr();
    // Falling back counts as success: init returns 0 and tells of it on stderr.
    ASSERT_EQ(f.init(), 0);
    const std::string diag = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(f.usesCpuBuilder());
    EXPECT_NE(diag.find("CPU builder"), std::string::npos) << diag;
    EXPECT_EQ(f.bindEntryPoints(), 0);
    // The workers start after bindEntryPoints here and before it in the tests above; both orders
    // must work.
    ASSERT_EQ(f.startWorkers(), 0);
    lensFor(f, 320, 180);
    DewarpParam p{};
    fisheyeLayout(5, 320, 180, 1, &p);
    ASSERT_EQ(f.genVertex(p), 0);
    int w = 0, h = 0;
    const auto map = f.regionMap(1, &w, &h);
    ASSERT_EQ(map.size(), size_t(w) * size_t(h) * 2);
    // Rules out a map of the right size that was left at zero.
    EXPECT_GT(std::count_if(map.begin(), map.end(), [](int32_t v) { return v > 0; }), int64_t(map.size() / 2));
}

} // namespace
