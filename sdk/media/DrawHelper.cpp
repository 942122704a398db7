// The overlay helpers over cairo: shared pens and text, the three kinds'
// operations, and mergeCells.
#include "media/IDrawHelper.h"

#include "base/TextConversion.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

// Draws circles, text, lines, polygons and cell grids straight into a caller's pixel buffer. begin
// wraps the buffer in a cairo surface and context, the drawing calls work on that context, and end
// releases both; outside that pair the context is null and drawing calls do nothing. Each kind
// converts window coordinates in its own way, then mostly hands over to the shared strokePath,
// fillRect and text, which save and restore the cairo state so that no pen or dash leaks into the
// next call. Colours are 0xRRGGBB and stay set from one begin to the next.
IDrawHelper::~IDrawHelper() = default;

CairoDrawHelper::~CairoDrawHelper()
{
    end();
}

void CairoDrawHelper::begin(const DrawTarget &target)
{
    // A begin without a matching end first releases the earlier surface.
    end();
    m_target = target;
    if (!target.pixels || target.width <= 0 || target.height <= 0)
        return;
    // cairo draws into these pixels without copying them, so the buffer must stay valid until end.
    m_surface = cairo_image_surface_create_for_data(target.pixels, CAIRO_FORMAT_RGB24, target.width, target.height,
                                                    target.stride);
    // cairo reports failure, such as an unusable stride, through the status of a non-null surface.
    // Clearing the pointer and leaving m_cr null turns the following drawing calls into no-ops.
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(m_surface);
        m_surface = nullptr;
        return;
    }
    m_cr = cairo_create(m_surface);
    if (!m_smooth)
        cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
}

void CairoDrawHelper::end()
{
    if (m_cr) {
        cairo_destroy(m_cr);
        m_cr = nullptr;
    }
    if (m_surface) {
        // Flushing completes pending drawing before the caller reads the pixels.
        cairo_surface_flush(m_surface);
        cairo_surface_destroy(m_surface);
        m_surface = nullptr;
    }
}

// Makes a window point relative to the destination's corner. The fraction is dropped before the
// subtraction: x 10.7 with left 4 gives 6.
DrawPoint CairoDrawHelper::map(DrawPoint p) const
{
    return {std::trunc(p.x) - float(m_target.destination.left), std::trunc(p.y) - float(m_target.destination.top)};
}

void CairoDrawHelper::setSource(uint32_t colour, double alpha)
{
    cairo_set_source_rgba(m_cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0,
                          alpha);
}

void CairoDrawHelper::strokePath(const std::vector<DrawPoint> &pts, bool closed, double width, uint32_t colour,
                                 double alpha, bool dashed)
{
    if (!m_cr || pts.empty() || width <= 0)
        return;
    cairo_save(m_cr);
    cairo_new_path(m_cr);
    // Odd widths on pixel centres, as a pen of that width would cover.
    const double shift = std::fmod(std::round(width), 2.0) == 1.0 ? 0.5 : 0.0;
    cairo_move_to(m_cr, pts[0].x + shift, pts[0].y + shift);
    for (size_t i = 1; i < pts.size(); ++i)
        cairo_line_to(m_cr, pts[i].x + shift, pts[i].y + shift);
    if (closed)
        cairo_close_path(m_cr);
    if (pts.size() == 1)
        cairo_rel_line_to(m_cr, 0, 0);
    cairo_set_line_width(m_cr, width);
    cairo_set_line_cap(m_cr, pts.size() == 1 ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_MITER);
    if (dashed) {
        // Dash lengths grow with the pen: width 1 draws 6 pixels and skips 2.
        const double dash[2] = {6.0 * width, 2.0 * width};
        cairo_set_dash(m_cr, dash, 2, 0);
    }
    setSource(colour, alpha);
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
}

void CairoDrawHelper::text(const char *cp936, DrawPoint at, uint32_t colour)
{
    if (!m_cr || !cp936 || !*cp936)
        return;
    std::wstring wide;
    std::string utf8;
    // cairo takes UTF-8, so the text goes through wide characters; if either conversion yields
    // nothing, nothing is drawn.
    if (gbkToWide(cp936, wide) == 0 || wideToUtf8(wide, utf8) == 0)
        return;
    cairo_save(m_cr);
    // The face is chosen by fontconfig: "宋体" where installed, else its fall-back.
    cairo_select_font_face(m_cr, "宋体", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(m_cr, 30.0);
    cairo_font_extents_t fe;
    cairo_font_extents(m_cr, &fe);
    setSource(colour, 1.0);
    // The position is the text cell's top-left corner.
    cairo_move_to(m_cr, at.x, at.y + fe.ascent);
    cairo_show_text(m_cr, utf8.c_str());
    cairo_restore(m_cr);
}

void CairoDrawHelper::fillRect(double x, double y, double w, double h, uint32_t colour, double alpha)
{
    if (!m_cr || w <= 0 || h <= 0)
        return;
    cairo_save(m_cr);
    cairo_rectangle(m_cr, x, y, w, h);
    setSource(colour, alpha);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
}

// Covers the cells with few rectangles. Keys number the grid row by row, so key + c is the cell
// below. The lowest remaining key becomes a top-left corner, the largest full rectangle from there
// is taken and its cells are removed, until none is left. With 4 columns and cells 0, 1, 2, 4, 5,
// the first rectangle takes 0, 1, 4, 5 and the second takes 2.
std::vector<DrawRect> mergeCells(const std::map<int32_t, DrawPoint> &cells, float cellWidth, float cellHeight,
                                 const DrawRect &destination)
{
    std::vector<DrawRect> out;
    if (cellWidth <= 0)
        return out;
    // The 0.1 absorbs a cell width that is slightly too large: 100 / 33.34 is 2.9994, which would
    // otherwise truncate to 2 columns instead of 3.
    const int64_t c = int64_t(double(destination.right - destination.left) / double(cellWidth) + 0.1);
    if (c <= 0)
        return out; // nothing to merge on a grid without columns
    // 64-bit keys keep the sums below from overflowing near the end of the 32-bit range.
    std::map<int64_t, DrawPoint> left;
    for (const auto &kv : cells)
        left.emplace(kv.first, kv.second);
    while (!left.empty()) {
        const int64_t d = left.begin()->first;
        const DrawPoint at = left.begin()->second;
        int64_t bestCols = 1, bestRows = 1;
        // Columns from this cell to the end of its row, so a rectangle never wraps into the next
        // one: with c = 5, key 7 is in column 2 and leaves 3. The double remainder keeps the
        // column non-negative for negative keys.
        int64_t rowLimit = c - (((d % c) + c) % c);
        // e is the height being tried; the search stops at the first row that lacks a cell
        // directly below the corner.
        for (int64_t e = 1;; ++e) {
            const int64_t start = d + (e - 1) * c;
            if (!left.count(start))
                break;
            for (int64_t i = 0; i < rowLimit; ++i) {
                if (!left.count(start + i)) {
                    // The limit only shrinks from row to row, so every width tried below was
                    // present in all rows above too.
                    rowLimit = i;
                    break;
                }
                // Only a strictly larger area replaces the best, so on a tie the rectangle with
                // fewer rows stays.
                if ((i + 1) * e > bestCols * bestRows) {
                    bestCols = i + 1;
                    bestRows = e;
                }
            }
        }
        DrawRect r;
        r.left = int32_t(at.x);
        r.top = int32_t(at.y);
        r.right = int32_t(at.x + cellWidth * float(bestCols));
        r.bottom = int32_t(at.y + cellHeight * float(bestRows));
        out.push_back(r);
        // At least the corner cell is erased, so the outer loop always ends, and no cell is given
        // to two rectangles.
        for (int64_t row = 0; row < bestRows; ++row)
            for (int64_t k = 0; k < bestCols; ++k)
                left.erase(d + row * c + k);
    }
    return out;
}

// --- D3DDrawHelper: pens in window coordinates -------------------------------

D3DDrawHelper::D3DDrawHelper()
{
    // Starting colours, kept until setColor replaces them; the text colour also outlines circles.
    m_textColour = 0xFF0000;
    m_lineColour = 0x00C800;
    m_fillColour = 0xFF0000;
}

void D3DDrawHelper::drawEllipse(DrawPoint centre, float radius)
{
    if (!m_cr)
        return;
    const DrawPoint c = map(centre);
    const double r = std::trunc(radius);
    cairo_save(m_cr);
    cairo_new_path(m_cr);
    cairo_arc(m_cr, c.x, c.y, std::max(r, 0.0), 0, 2 * M_PI);
    setSource(0xFFFFFF, 1.0); // the device context's default brush
    // Keeping the path lets the stroke below outline the same circle.
    cairo_fill_preserve(m_cr);
    cairo_set_line_width(m_cr, 1.0);
    setSource(m_textColour, 1.0);
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
}

void D3DDrawHelper::drawText(const char *s, DrawPoint position)
{
    text(s, map(position), m_textColour);
}

// Widths up to 1 give a dashed one-pixel line; 3.7 gives a solid line of 3. The style argument is
// ignored.
void D3DDrawHelper::drawLine(DrawPoint from, DrawPoint to, int32_t, float width)
{
    // A dashed pen wider than one pixel draws solid.
    strokePath({map(from), map(to)}, false, std::max(1.0f, std::trunc(width)), m_lineColour, 1.0, width <= 1);
}

void D3DDrawHelper::drawPolygon(const std::vector<DrawPoint> &points, float width)
{
    std::vector<DrawPoint> m;
    for (const DrawPoint &p : points)
        m.push_back(map(p));
    strokePath(m, true, std::max(1.0f, std::trunc(width)), m_lineColour, 1.0, false);
}

void D3DDrawHelper::drawCells(const std::map<int32_t, DrawPoint> &cells, float cellWidth, float cellHeight)
{
    // Merging fills a block of neighbouring cells in one go, with one border around it.
    for (const DrawRect &r : mergeCells(cells, cellWidth, cellHeight, m_target.destination))
        drawRectangle({float(r.left), float(r.top)}, float(r.right - r.left), float(r.bottom - r.top));
    // Each cell then gets its own outline, so the grid stays visible inside merged blocks.
    for (const auto &kv : cells) {
        const float x = kv.second.x, y = kv.second.y;
        strokePath({map({x, y}), map({x + cellWidth, y}), map({x + cellWidth, y + cellHeight}), map({x, y + cellHeight})},
                   true, 1.0, m_lineColour, 1.0, false);
    }
}

void D3DDrawHelper::drawRectangle(DrawPoint topLeft, float width, float height)
{
    const DrawPoint a = map(topLeft);
    const double w = std::trunc(width), h = std::trunc(height);
    fillRect(a.x, a.y, w, h, m_fillColour, 63.0 / 255.0);
    // The outline's last column and row lie inside the fill: at x 5 with width 10 the fill covers
    // pixels 5 to 14 and the right edge is drawn on 14.
    strokePath({a, {float(a.x + w - 1), a.y}, {float(a.x + w - 1), float(a.y + h - 1)}, {a.x, float(a.y + h - 1)}}, true,
               1.0, m_lineColour, 1.0, false);
}

// Drops the top byte, then sets text (1), line (2) or fill (3); other kinds change nothing.
void D3DDrawHelper::setColor(uint32_t colour, int32_t kind)
{
    colour &= 0xFFFFFF;
    if (kind == 1)
        m_textColour = colour;
    else if (kind == 2)
        m_lineColour = colour;
    else if (kind == 3)
        m_fillColour = colour;
}

// --- DDrawDrawHelper: pens on the picture-sized buffer -----------------------

DDrawDrawHelper::DDrawDrawHelper()
{
    m_textColour = 0xFF0000;
    m_lineColour = 0x000000;
    m_fillColour = 0xFF0000;
}

// Scales a window point to picture pixels: with a destination from 100 to 500 and a picture 800
// wide, x 300 becomes 400. An empty destination maps everything to 0, 0, which avoids dividing by
// zero.
DrawPoint DDrawDrawHelper::map(DrawPoint p) const
{
    const DrawRect &d = m_target.destination;
    const double dw = d.right - d.left, dh = d.bottom - d.top;
    if (dw == 0 || dh == 0)
        return {0, 0};
    // Points past the right or bottom edge are pulled back to it; those left of or above the
    // destination are not clamped and come out negative.
    const double x = std::min<double>(std::trunc(p.x), d.right);
    const double y = std::min<double>(std::trunc(p.y), d.bottom);
    return {float(std::trunc((x - d.left) / dw * m_target.pictureWidth)),
            float(std::trunc((y - d.top) / dh * m_target.pictureHeight))};
}

void DDrawDrawHelper::drawEllipse(DrawPoint centre, float radius)
{
    if (!m_cr)
        return;
    const DrawPoint c = map(centre);
    cairo_save(m_cr);
    cairo_new_path(m_cr);
    cairo_arc(m_cr, c.x, c.y, std::max(0.0f, radius), 0, 2 * M_PI);
    setSource(0xFFFFFF, 1.0);
    cairo_fill_preserve(m_cr);
    cairo_set_line_width(m_cr, 3.0);
    setSource(m_textColour, 1.0);
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
}

void DDrawDrawHelper::drawText(const char *s, DrawPoint position)
{
    text(s, map(position), m_textColour);
}

// The pen is one wider than the truncated width: 1 gives a solid 2, while 0.5 gives 1 and is
// dashed. The style argument is ignored.
void DDrawDrawHelper::drawLine(DrawPoint from, DrawPoint to, int32_t, float width)
{
    const float w = std::trunc(width) + 1;
    strokePath({map(from), map(to)}, false, w, m_lineColour, 1.0, w <= 1);
}

void DDrawDrawHelper::drawPolygon(const std::vector<DrawPoint> &points, float width)
{
    std::vector<DrawPoint> m;
    for (const DrawPoint &p : points)
        m.push_back(map(p));
    strokePath(m, true, std::trunc(width) + 1, m_lineColour, 1.0, false);
}

// The fill here is opaque, and each cell is drawn as its own bordered rectangle without merging.
void DDrawDrawHelper::drawCells(const std::map<int32_t, DrawPoint> &cells, float cellWidth, float cellHeight)
{
    for (const auto &kv : cells)
        drawRectangle(kv.second, cellWidth, cellHeight);
}

void DDrawDrawHelper::drawRectangle(DrawPoint topLeft, float width, float height)
{
    const DrawPoint a = map(topLeft);
    // Mapping the far corner instead of scaling the size keeps the rectangle within the
    // destination's right and bottom edges.
    const DrawPoint b = map({topLeft.x + width, topLeft.y + height});
    fillRect(a.x, a.y, b.x - a.x, b.y - a.y, m_fillColour, 1.0);
    // A pen of width 4 centred on the rectangle's edge.
    strokePath({a, {b.x - 1, a.y}, {b.x - 1, b.y - 1}, {a.x, b.y - 1}}, true, 4.0, m_lineColour, 1.0, false);
}

void DDrawDrawHelper::setColor(uint32_t colour, int32_t kind)
{
    colour &= 0xFFFFFF;
    if (kind == 1)
        m_textColour = colour;
    else if (kind == 2)
        m_lineColour = colour;
    else if (kind == 3)
        m_fillColour = colour;
}

// --- D2DDrawHelper: half-transparent brushes ---------------------------------

namespace {
// Applies to shapes and lines; text is drawn opaque.
constexpr double kBrushOpacity = 0.5;
}

D2DDrawHelper::D2DDrawHelper()
{
    // Makes begin leave cairo's antialiasing on, which it switches off for the other two kinds.
    m_smooth = true;
    m_lineColour = 0x7CFC00; // lawn green outline
    m_fillColour = 0xFFFF00; // yellow rectangle fill
    m_ellipseColour = 0x0000FF;
    m_textColour = 0x7CFC00;
}

void D2DDrawHelper::drawEllipse(DrawPoint centre, float radius)
{
    if (!m_cr)
        return;
    const DrawPoint c = map(centre);
    cairo_save(m_cr);
    cairo_new_path(m_cr);
    cairo_arc(m_cr, c.x, c.y, std::max(0.0f, radius), 0, 2 * M_PI);
    cairo_set_line_width(m_cr, 1.0);
    setSource(m_lineColour, kBrushOpacity);
    // The outline goes first, so the half-transparent fill blends over its inner half.
    cairo_stroke_preserve(m_cr);
    setSource(m_ellipseColour, kBrushOpacity);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
}

void D2DDrawHelper::drawText(const char *s, DrawPoint position)
{
    // The position is mapped from the destination rectangle onto the picture.
    const DrawRect &d = m_target.destination;
    const double dw = d.right - d.left, dh = d.bottom - d.top;
    if (dw == 0 || dh == 0)
        return;
    const DrawPoint p{float((position.x - d.left) / dw * m_target.pictureWidth),
                      float((position.y - d.top) / dh * m_target.pictureHeight)};
    // The colour is fixed here, so setColor does not affect this kind's text.
    text(s, p, 0x7CFC00);
}

// The pen is one thinner than asked: width 3 draws a line of 2, and width 1 or less draws nothing.
// Styles 1 to 4 choose a dash pattern; any other value is solid.
void D2DDrawHelper::drawLine(DrawPoint from, DrawPoint to, int32_t dashStyle, float width)
{
    if (!m_cr || width - 1 <= 0)
        return;
    const DrawPoint a = map(from), b = map(to);
    const double w = width - 1;
    cairo_save(m_cr);
    cairo_new_path(m_cr);
    cairo_move_to(m_cr, a.x, a.y);
    cairo_line_to(m_cr, b.x, b.y);
    cairo_set_line_width(m_cr, w);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(m_cr, 10.0);
    static const double dash[] = {2, 2}, dot[] = {0.01, 2}, dashDot[] = {2, 2, 0.01, 2},
                        dashDotDot[] = {2, 2, 0.01, 2, 0.01, 2};
    const double *pattern = nullptr;
    int n = 0;
    switch (dashStyle) {
    case 1: pattern = dash; n = 2; break;
    case 2: pattern = dot; n = 2; break;
    case 3: pattern = dashDot; n = 4; break;
    case 4: pattern = dashDotDot; n = 6; break;
    default: break;
    }
    if (pattern) {
        double scaled[6];
        // Patterns are in multiples of the pen width, while cairo wants lengths in drawing units:
        // style 1 at width 3 has a pen of 2, so it draws 4 and skips 4.
        for (int i = 0; i < n; ++i)
            scaled[i] = pattern[i] * w;
        cairo_set_dash(m_cr, scaled, n, 4.0);
    }
    setSource(m_lineColour, kBrushOpacity);
    cairo_stroke(m_cr);
    cairo_restore(m_cr);
}

void D2DDrawHelper::drawPolygon(const std::vector<DrawPoint> &points, float width)
{
    std::vector<DrawPoint> m;
    // Only the offset is removed; fractions are kept, unlike in map.
    for (const DrawPoint &p : points)
        m.push_back({p.x - float(m_target.destination.left), p.y - float(m_target.destination.top)});
    strokePath(m, true, width, m_lineColour, kBrushOpacity, false);
}

void D2DDrawHelper::drawCells(const std::map<int32_t, DrawPoint> &cells, float cellWidth, float cellHeight)
{
    for (const auto &kv : cells)
        drawRectangle(kv.second, cellWidth, cellHeight);
}

void D2DDrawHelper::drawRectangle(DrawPoint topLeft, float width, float height)
{
    if (!m_cr)
        return;
    const double x = topLeft.x - m_target.destination.left, y = topLeft.y - m_target.destination.top;
    cairo_save(m_cr);
    cairo_new_path(m_cr);
    // The half-pixel shift puts the one-pixel outline on whole pixels.
    cairo_rectangle(m_cr, x + 0.5, y + 0.5, width, height);
    cairo_set_line_width(m_cr, 1.0);
    setSource(m_lineColour, kBrushOpacity);
    cairo_stroke(m_cr);
    // Stroking consumed the path, so the rectangle is built again, unshifted. The fill blends over
    // the top and left outline, while the right and bottom lines lie just outside it: at x 0 with
    // width 10 the fill ends at 10 and the right line covers 10 to 11.
    cairo_rectangle(m_cr, x, y, width, height);
    setSource(m_fillColour, kBrushOpacity);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
}

// Kind 1 sets the circle's fill here, not the text colour; 2 and 3 set outline and rectangle fill,
// and other kinds are ignored.
void D2DDrawHelper::setColor(uint32_t colour, int32_t kind)
{
    colour &= 0xFFFFFF;
    if (kind == 1)
        m_ellipseColour = colour;
    else if (kind == 2)
        m_lineColour = colour;
    else if (kind == 3)
        m_fillColour = colour;
}
