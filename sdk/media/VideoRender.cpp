// VideoRenderRGB over xcb and libswscale: opening a draw mode on the shared X
// connection, converting the source rectangle, the overlays of each mode,
// the black border and the checked image requests.
#include "media/VideoRender.h"

#include "platform/DebuggerOutput.h"
#include "platform/X11Window.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <libyuv/convert_argb.h>
#include <libyuv/scale.h>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

struct VideoRenderRGB::ShmImage
{
    int id = -1;
    uint8_t *addr = nullptr;
    uint32_t seg = 0;
    int32_t width = 0, height = 0;
    bool busy = false; // put, and not yet reported done by the server
};

namespace {

bool checked(xcb_connection_t *c, xcb_void_cookie_t cookie)
{
    xcb_generic_error_t *e = xcb_request_check(c, cookie);
    const bool ok = e == nullptr;
    free(e);
    return ok;
}

// swscale's same-size conversion to BGRA writes up to 8 bytes past the last row at some
// widths (1000, 300: seen with valgrind); every image it writes into has this much more.
constexpr size_t kImageSlack = 64;

bool converterCodec(int32_t codec)
{
    // The codes the engine decodes: the H.264 family with MPEG-4 and MJPEG, and H.265.
    return codec == 0 || codec == 1 || codec == 2 || codec == 4 || codec == 5 || codec == 7 || codec == 8 ||
           codec == 9;
}

} // namespace

VideoRenderRGB::VideoRenderRGB() = default;

VideoRenderRGB::~VideoRenderRGB()
{
    close();
}

int VideoRenderRGB::open(int32_t drawMode, int32_t codec, int32_t width, int32_t height, uint64_t window)
{
    m_drawMode = drawMode;
    return openByDrawMode(codec, width, window, height);
}

int VideoRenderRGB::openByDrawMode(int32_t codec, int32_t width, uint64_t window, int32_t height)
{
    const int32_t mode = m_drawMode;
    if (mode != DirectDraw && mode != Direct2D && mode != Direct3D)
        return 1;
    m_width = width;
    m_height = height;
    m_codec = codec;
    if (openX(window) != 0)
        return 1;
    if (mode == Direct3D && !m_shmUsable) {
        logOnce(1, "VideoRenderRGB::openDirect3D: no shared memory with the X server (MIT-SHM)\n");
        close();
        return 1;
    }
    makeConverter(codec, width, height);
    m_firstDraw = true;
    return 0;
}

int VideoRenderRGB::openX(uint64_t window)
{
    close();
    if (window == 0 || window > 0xFFFFFFFFu)
        return 1;
    m_conn = X11SharedConnection::acquire();
    if (!m_conn) {
        logOnce(2, "VideoRenderRGB: cannot connect to the X display\n");
        return 1;
    }
    m_sink = X11EventSink{};
    m_conn->subscribe(&m_sink);
    m_window = uint32_t(window);
    m_conn->setResource(&m_sink, 0, m_window);
    xcb_connection_t *c = m_conn->get();
    xcb_generic_error_t *e = nullptr;
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, m_window), &e);
    free(e);
    if (!g) {
        logOnce(3, "VideoRenderRGB: window 0x%X not found\n", m_window);
        close();
        return 1;
    }
    m_depth = g->depth;
    free(g);
    if (checkVisual() != 0) {
        close();
        return 1;
    }
    m_gc = xcb_generate_id(c);
    const uint32_t values[2] = {0, 0}; // black foreground, no graphics exposures
    if (!checked(c, xcb_create_gc_checked(c, m_gc, m_window, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values))) {
        m_gc = 0;
        close();
        return 1;
    }
    m_conn->setResource(&m_sink, 1, m_gc);
    // Shared memory is usable only where a segment actually attaches (not on a remote display).
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_shm_id);
    m_shmUsable = false;
    if (ext && ext->present) {
        ShmImage probe;
        if (attachShm(&probe, 16, 16)) {
            m_shmUsable = true;
            m_completionType = uint8_t(ext->first_event + XCB_SHM_COMPLETION);
            m_conn->setCompletionType(m_completionType);
            releaseShm(&probe);
        }
    }
    return 0;
}

int VideoRenderRGB::checkVisual()
{
    xcb_connection_t *c = m_conn->get();
    const xcb_setup_t *setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        logOnce(4, "VideoRenderRGB: the display's byte order is not supported\n");
        return 1;
    }
    bool bpp32 = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == m_depth && f.data->bits_per_pixel == 32)
            bpp32 = true;
    xcb_generic_error_t *e = nullptr;
    xcb_get_window_attributes_reply_t *a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, m_window), &e);
    free(e);
    if (!a)
        return 1;
    const xcb_visualid_t visual = a->visual;
    free(a);
    bool rgb = false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    rgb = v.data->red_mask == 0xFF0000 && v.data->green_mask == 0xFF00 && v.data->blue_mask == 0xFF;
    if (!bpp32 || !rgb || (m_depth != 24 && m_depth != 32)) {
        logOnce(5, "VideoRenderRGB: the window's visual is not 24-bit true colour\n");
        return 1;
    }
    return 0;
}

bool VideoRenderRGB::attachShm(ShmImage *img, int32_t width, int32_t height)
{
    xcb_connection_t *c = m_conn->get();
    const size_t size = size_t(width) * size_t(height) * 4 + kImageSlack;
    img->id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (img->id < 0)
        return false;
    void *addr = shmat(img->id, nullptr, 0);
    if (addr == reinterpret_cast<void *>(-1)) {
        shmctl(img->id, IPC_RMID, nullptr);
        img->id = -1;
        return false;
    }
    img->addr = static_cast<uint8_t *>(addr);
    img->seg = xcb_generate_id(c);
    const bool ok = checked(c, xcb_shm_attach_checked(c, img->seg, uint32_t(img->id), 0));
    // Marked for removal now: the segment goes when both sides have detached.
    shmctl(img->id, IPC_RMID, nullptr);
    if (!ok) {
        shmdt(img->addr);
        img->addr = nullptr;
        img->id = -1;
        img->seg = 0;
        return false;
    }
    img->width = width;
    img->height = height;
    return true;
}

void VideoRenderRGB::releaseShm(ShmImage *img)
{
    // Not waited for: the server reads a segment only while it carries out a put, which
    // comes before the detach, and keeps its own mapping until then.
    if (img->seg && m_conn) {
        xcb_shm_detach(m_conn->get(), img->seg);
        setSegment(img, 0);
    }
    if (img->addr)
        shmdt(img->addr);
    *img = ShmImage{};
}

void VideoRenderRGB::setSegment(const ShmImage *img, uint32_t seg)
{
    for (int i = 0; i < 2 && m_shm; ++i)
        if (img == &m_shm[i])
            m_conn->setResource(&m_sink, 2 + i, seg);
}

void VideoRenderRGB::logOnce(uint32_t kind, const char *format, ...)
{
    if (std::find(m_logged.begin(), m_logged.end(), kind) != m_logged.end())
        return;
    m_logged.push_back(kind);
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    debuggerOutput("%s", line);
}

bool VideoRenderRGB::takeEvents()
{
    std::vector<uint32_t> completed;
    std::vector<X11Error> errors;
    m_conn->takeEvents(&m_sink, &completed, &errors);
    for (const uint32_t seg : completed) {
        for (int i = 0; i < 2 && m_shm; ++i)
            if (m_shm[i].seg == seg)
                m_shm[i].busy = false;
        ++m_putsDone;
    }
    for (const X11Error &e : errors) {
        // An error: the window (or the drawable of a put) is gone.
        m_putFailed = true;
        logOnce(0x10000u | uint32_t(e.code) << 8 | e.major,
                "VideoRenderRGB: the X server refused request %u.%u on window 0x%X: error %u (resource 0x%X)\n",
                e.major, e.minor, m_window, e.code, e.resource);
    }
    if (m_conn->broken())
        m_putFailed = true;
    return !m_putFailed;
}

bool VideoRenderRGB::waitForServer(bool (*done)(const VideoRenderRGB &), int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Everything already read is taken first, so that the wait is only for what is still to come.
        if (!takeEvents())
            return false;
        if (done(*this))
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            return false;
        m_conn->waitForInput(int(left));
    }
}

int VideoRenderRGB::finishPuts(int timeoutMs)
{
    if (!m_conn)
        return m_putFailed ? 1 : 0;
    auto idle = [](const VideoRenderRGB &r) { return !r.m_shm || (!r.m_shm[0].busy && !r.m_shm[1].busy); };
    return waitForServer(idle, timeoutMs) ? 0 : 1;
}

VideoRenderRGB::ShmImage *VideoRenderRGB::freeShmImage(int32_t width, int32_t height)
{
    if (!m_shm)
        m_shm = new ShmImage[2];
    ShmImage *img = &m_shm[m_nextShm];
    if (img->addr && (img->width != width || img->height != height)) {
        // A new destination size: both images are made again at it, each at its turn.
        for (int i = 0; i < 2; ++i)
            if (m_shm[i].addr && (m_shm[i].width != width || m_shm[i].height != height))
                releaseShm(&m_shm[i]);
    }
    if (!img->addr) {
        if (!attachShm(img, width, height))
            return nullptr;
        setSegment(img, img->seg);
        return img;
    }
    // The server is a frame behind only when the put before the last one is not done yet.
    if (img->busy) {
        auto nextIsFree = [](const VideoRenderRGB &r) { return !r.m_shm[r.m_nextShm].busy; };
        if (!waitForServer(nextIsFree, kPutWaitMs)) {
            logOnce(6, "VideoRenderRGB: no image free: the X server refused an earlier put or did not finish it\n");
            return nullptr;
        }
    }
    return img;
}

void VideoRenderRGB::close()
{
    {
        std::lock_guard<std::mutex> g(m_shapeLock);
        m_redQuads.clear();
        m_polylines.clear();
    }
    {
        std::lock_guard<std::mutex> g(m_overlayLock);
        delete m_helper;
        m_helper = nullptr;
    }
    if (m_shm) {
        for (int i = 0; i < 2; ++i)
            releaseShm(&m_shm[i]);
        delete[] m_shm;
        m_shm = nullptr;
    }
    m_nextShm = 0;
    m_completionType = 0;
    m_putFailed = false;
    if (m_conn && m_gc)
        xcb_free_gc(m_conn->get(), m_gc);
    m_gc = 0;
    if (m_conn) {
        // The connection stays open for the process's other renderers: what this one made on
        // the server is freed by the requests above.
        xcb_flush(m_conn->get());
        m_conn->unsubscribe(&m_sink);
        m_sink = X11EventSink{};
        m_conn.reset();
    }
    sws_freeContext(m_scaler);
    m_scaler = nullptr;
    sws_freeContext(m_rescaler);
    m_rescaler = nullptr;
    m_converterReady = false;
    std::fill(m_roadKey, m_roadKey + 4, 0);
    std::vector<uint8_t>().swap(m_shrunk);
    std::vector<uint8_t>().swap(m_buffer);
    std::vector<uint8_t>().swap(m_picture);
    m_window = 0;
    m_shmUsable = false;
    std::fill(m_lastDest, m_lastDest + 4, 0);
}

int VideoRenderRGB::makeConverter(int32_t codec, int32_t width, int32_t height)
{
    if (!converterCodec(codec))
        return 1;
    m_converterReady = false;
    if (width <= 0 || height <= 0)
        return -1;
    m_converterReady = true; // the scaler itself is made for each source and destination size
    return 0;
}

bool VideoRenderRGB::convert(const DecodedPicture &p, const int32_t src[4], int32_t outW, int32_t outH, uint8_t *out,
                             int32_t outStride, int flags)
{
    const int32_t sw = src[2] - src[0], sh = src[3] - src[1];
    const uint8_t *planes[3] = {p.y + size_t(src[1]) * size_t(p.yStride) + size_t(src[0]),
                                p.u + size_t(src[1] / 2) * size_t(p.uStride) + size_t(src[0] / 2),
                                p.v + size_t(src[1] / 2) * size_t(p.vStride) + size_t(src[0] / 2)};
    int strides[3] = {p.yStride, p.uStride, p.vStride};
    // The road is chosen once for each source and destination size.
    const int32_t key[4] = {sw, sh, outW, outH};
    if (!std::equal(key, key + 4, m_roadKey) || flags != m_roadFlags) {
        std::copy(key, key + 4, m_roadKey);
        m_roadFlags = flags;
        m_road = flags == SWS_BICUBIC ? scaleRoad(sw, sh, outW, outH) : ScaleRoad{};
    }
    if (m_road.libyuvOnly)
        return convertWithLibyuv(planes, strides, sw, sh, outW, outH, out, outStride);
    const int halvings = m_road.halvings;
    int32_t inW = sw, inH = sh;
    if (halvings > 0) {
        // libyuv's box filter halves the picture (exactly swscale's area filter at a whole
        // factor, at a fraction of its cost); swscale does the rest and the conversion.
        inW = sw >> halvings;
        inH = sh >> halvings;
        const int32_t cw = (inW + 1) / 2, ch = (inH + 1) / 2;
        m_shrunk.resize(size_t(inW) * size_t(inH) + 2 * size_t(cw) * size_t(ch));
        uint8_t *y = m_shrunk.data(), *u = y + size_t(inW) * size_t(inH), *v = u + size_t(cw) * size_t(ch);
        if (libyuv::I420Scale(planes[0], strides[0], planes[1], strides[1], planes[2], strides[2], sw, sh, y, inW, u,
                              cw, v, cw, inW, inH, libyuv::kFilterBox) != 0)
            return false;
        planes[0] = y;
        planes[1] = u;
        planes[2] = v;
        strides[0] = inW;
        strides[1] = strides[2] = cw;
    }
    // A downscale by 2 or more (a camera picture in a small window) takes the area filter:
    // within about 38 dB of bicubic there, at a third of its cost; bicubic scaling of a 720p
    // picture into 320x180 cost as much as decoding it.
    // After two halvings or more the last step is bicubic: the area filter drew 34 dB from
    // ffmpeg's bicubic scaling of a picture shrunk 8 times, this road 44 dB.
    if (inW >= 2 * outW && inH >= 2 * outH && halvings < 2)
        flags = (flags & ~(SWS_BICUBIC | SWS_BILINEAR | SWS_FAST_BILINEAR | SWS_POINT)) | SWS_AREA;
    m_scaler = sws_getCachedContext(m_scaler, inW, inH, AV_PIX_FMT_YUV420P, outW, outH, AV_PIX_FMT_BGRA, flags, nullptr,
                                    nullptr, nullptr);
    if (!m_scaler)
        return false;
    uint8_t *dst[1] = {out};
    const int dstStride[1] = {outStride};
    return sws_scale(m_scaler, planes, strides, 0, inH, dst, dstStride) == outH;
}

namespace {
// Halves a plane across only, each output pixel the rounded mean of two. libyuv's own call for
// that shape goes through its general column filter at five to eight times the cost; its 2x2
// box over a row given twice (stride 0) is the same mean.
void halveAcross(const uint8_t *src, int srcStride, int w, int h, uint8_t *dst, int dstStride)
{
    for (int r = 0; r < h; ++r)
        libyuv::ScalePlane(src + size_t(r) * size_t(srcStride), 0, w, 2, dst + size_t(r) * size_t(dstStride), w / 2,
                           w / 2, 1, libyuv::kFilterBox);
}
} // namespace

bool VideoRenderRGB::convertWithLibyuv(const uint8_t *const planes[3], const int strides[3], int32_t sw, int32_t sh,
                                       int32_t outW, int32_t outH, uint8_t *out, int32_t outStride)
{
    // swscale's packed RGB output keeps chroma at half the width and the full height of the
    // destination (4:2:2 there), which is what libyuv's I422 conversion reads.
    const int32_t cw = (outW + 1) / 2, scw = sw / 2, sch = sh / 2;
    // A shrink by 4 halves the chroma both ways and then across; one by 2 only across. Each
    // step is an exact halving (a box): libyuv filters a call that shrinks an axis by 2 or
    // less bilinearly.
    const bool down = sch == 2 * outH && scw % 2 == 0;
    const int32_t hw = down ? scw / 2 : scw, hh = down ? outH : sch;
    const bool across = hh == outH && hw == 2 * cw;
    m_shrunk.resize(size_t(outW) * size_t(outH) + 2 * size_t(cw) * size_t(outH) +
                    (down && across ? size_t(hw) * size_t(hh) : 0));
    uint8_t *y = m_shrunk.data(), *u = y + size_t(outW) * size_t(outH), *v = u + size_t(cw) * size_t(outH);
    uint8_t *half = v + size_t(cw) * size_t(outH);
    libyuv::ScalePlane(planes[0], strides[0], sw, sh, y, outW, outW, outH, libyuv::kFilterBox);
    uint8_t *chroma[2] = {u, v};
    for (int k = 0; k < 2; ++k) {
        if (down && across) {
            libyuv::ScalePlane(planes[k + 1], strides[k + 1], scw, sch, half, hw, hw, hh, libyuv::kFilterBox);
            halveAcross(half, hw, hw, hh, chroma[k], cw);
        } else if (across) {
            halveAcross(planes[k + 1], strides[k + 1], hw, hh, chroma[k], cw);
        } else {
            libyuv::ScalePlane(planes[k + 1], strides[k + 1], scw, sch, chroma[k], cw, cw, outH, libyuv::kFilterBox);
        }
    }
    return libyuv::I422ToARGB(y, outW, u, cw, v, cw, out, outStride, outW, outH) == 0;
}

VideoRenderRGB::ScaleRoad VideoRenderRGB::scaleRoad(int32_t sourceW, int32_t sourceH, int32_t outW, int32_t outH)
{
    ScaleRoad road;
    if (outW <= 0 || outH <= 0)
        return road;
    // A shrink by a whole 2, 4 or 6 (the same both ways), the sizes of a wall's windows: libyuv
    // alone, 38-39 dB from ffmpeg's bicubic scaling and faster than the roads over swscale. At 6
    // (1080p into 320x180) its box is slower than halving for swscale on a picture in the cache,
    // but a picture the decoder has just left is mostly not: in a live player 0.76-0.81 ms a
    // frame against 1.05-1.19 (and 0.94-1.23 for two halvings and bicubic). At 3 and 5 it drew
    // under 36 dB, at 8 its box is sharper than bicubic (34 dB): those, like broken ratios and
    // enlargements, stay with swscale.
    for (int32_t f : {2, 4, 6})
        if (sourceW == f * outW && sourceH == f * outH) {
            road.libyuvOnly = true;
            return road;
        }
    // Otherwise halved while what is left still shrinks by 2 or more, so that swscale keeps
    // the last step and the conversion.
    int n = 0;
    while (n < 4 && (sourceW >> (n + 1)) >= 2 * outW && (sourceH >> (n + 1)) >= 2 * outH &&
           (sourceW >> (n + 1)) >= 2 && (sourceH >> (n + 1)) >= 2)
        ++n;
    road.halvings = n;
    return road;
}

void VideoRenderRGB::drawQuads(IDrawHelper *helper, const std::vector<OverlayShape> &quads, uint32_t colour,
                               float width)
{
    helper->setColor(colour, 2);
    for (const OverlayShape &q : quads) {
        if (q.points.size() < 4)
            continue;
        const std::vector<RenderPoint> &c = q.points;
        helper->drawLine(c[0], c[1], 0, width);
        helper->drawLine(c[1], c[2], 0, width);
        helper->drawLine(c[2], c[3], 0, width);
        helper->drawLine(c[0], c[3], 0, width);
    }
}

void VideoRenderRGB::drawOverlays(CairoDrawHelper *helper, const DrawTarget &target)
{
    const bool callbackFlag = m_drawCallbackFlag, shapes = m_shapeOverlay, regions = m_regionOverlay;
    if (!callbackFlag && !shapes && !regions)
        return;
    std::lock_guard<std::mutex> overlay(m_overlayLock);
    helper->begin(target);
    if (!helper->ready())
        return;
    std::vector<OverlayShape> red, lines, green;
    if (shapes) {
        std::lock_guard<std::mutex> g(m_shapeLock);
        red = m_redQuads;
        lines = m_polylines;
    }
    if (regions) {
        std::lock_guard<std::mutex> g(m_regionLock);
        green = m_greenQuads;
    }
    auto callBack = [&] {
        RenderDrawCallback cb;
        int32_t handle;
        uintptr_t user;
        {
            std::lock_guard<std::mutex> g(m_lock);
            cb = m_callback;
            handle = m_callbackHandle;
            user = m_callbackUser;
        }
        if (cb)
            cb(handle, reinterpret_cast<uintptr_t>(static_cast<IDrawHelper *>(helper)), user);
    };
    auto shapeLists = [&] {
        drawQuads(helper, red, 0xFF0000, 2.0f);
        helper->setColor(0x7CFC00, 2);
        for (const OverlayShape &l : lines)
            for (size_t i = 1; i < l.points.size(); ++i)
                helper->drawLine(l.points[i - 1], l.points[i], 0, 2.0f);
    };
    auto regionQuads = [&] { drawQuads(helper, green, 0x7CFC00, 3.0f); };
    switch (int32_t(m_drawMode)) {
    case DirectDraw:
        if (regions)
            regionQuads();
        if (callbackFlag)
            callBack();
        else if (shapes)
            shapeLists();
        break;
    case Direct2D:
        if (callbackFlag)
            callBack();
        if (shapes)
            shapeLists();
        if (regions)
            regionQuads();
        break;
    default:
        if (callbackFlag) {
            callBack();
        } else {
            if (shapes)
                shapeLists();
            if (regions)
                regionQuads();
        }
        break;
    }
    helper->end();
}

void VideoRenderRGB::fillOutside(const int32_t d[4])
{
    // X clips to the window: the bands reach past any window size.
    constexpr int32_t kFar = 32767;
    xcb_rectangle_t r[4];
    int n = 0;
    auto add = [&](int32_t x, int32_t y, int32_t w, int32_t h) {
        x = std::max(x, -kFar);
        y = std::max(y, -kFar);
        if (w > 0 && h > 0)
            r[n++] = xcb_rectangle_t{int16_t(x), int16_t(y), uint16_t(std::min(w, 65535)), uint16_t(std::min(h, 65535))};
    };
    add(0, 0, kFar, d[1]);
    add(0, d[3], kFar, kFar - d[3]);
    add(0, d[1], d[0], d[3] - d[1]);
    add(d[2], d[1], kFar - d[2], d[3] - d[1]);
    if (n)
        m_conn->noteRequest(&m_sink, xcb_poly_fill_rectangle(m_conn->get(), m_window, m_gc, uint32_t(n), r).sequence);
}

int VideoRenderRGB::putImage(const uint8_t *pixels, int32_t width, int32_t height, int32_t stride, bool shm,
                             const int32_t dst[4])
{
    xcb_connection_t *c = m_conn->get();
    fillOutside(dst);
    if (shm) {
        // Not waited for: the completion event frees the image, an error fails a later draw.
        ShmImage &img = m_shm[m_nextShm];
        m_conn->noteRequest(&m_sink, xcb_shm_put_image(c, m_window, m_gc, uint16_t(width), uint16_t(height), 0, 0,
                                                       uint16_t(width), uint16_t(height), int16_t(dst[0]),
                                                       int16_t(dst[1]), m_depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 1, img.seg,
                                                       0)
                                         .sequence);
        img.busy = true;
        ++m_putsSent;
        m_nextShm ^= 1;
        return xcb_flush(c) > 0 ? 0 : 1;
    }
    std::vector<xcb_void_cookie_t> cookies;
    {
        // Strips of at most 256 KiB: one big request stalls on the socket (measured about
        // 20 times slower for a 1280x720 picture than strips).
        const size_t maxBytes = std::min<size_t>(size_t(xcb_get_maximum_request_length(c)) * 4 - 64, 262144);
        const int32_t rows = std::max<int32_t>(1, int32_t(maxBytes / size_t(stride)));
        for (int32_t y = 0; y < height; y += rows) {
            const int32_t n = std::min(rows, height - y);
            cookies.push_back(xcb_put_image_checked(c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, m_gc, uint16_t(width),
                                                    uint16_t(n), int16_t(dst[0]), int16_t(dst[1] + y), 0, m_depth,
                                                    uint32_t(n) * uint32_t(stride), pixels + size_t(y) * size_t(stride)));
        }
    }
    // The last request's check waits for the server once; the earlier ones are then answered.
    bool ok = true;
    for (auto k = cookies.rbegin(); k != cookies.rend(); ++k)
        ok = checked(c, *k) && ok;
    if (xcb_connection_has_error(c))
        ok = false;
    return ok ? 0 : 1;
}

int VideoRenderRGB::draw(const DecodedPicture &picture, const int32_t source[4], const int32_t target[4],
                         uint64_t window, int32_t width, int32_t height)
{
    if (!m_conn || window == 0 || window != m_window)
        return 1;
    if (!picture.y || !picture.u || !picture.v)
        return -1;
    if (!m_converterReady)
        return 1;
    if (width <= 0 || height <= 0)
        return 1;
    // The source rectangle inside the picture, edges rounded down to even.
    int32_t src[4] = {std::clamp(source[0], 0, width), std::clamp(source[1], 0, height), std::clamp(source[2], 0, width),
                      std::clamp(source[3], 0, height)};
    for (int32_t &v : src)
        v &= ~1;
    if (src[2] - src[0] < 2 || src[3] - src[1] < 2)
        return 1;
    const int32_t dst[4] = {target[0], target[1], target[2], target[3]};
    const int32_t dw = dst[2] - dst[0], dh = dst[3] - dst[1];
    if (dw <= 0 || dh <= 0 || dw > 16384 || dh > 16384)
        return 1;
    if (m_firstDraw || !std::equal(dst, dst + 4, m_lastDest)) {
        std::copy(dst, dst + 4, m_lastDest);
        m_firstDraw = false;
    }
    const int32_t mode = m_drawMode;
    DrawTarget t;
    t.destination = DrawRect{dst[0], dst[1], dst[2], dst[3]};
    t.pictureWidth = width;
    t.pictureHeight = height;

    // Where the destination-size image goes: shared memory (recreated when the
    // destination's size changes) or the ordinary buffer.
    const bool shm = mode == Direct3D || (mode == DirectDraw && m_shmUsable);
    uint8_t *out;
    if (shm) {
        // An error of an earlier put (a window gone) fails this draw.
        if (!takeEvents()) {
            logOnce(7, "VideoRenderRGB::draw mode %d: the X server refused an earlier image\n", mode);
            return 1;
        }
        ShmImage *img = freeShmImage(dw, dh);
        if (!img)
            return 1;
        out = img->addr;
    } else {
        m_buffer.resize(size_t(dw) * size_t(dh) * 4 + kImageSlack);
        out = m_buffer.data();
    }

    if (mode == DirectDraw) {
        // At picture size, overlays on the picture, then scaled to the destination.
        const int32_t stride = width * 4;
        m_picture.resize(size_t(stride) * size_t(height) + kImageSlack);
        const int32_t whole[4] = {0, 0, width & ~1, height & ~1};
        // Full chroma interpolation: the picture is scaled once more afterwards.
        if (!convert(picture, whole, width & ~1, height & ~1, m_picture.data(), stride,
                     SWS_BICUBIC | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND))
            return 1;
        if (!m_helper)
            m_helper = new DDrawDrawHelper;
        t.pixels = m_picture.data();
        t.width = width & ~1;
        t.height = height & ~1;
        t.stride = stride;
        drawOverlays(m_helper, t);
        const int32_t sw = src[2] - src[0], sh = src[3] - src[1];
        const int rescale = sw >= 2 * dw && sh >= 2 * dh ? SWS_AREA : SWS_BICUBIC;
        m_rescaler = sws_getCachedContext(m_rescaler, sw, sh, AV_PIX_FMT_BGRA, dw, dh, AV_PIX_FMT_BGRA, rescale, nullptr,
                                          nullptr, nullptr);
        if (!m_rescaler)
            return 1;
        const uint8_t *in[1] = {m_picture.data() + size_t(src[1]) * size_t(stride) + size_t(src[0]) * 4};
        const int inStride[1] = {stride};
        uint8_t *o[1] = {out};
        const int oStride[1] = {dw * 4};
        if (sws_scale(m_rescaler, in, inStride, 0, sh, o, oStride) != dh)
            return 1;
    } else {
        if (!convert(picture, src, dw, dh, out, dw * 4, SWS_BICUBIC))
            return 1;
        if (!m_helper) {
            if (mode == Direct2D)
                m_helper = new D2DDrawHelper;
            else
                m_helper = new D3DDrawHelper;
        }
        t.pixels = out;
        t.width = dw;
        t.height = dh;
        t.stride = dw * 4;
        drawOverlays(m_helper, t);
    }
    const int r = putImage(out, dw, dh, dw * 4, shm, dst);
    if (r != 0)
        logOnce(8, "VideoRenderRGB::draw mode %d: the X server refused the image\n", mode);
    return r;
}

void VideoRenderRGB::setDrawCallback(int32_t handle, RenderDrawCallback callback, uintptr_t userWord, uint8_t)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_callbackHandle = handle;
    m_callback = callback;
    m_callbackUser = userWord;
    m_drawCallbackFlag = callback != nullptr;
}

RenderDrawCallback VideoRenderRGB::drawCallback() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_callback;
}

void VideoRenderRGB::setShapeLists(const std::vector<OverlayShape> &quads, const std::vector<OverlayShape> &polylines)
{
    std::lock_guard<std::mutex> g(m_shapeLock);
    m_redQuads = quads;
    m_polylines = polylines;
}

void VideoRenderRGB::setRegionQuads(const std::vector<OverlayShape> &quads)
{
    std::lock_guard<std::mutex> g(m_regionLock);
    m_greenQuads = quads;
}

void VideoRenderRGB::shapeLists(std::vector<OverlayShape> *quads, std::vector<OverlayShape> *polylines) const
{
    std::lock_guard<std::mutex> g(m_shapeLock);
    *quads = m_redQuads;
    *polylines = m_polylines;
}
