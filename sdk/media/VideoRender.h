// The renderers: VideoRenderRGB draws I420 pictures into an X11 window in one of
// three draw modes, on the process's shared X connection, scaling and converting
// with libyuv (a shrink by a whole 2 or 4) or libswscale (any other size; another
// shrink by 4 or more halved first with libyuv), and putting the image with xcb requests:
//   3  BGRA at destination size in shared memory, MIT-SHM put (only where MIT-SHM attaches)
//      from two images in turn, without waiting for the server: each put asks for a
//      completion event, read before its image is written again
//   2  BGRA at destination size in an ordinary image, PutImage
//   1  BGRA at picture size, overlays, then scaled to the destination; shared
//      memory when the display has it, else PutImage
// The window outside the destination rectangle is painted black. A window
// that vanished makes the draw (or open) fail, never the process; each kind of
// failure is logged once per renderer, not once a frame.
// VideoRender is the player's holder of one VideoRenderRGB.
#ifndef MORVANE_MEDIA_VIDEORENDER_H
#define MORVANE_MEDIA_VIDEORENDER_H

#include "media/IDecoder.h"
#include "media/IDrawHelper.h"
#include "platform/X11Window.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct SwsContext;

using RenderPoint = DrawPoint;

// One overlay item: four corners of a quadrilateral in order, or the points of
// a polyline; window client coordinates.
struct OverlayShape
{
    std::vector<RenderPoint> points;
};

// The caller's overlay callback: (user value, IDrawHelper* as a word, user data),
// once per drawn frame while set.
using RenderDrawCallback = void (*)(int32_t handle, uintptr_t helper, uintptr_t userWord);

class VideoRenderRGB
{
public:
    static constexpr int kAllModesRefused = -552;
    enum DrawMode : int32_t { DirectDraw = 1, Direct2D = 2, Direct3D = 3 };

    VideoRenderRGB();
    virtual ~VideoRenderRGB();
    VideoRenderRGB(const VideoRenderRGB &) = delete;
    VideoRenderRGB &operator=(const VideoRenderRGB &) = delete;

    // Sets the draw mode and opens it: 0, or 1 when the mode cannot draw into
    // the window (any other mode: 1).
    virtual int open(int32_t drawMode, int32_t codec, int32_t width, int32_t height, uint64_t window);
    int openByDrawMode(int32_t codec, int32_t width, uint64_t window, int32_t height);
    // 0 drawn; 1 failure (no window, no picture, an X error); -1 a picture without planes.
    // Rectangles: left, top, right, bottom; source in picture pixels, target in
    // window client coordinates.
    virtual int draw(const DecodedPicture &picture, const int32_t source[4], const int32_t target[4], uint64_t window,
                     int32_t width, int32_t height);
    // Releases everything of every mode; open may follow.
    virtual void close();
    // Waits until the server has done every shared-memory put sent so far (at most
    // timeoutMs): 0 when all were drawn, 1 on an X error, a lost connection or the
    // time running out. A caller that reads the window back calls it first. On the
    // drawing thread (or while nothing draws).
    int finishPuts(int timeoutMs = kPutWaitMs);
    // Shared-memory puts sent, and those the server reported done.
    uint64_t putsSent() const { return m_putsSent; }
    uint64_t putsDone() const { return m_putsDone; }
    // The longest a draw waits for the server to finish with an image before it fails.
    static constexpr int kPutWaitMs = 2000;
    void closeRender() { close(); }

    // A converter for codec codes 0, 1, 2, 4, 5, 7, 8 and 9: 0; -1 for a size or
    // format code of 0 or less; -7 an unknown format code; 1 another codec.
    int makeConverter(int32_t codec, int32_t width, int32_t height);
    bool hasConverter() const { return m_converterReady; }
    // How a source of one size reaches the destination: libyuv alone (each plane boxed to
    // 4:2:2 at the destination size, then its conversion), or swscale after libyuv halved the
    // source `halvings` times (0: swscale alone). Chosen once per source and destination size.
    struct ScaleRoad
    {
        bool libyuvOnly = false;
        int halvings = 0;
    };
    static ScaleRoad scaleRoad(int32_t sourceW, int32_t sourceH, int32_t outW, int32_t outH);

    int32_t drawMode() const { return m_drawMode; }
    void setDrawMode(int32_t mode) { m_drawMode = mode; }
    bool isOpen() const { return m_conn != nullptr; }
    bool sharedMemory() const { return m_shmUsable; }

    void setRunning(bool running) { m_running = running; }
    bool running() const { return m_running; }
    void setDrawCallback(int32_t handle, RenderDrawCallback callback, uintptr_t userWord, uint8_t flag);
    void clearDrawCallback() { setDrawCallback(0, nullptr, 0, 0); }
    RenderDrawCallback drawCallback() const;
    // The facade's renderer flag: whether the region quadrilaterals are drawn (default on).
    void setRenderFlag(uint8_t flag) { m_regionOverlay = flag != 0; }
    uint8_t renderFlag() const { return m_regionOverlay ? 1 : 0; }
    // The private-data flag: whether the shape lists (red quadrilaterals and polylines) are drawn.
    void setPrivateDataFlag(uint8_t flag) { m_shapeOverlay = flag != 0; }
    uint8_t privateDataFlag() const { return m_shapeOverlay ? 1 : 0; }
    void setShapeOverlayFlag(bool flag) { m_shapeOverlay = flag; }
    void setRegionOverlayFlag(bool flag) { m_regionOverlay = flag; }

    // Red quadrilaterals and polylines; green quadrilaterals.
    void setShapeLists(const std::vector<OverlayShape> &quads, const std::vector<OverlayShape> &polylines);
    void setRegionQuads(const std::vector<OverlayShape> &quads);
    void shapeLists(std::vector<OverlayShape> *quads, std::vector<OverlayShape> *polylines) const;

private:
    struct ShmImage;
    int openX(uint64_t window);
    int checkVisual();
    bool attachShm(ShmImage *img, int32_t width, int32_t height);
    void releaseShm(ShmImage *img);
    ShmImage *freeShmImage(int32_t width, int32_t height);
    bool takeEvents();
    bool waitForServer(bool (*done)(const VideoRenderRGB &), int timeoutMs);
    bool convert(const DecodedPicture &picture, const int32_t src[4], int32_t outW, int32_t outH, uint8_t *out,
                 int32_t outStride, int flags);
    bool convertWithLibyuv(const uint8_t *const planes[3], const int strides[3], int32_t sw, int32_t sh,
                           int32_t outW, int32_t outH, uint8_t *out, int32_t outStride);
    void drawOverlays(CairoDrawHelper *helper, const DrawTarget &target);
    void drawQuads(IDrawHelper *helper, const std::vector<OverlayShape> &quads, uint32_t colour, float width);
    int putImage(const uint8_t *pixels, int32_t width, int32_t height, int32_t stride, bool shm, const int32_t dst[4]);
    void fillOutside(const int32_t dst[4]);
    // Writes a line of this kind the first time only (kinds survive close and open).
    void logOnce(uint32_t kind, const char *format, ...) __attribute__((format(printf, 3, 4)));
    void setSegment(const ShmImage *img, uint32_t seg);

    std::atomic<int32_t> m_drawMode{Direct3D};
    uint32_t m_window = 0;
    int32_t m_codec = 0, m_width = 0, m_height = 0;

    // X state of the open mode (drawing thread).
    std::shared_ptr<X11SharedConnection> m_conn;
    X11EventSink m_sink;              // this renderer's events on the shared connection
    std::vector<uint32_t> m_logged;   // kinds of failure already logged
    uint32_t m_gc = 0;
    uint8_t m_depth = 0;
    bool m_shmUsable = false;
    bool m_lsbFirst = true;
    ShmImage *m_shm = nullptr;        // two images, put in turn
    int m_nextShm = 0;
    uint8_t m_completionType = 0;     // MIT-SHM's completion event
    bool m_putFailed = false;         // the server answered a request with an error
    std::atomic<uint64_t> m_putsSent{0}, m_putsDone{0};
    std::vector<uint8_t> m_buffer;    // destination-size image (mode 2, and 1 without shared memory)
    std::vector<uint8_t> m_picture;   // picture-size image (mode 1)
    SwsContext *m_scaler = nullptr;   // picture to BGRA
    SwsContext *m_rescaler = nullptr; // mode 1: BGRA picture to destination
    bool m_converterReady = false;
    int32_t m_roadKey[4] = {0, 0, 0, 0}; // source and destination size of the chosen road
    int m_roadFlags = 0;
    ScaleRoad m_road;
    std::vector<uint8_t> m_shrunk;    // libyuv: the source halved (I420), or its planes at the destination (4:2:2)
    int32_t m_lastDest[4] = {0, 0, 0, 0};
    bool m_firstDraw = true;
    CairoDrawHelper *m_helper = nullptr;

    mutable std::mutex m_lock;        // the overlay callback and its words
    mutable std::mutex m_overlayLock; // overlay drawing
    mutable std::mutex m_shapeLock;   // red quadrilaterals and polylines
    mutable std::mutex m_regionLock;  // green quadrilaterals
    std::atomic<bool> m_running{false};
    int32_t m_callbackHandle = 0;
    RenderDrawCallback m_callback = nullptr;
    uintptr_t m_callbackUser = 0;
    std::atomic<bool> m_drawCallbackFlag{false};
    std::atomic<bool> m_shapeOverlay{false};
    std::atomic<bool> m_regionOverlay{true};
    std::vector<OverlayShape> m_redQuads, m_polylines, m_greenQuads;
};

class VideoRender
{
public:
    virtual ~VideoRender() = default;
    VideoRenderRGB &renderer() { return m_renderer; }
    void close()
    {
        m_open = false;
        m_renderer.closeRender();
    }

private:
    VideoRenderRGB m_renderer;
    bool m_open = false;
};

#endif
