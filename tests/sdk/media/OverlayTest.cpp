// The overlay helpers on a bare BGRA buffer, one table: colours as 0xRRGGBB in
// every kind, the 63/255 blend of D3D rectangles, D2D's half-transparent
// brushes, DDraw's mapping onto the picture with clamping, polygons, text,
// ellipses, and mergeCells (including a grid of 0 columns).
#include "media/IDrawHelper.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every coordinate and expected pixel in the tables below assumes this size. A buffer row is kW *
// 4 = 800 bytes.
constexpr int kW = 200, kH = 100;

// cairo and fontconfig keep font caches for the process; released at the end so
// that the leak check sees only what the helpers themselves leave.
class FontCaches : public ::testing::Environment
{
public:
    void TearDown() override
    {
        // Cairo goes first because its font caches hold fontconfig objects, which have to be
        // released before FcFini(). No cairo object may be alive here; the helpers are locals of
        // the tests and are gone by then.
        cairo_debug_reset_static_data();
        FcFini();
    }
};
// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// object, so nothing here may delete it; the variable only gives the call a place at namespace
// scope.
const auto *const g_fontCaches = ::testing::AddGlobalTestEnvironment(new FontCaches);

struct Buffer
{
    // Starts as zeros, so any colour found later was drawn. The helpers write straight into this
    // memory, so it must not be resized between begin() and end().
    std::vector<uint8_t> px = std::vector<uint8_t>(size_t(kW) * kH * 4, 0);
    // R, G, B of a pixel.
    std::vector<int> at(int x, int y) const
    {
        // Pixel (100, 50) starts at byte (50 * 200 + 100) * 4 = 40400. There is no bounds check: x
        // must stay below kW and y below kH.
        const uint8_t *p = &px[(size_t(y) * kW + x) * 4];
        return {p[2], p[1], p[0]};
    }
    // Counts pixels that are not pure black; x1 and y1 are exclusive. Black drawing goes
    // unnoticed, while the faintest antialiased edge counts.
    int litIn(int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (at(x, y) != std::vector<int>{0, 0, 0})
                    ++n;
        return n;
    }
};

// Unscoped, so that a failure message can print the kind as a number.
enum Kind { D3D, D2D, DDraw };

// Any kind other than D3D and D2D ends up as DDraw, so a new enumerator needs its own branch here.
std::unique_ptr<CairoDrawHelper> make(Kind k)
{
    if (k == D3D)
        return std::make_unique<D3DDrawHelper>();
    if (k == D2D)
        return std::make_unique<D2DDrawHelper>();
    return std::make_unique<DDrawDrawHelper>();
}

// Compares channel by channel. The tolerance absorbs rounding: half of 255 is 127.5 and may be
// stored as 127 or 128.
bool near(const std::vector<int> &got, const std::vector<int> &want, int tolerance = 3)
{
    for (size_t i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return false;
    return true;
}

std::string text(const std::vector<int> &c)
{
    return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

TEST(DrawHelpers, OperationsOnABareBuffer)
{
    struct Case {
        const char *what;
        Kind kind;
        DrawRect destination; // the picture is always 200x100
        // In these cases the second argument of setColor picks what is coloured: 1 text and
        // ellipse outlines, 2 lines and outlines, 3 rectangle fills.
        std::function<void(IDrawHelper &)> draw;
        // The probed pixel in buffer coordinates, not destination ones. With the destination at
        // (50, 20), a D3D line at y = 70 is looked for at y = 50; with a doubled DDraw
        // destination, y = 100 becomes 50.
        int x, y;
        std::vector<int> rgb;
    } cases[] = {
        {"red lines are red in D3D", D3D, {0, 0, kW, kH},
         [](IDrawHelper &h) { h.setColor(0xFF0000, 2), h.drawLine({10, 50}, {190, 50}, 0, 2); }, 100, 50, {255, 0, 0}},
        {"red lines are red in DDraw", DDraw, {0, 0, kW, kH},
         [](IDrawHelper &h) { h.setColor(0xFF0000, 2), h.drawLine({10, 50}, {190, 50}, 0, 2); }, 100, 50, {255, 0, 0}},
        {"D2D lines are half transparent", D2D, {0, 0, kW, kH},
         [](IDrawHelper &h) { h.setColor(0xFF0000, 2), h.drawLine({10, 50}, {190, 50}, 0, 3); }, 100, 50, {128, 0, 0}},
        {"D3D fills green, blended at 63/255", D3D, {0, 0, kW, kH},
         [](IDrawHelper &h) { h.setColor(0x00FF00, 3), h.drawRectangle({20, 20}, 40, 30); }, 40, 35, {0, 63, 0}},
        {"D3D outlines in the line colour", D3D, {0, 0, kW, kH},
         [](IDrawHelper &h) { h.setColor(0x0000FF, 2), h.drawRectangle({20, 20}, 40, 30); }, 40, 20, {0, 0, 255}},
        {"DDraw fills solid in the colour given", DDraw, {0, 0, kW, kH},
         [](IDrawHelper &h) { h.setColor(0x00FF00, 3), h.drawRectangle({20, 20}, 40, 30); }, 40, 35, {0, 255, 0}},
        {"D2D fills with the rectangle brush at 0.5", D2D, {0, 0, kW, kH},
         [](IDrawHelper &h) { h.setColor(0x0000FF, 3), h.drawRectangle({20, 20}, 40, 30); }, 40, 35, {0, 0, 128}},
        {"D2D's default rectangle brush is yellow", D2D, {0, 0, kW, kH},
         [](IDrawHelper &h) { h.drawRectangle({20, 20}, 40, 30); }, 40, 35, {128, 128, 0}},
        {"DDraw maps points onto the picture", DDraw, {0, 0, 2 * kW, 2 * kH},
         [](IDrawHelper &h) { h.setColor(0xFF0000, 2), h.drawLine({100, 100}, {300, 100}, 0, 2); }, 100, 50, {255, 0, 0}},
        {"DDraw clamps a point right of the destination", DDraw, {0, 0, 2 * kW, 2 * kH},
         [](IDrawHelper &h) { h.setColor(0xFF0000, 2), h.drawLine({100, 100}, {5000, 100}, 0, 2); }, 198, 50, {255, 0, 0}},
        {"D3D polygons close back to the first point", D3D, {0, 0, kW, kH},
         [](IDrawHelper &h) { h.setColor(0xFFFFFF, 2), h.drawPolygon({{10, 10}, {90, 10}, {90, 80}, {10, 80}}, 1); }, 10, 45, {255, 255, 255}},
        {"an empty polygon draws nothing", D3D, {0, 0, kW, kH},
         [](IDrawHelper &h) { h.setColor(0xFFFFFF, 2), h.drawPolygon({}, 3); }, 0, 0, {0, 0, 0}},
        {"D3D ellipses: outline in the text colour, white fill", D3D, {0, 0, kW, kH},
         [](IDrawHelper &h) { h.setColor(0x0000FF, 1), h.drawEllipse({100, 50}, 20); }, 100, 50, {255, 255, 255}},
        {"D3D window coordinates are shifted by the destination", D3D, {50, 20, 50 + kW, 20 + kH},
         [](IDrawHelper &h) { h.setColor(0xFF0000, 2), h.drawLine({60, 70}, {240, 70}, 0, 2); }, 100, 50, {255, 0, 0}},
    };
    for (const Case &c : cases) {
        Buffer b;
        // A new helper per case keeps colours from carrying over; the case for the default yellow
        // brush depends on that.
        auto h = make(c.kind);
        h->begin(DrawTarget{b.px.data(), kW, kH, kW * 4, c.destination, kW, kH});
        // A failure here leaves the whole test, so later cases do not run; the EXPECT checks below
        // let the loop go on.
        ASSERT_TRUE(h->ready()) << c.what;
        c.draw(*h);
        h->end();
        EXPECT_TRUE(near(b.at(c.x, c.y), c.rgb)) << c.what << ": " << text(b.at(c.x, c.y));
        // One probed pixel cannot show that nothing was drawn, so this case scans the whole
        // buffer. It is found by its text, which must match the table entry exactly.
        if (std::string(c.what) == "an empty polygon draws nothing") {
            EXPECT_EQ(b.litIn(0, 0, kW, kH), 0);
        }
    }
}

TEST(DrawHelpers, TextInCodePage936IsDrawn)
{
    for (Kind k : {D3D, D2D, DDraw}) {
        Buffer b;
        auto h = make(k);
        h->begin(DrawTarget{b.px.data(), kW, kH, kW * 4, {0, 0, kW, kH}, kW, kH});
        h->setColor(0xFFFFFF, 1);
        h->drawText("\xB2\xE2\xCA\xD4 ok", {10, 10}); // "测试 ok"
        h->end();
        // Only a loose lower bound, since the glyph shapes depend on the fonts installed.
        EXPECT_GT(b.litIn(10, 10, kW, 60), 50) << k;
        EXPECT_EQ(b.litIn(0, 70, kW, kH), 0) << k << ": the text hangs from its position";
    }
}

TEST(DrawHelpers, MergeCellsCoversSelectedCellsWithFewRectangles)
{
    const float cell = 20;
    auto grid = [&](std::vector<int> numbers, int columns) {
        std::map<int32_t, DrawPoint> cells;
        // Cell 12 in ten columns is column 2, row 1, so its corner is (40, 20). The column count
        // must agree with the one that follows from the destination width, here 200 / 20 = 10.
        for (int n : numbers)
            cells[n] = DrawPoint{float(n % columns) * cell, float(n / columns) * cell};
        return cells;
    };
    const DrawRect tenColumns{0, 0, 200, 100};
    struct Case {
        std::vector<int> cells;
        // Order matters in the comparison. In the second case the 40x40 block (1600) beats the
        // 60x20 top row (1200) and comes first, leaving cell 2 on its own.
        std::vector<std::vector<int>> rects; // left, top, right, bottom
    } cases[] = {
        {{0, 1, 2, 10, 11, 12}, {{0, 0, 60, 40}}},
        {{0, 1, 2, 10, 11}, {{0, 0, 40, 40}, {40, 0, 60, 20}}}, // the larger area wins
        {{9, 10}, {{180, 0, 200, 20}, {0, 20, 20, 40}}}, // a row does not run past the grid's edge
        {{5}, {{100, 0, 120, 20}}},
        {{}, {}},
    };
    for (const Case &c : cases) {
        std::vector<std::vector<int>> got;
        for (const DrawRect &r : mergeCells(grid(c.cells, 10), cell, cell, tenColumns))
            got.push_back({r.left, r.top, r.right, r.bottom});
        EXPECT_EQ(got, c.rects) << ::testing::PrintToString(c.cells);
    }
    // A destination narrower than nine tenths of a cell has no columns: nothing is merged.
    EXPECT_TRUE(mergeCells(grid({0, 1}, 10), cell, cell, DrawRect{0, 0, 10, 100}).empty());
    // A cell width of 0 gives no usable column count either, and the result is again empty.
    EXPECT_TRUE(mergeCells(grid({0, 1}, 10), 0, cell, tenColumns).empty());

    // D3D draws the merged rectangle blended and every cell's outline; with 0
    // columns only the outlines.
    for (int width : {200, 10}) {
        Buffer b;
        D3DDrawHelper h;
        h.begin(DrawTarget{b.px.data(), kW, kH, kW * 4, {0, 0, width, kH}, kW, kH});
        h.setColor(0x00FF00, 3);
        // Sets the line colour beside the fill colour above without replacing it; the checks below
        // need both.
        h.setColor(0xFF0000, 2);
        h.drawCells(grid({0, 1, 2, 10, 11, 12}, 10), cell, cell);
        h.end();
        // (41, 20) is on the border between cells 2 and 12, inside the merged rectangle (0,
        // 0)-(60, 40), so outlining that rectangle alone would not turn it red. At width 10 it
        // also lies outside the destination and must still be red.
        EXPECT_TRUE(near(b.at(41, 20), {255, 0, 0})) << width << ": outline between cells";
        // The middle of cell 12, clear of any outline: 63 green where the merged fill was drawn,
        // untouched black where there were no columns.
        EXPECT_TRUE(near(b.at(50, 30), width == 200 ? std::vector<int>{0, 63, 0} : std::vector<int>{0, 0, 0}))
            << width << ": " << text(b.at(50, 30));
    }
}

} // namespace
