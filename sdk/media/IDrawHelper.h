// Overlay drawing: IDrawHelper in its slot order and the three helper kinds,
// all drawing with cairo on the renderer's BGRA buffer. Colours are 0xRRGGBB
// in every kind; kind 1 ellipse/text, 2 outline and lines, 3 rectangle fill.
//   D3DDrawHelper   (mode 3): window coordinates, solid pens, fills blended at 63/255
//   D2DDrawHelper   (mode 2): window coordinates, half-transparent brushes
//   DDrawDrawHelper (mode 1): the buffer has the picture's size; points are
//                             mapped from the destination rectangle, clamped
#ifndef MORVANE_MEDIA_IDRAWHELPER_H
#define MORVANE_MEDIA_IDRAWHELPER_H

#include <cstdint>
#include <map>
#include <vector>

struct DrawPoint
{
    float x = 0;
    float y = 0;
};

// A rectangle in integer pixels: left, top, right, bottom.
struct DrawRect
{
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class IDrawHelper
{
public:
    virtual ~IDrawHelper();
    virtual void drawEllipse(DrawPoint centre, float radius) = 0;
    // text: code page 936, drawn with its length.
    virtual void drawText(const char *text, DrawPoint position) = 0;
    // dashStyle: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
    virtual void drawLine(DrawPoint from, DrawPoint to, int32_t dashStyle, float width) = 0;
    virtual void drawPolygon(const std::vector<DrawPoint> &points, float width) = 0;
    virtual void drawCells(const std::map<int32_t, DrawPoint> &cells, float cellWidth, float cellHeight) = 0;
    virtual void drawRectangle(DrawPoint topLeft, float width, float height) = 0;
    virtual void setColor(uint32_t colour, int32_t kind) = 0;
};

struct _cairo;
struct _cairo_surface;

// The frame a helper draws on: a BGRA buffer, where it lies in the window
// (the destination rectangle) and the picture's size.
struct DrawTarget
{
    uint8_t *pixels = nullptr;
    int32_t width = 0, height = 0, stride = 0;
    DrawRect destination;
    int32_t pictureWidth = 0, pictureHeight = 0;
};

// What the three kinds share: the cairo context over the target.
class CairoDrawHelper : public IDrawHelper
{
public:
    CairoDrawHelper() = default;
    ~CairoDrawHelper() override;
    CairoDrawHelper(const CairoDrawHelper &) = delete;
    CairoDrawHelper &operator=(const CairoDrawHelper &) = delete;

    // Binds the helper to one frame's buffer; end() lets it go (flushes).
    void begin(const DrawTarget &target);
    void end();
    bool ready() const { return m_cr != nullptr; }
    const DrawTarget &target() const { return m_target; }

    uint32_t textColour() const { return m_textColour; }
    uint32_t lineColour() const { return m_lineColour; }
    uint32_t fillColour() const { return m_fillColour; }

protected:
    // Window coordinates to buffer coordinates.
    virtual DrawPoint map(DrawPoint p) const;
    void setSource(uint32_t colour, double alpha);
    void strokePath(const std::vector<DrawPoint> &buffer, bool closed, double width, uint32_t colour, double alpha,
                    bool dashed);
    void text(const char *cp936, DrawPoint at, uint32_t colour);
    void fillRect(double x, double y, double w, double h, uint32_t colour, double alpha);

    _cairo *m_cr = nullptr;
    _cairo_surface *m_surface = nullptr;
    DrawTarget m_target;
    uint32_t m_textColour = 0xFF0000;
    uint32_t m_lineColour = 0x00C800;
    uint32_t m_fillColour = 0xFF0000;
    bool m_smooth = false; // GDI kinds draw without anti-aliasing, as GDI does
};

// The rectangles that cover the selected cells of a grid as few as the walk
// finds: columns = trunc(destination width / cell width + 0.1); with 0 columns
// nothing is merged (empty result).
std::vector<DrawRect> mergeCells(const std::map<int32_t, DrawPoint> &cells, float cellWidth, float cellHeight,
                                 const DrawRect &destination);

class D3DDrawHelper : public CairoDrawHelper
{
public:
    D3DDrawHelper();
    void drawEllipse(DrawPoint centre, float radius) override;
    void drawText(const char *text, DrawPoint position) override;
    void drawLine(DrawPoint from, DrawPoint to, int32_t dashStyle, float width) override;
    void drawPolygon(const std::vector<DrawPoint> &points, float width) override;
    void drawCells(const std::map<int32_t, DrawPoint> &cells, float cellWidth, float cellHeight) override;
    void drawRectangle(DrawPoint topLeft, float width, float height) override;
    void setColor(uint32_t colour, int32_t kind) override;
};

class DDrawDrawHelper : public CairoDrawHelper
{
public:
    DDrawDrawHelper();
    void drawEllipse(DrawPoint centre, float radius) override;
    void drawText(const char *text, DrawPoint position) override;
    void drawLine(DrawPoint from, DrawPoint to, int32_t dashStyle, float width) override;
    void drawPolygon(const std::vector<DrawPoint> &points, float width) override;
    void drawCells(const std::map<int32_t, DrawPoint> &cells, float cellWidth, float cellHeight) override;
    void drawRectangle(DrawPoint topLeft, float width, float height) override;
    void setColor(uint32_t colour, int32_t kind) override;

protected:
    DrawPoint map(DrawPoint p) const override;
};

class D2DDrawHelper : public CairoDrawHelper
{
public:
    D2DDrawHelper();
    void drawEllipse(DrawPoint centre, float radius) override;
    void drawText(const char *text, DrawPoint position) override;
    void drawLine(DrawPoint from, DrawPoint to, int32_t dashStyle, float width) override;
    void drawPolygon(const std::vector<DrawPoint> &points, float width) override;
    void drawCells(const std::map<int32_t, DrawPoint> &cells, float cellWidth, float cellHeight) override;
    void drawRectangle(DrawPoint topLeft, float width, float height) override;
    void setColor(uint32_t colour, int32_t kind) override;

    // Brush colours (0xRRGGBB; every brush at opacity 0.5).
    uint32_t outlineBrush() const { return m_lineColour; }
    uint32_t rectangleBrush() const { return m_fillColour; }
    uint32_t ellipseBrush() const { return m_ellipseColour; }

private:
    uint32_t m_ellipseColour = 0x0000FF;
};

#endif
