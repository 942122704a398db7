// The engine's draw side: opening the renderer with the fall-back order,
// showing and drawing a decoded picture (display and draw rectangles, stretch
// or aspect fit, auto-resize), refreshing the window and the software zoom.
#include "media/H264VideoPlayer.h"

#include "base/DebugPrint.h"
#include "platform/DebuggerOutput.h"

#include <algorithm>
#include <exception>

// Puts the decoded picture on the window and decides which part of it is shown and where.
// playOneFrame opens the renderer for the picture's size and codec and then draws; drawVideoFrame
// redraws with the renderer as it stands. Both take m_pictureLock and end in drawLocked, which
// turns m_display into m_drawRect and takes the source rectangle from the zoom state. The zoom
// methods change only that state, so their effect shows at the next draw. m_geometryLock and
// m_zoomLock are held in separate short blocks, never one inside the other.
#define PLAYER_DIAG(level, ...) debugPrint(level, __FILE__, __VA_ARGS__)

namespace {

// The picture fitted inside r at its aspect ratio, centred.
void fitAspect(int32_t pictureWidth, int32_t pictureHeight, const int32_t r[4], int32_t out[4])
{
    // Height over width; a zero width would divide by zero, so 0.75 stands in.
    const double ratio = pictureWidth == 0 ? 0.75 : double(pictureHeight) / double(pictureWidth);
    const int32_t w = r[2] - r[0], h = r[3] - r[1];
    // Full width is kept when the height it needs fits: 1920x1080 in 800x600 gives 0.5625 <= 0.75,
    // so fh is 450 and the rows run from 75 to 525.
    if (w > 0 && ratio <= double(h) / double(w)) {
        const int32_t fh = int32_t(ratio * w);
        out[0] = r[0];
        out[2] = r[2];
        out[1] = r[1] + (h - fh) / 2;
        out[3] = out[1] + fh;
    } else {
        // Here the height is the limit: 1920x1080 in 1000x500 gives fw 888 and columns 56 to 944.
        const int32_t fw = int32_t(h / ratio);
        out[1] = r[1];
        out[3] = r[3];
        out[0] = r[0] + (w - fw) / 2;
        out[2] = out[0] + fw;
    }
}

} // namespace

// The list is read only when openRender has to fall back, so a new list leaves a renderer that is
// already open as it is.
void H264VideoPlayer::setDrawModeList(const std::vector<int32_t> &modes)
{
    std::lock_guard<std::mutex> g(m_modeListLock);
    m_drawModes = modes;
}

// Takes m_geometryLock itself, so a caller must not hold it. If the screen rectangle can't be
// read, the saved one stays.
void H264VideoPlayer::refreshWindow()
{
    const uint64_t window = m_window;
    if (!window)
        return;
    m_windowHelper.refresh(window);
    WindowRect r;
    if (m_windowHelper.screenRect(window, &r)) {
        std::lock_guard<std::mutex> g(m_geometryLock);
        m_savedWindowRect = r;
    }
}

// Returns at once while the renderer is open for the same size and codec, which makes it cheap to
// call for each picture. Otherwise it closes the renderer, tries the configured mode and then the
// listed modes in order, and keeps the first that opens.
int H264VideoPlayer::openRender(int32_t width, int32_t height, int32_t codec)
{
    if (m_renderOpen && m_renderWidth == width && m_renderHeight == height && m_renderCodec == codec)
        return 0;
    // Cleared before the attempts, so that after a failure the next call tries again instead of
    // taking the early return.
    m_renderOpen = false;
    VideoRenderRGB &r = m_videoRender.renderer();
    m_videoRender.close();
    const uint64_t window = m_window;
    const int32_t configured = m_drawMode;
    int32_t opened = 0;
    // Logs a mode only when its outcome differs from the last one logged, since a failing open is
    // repeated for each picture. Modes outside 1 to 3 share slot 0.
    auto logOpen = [this](int32_t mode, bool ok) {
        int8_t *last = mode >= 1 && mode <= 3 ? &m_openLogged[mode] : &m_openLogged[0];
        if (*last == int8_t(ok))
            return;
        *last = int8_t(ok);
        debuggerOutput("H264VideoPlayer::openRenderByDrawMode:%d(3:D3D,2:D2D;1:DDraw) %s \n ", mode,
                       ok ? "success" : "failed");
    };
    if (r.open(configured, codec, width, height, window) == 0) {
        logOpen(configured, true);
        opened = configured;
    } else {
        logOpen(configured, false);
        // Works on a copy, so that m_modeListLock is not held while renderers are being opened.
        std::vector<int32_t> modes;
        {
            std::lock_guard<std::mutex> g(m_modeListLock);
            modes = m_drawModes;
        }
        for (int32_t mode : modes) {
            if (r.open(mode, codec, width, height, window) == 0) {
                logOpen(mode, true);
                opened = mode;
                break;
            }
            logOpen(mode, false);
        }
    }
    if (!opened) {
        m_drawModeInUse = 0;
        m_lastRenderResult = VideoRenderRGB::kAllModesRefused;
        return VideoRenderRGB::kAllModesRefused;
    }
    m_drawModeInUse = opened;
    m_renderWidth = width;
    m_renderHeight = height;
    m_renderCodec = codec;
    m_renderOpen = true;
    m_lastRenderResult = 0;
    refreshWindow();
    return 0;
}

void H264VideoPlayer::playOneFrame()
{
    // No Linux decoder draws by itself, so there is no "the decoder drew it" exit.
    std::lock_guard<std::mutex> g(m_pictureLock);
    // The picture or the window may not be there yet; the call then only logs.
    if (!m_decodedFrame || !m_window) {
        PLAYER_DIAG(4, "player %.2d: playOneFrame  data or displaywnd null !\n", m_playerNumber);
        return;
    }
    try {
        if (openRender(m_decodedFrame->getWidth(), m_decodedFrame->getHeight(), m_decodedFrame->getEncoderType()) != 0)
            return;
        if (m_drawVideo == 1) {
            drawLocked();
            if (m_live && m_decodedFrame->getTimeStamp2() > 0) {
                ++m_liveDrawn;
                // Time from the picture's second timestamp to the end of its draw; the largest
                // value so far is kept.
                const int64_t lag = mediaClock().now() - m_decodedFrame->getTimeStamp2();
                if (lag > m_worstLiveLagUs)
                    m_worstLiveLagUs = lag;
            }
        }
    } catch (const std::exception &e) {
        trace(std::string("playOneFrame: ") + e.what(), __FILE__, __LINE__);
    }
}

// Unlike playOneFrame this never calls openRender, so it relies on an earlier open.
void H264VideoPlayer::drawVideoFrame()
{
    std::lock_guard<std::mutex> g(m_pictureLock);
    // A caller's redraw (after a resize, say) takes the client area as it is now.
    m_windowHelper.forgetAnswer();
    drawLocked();
}

// The caller holds m_pictureLock, which keeps the planes behind m_picture in place until the
// renderer has read them.
void H264VideoPlayer::drawLocked()
{
    if (!m_decodedFrame || !m_hasPicture) {
        PLAYER_DIAG(4, "player %.2d: drawVideoFrame do not get pic\n", m_playerNumber);
        return;
    }
    const uint64_t window = m_window;
    if (m_autoResize) {
        // The stream's draws read the answer to the previous frame's question: no wait for the server.
        WindowRect client;
        if (!m_windowHelper.clientRectAhead(window, &client))
            return;
        // A negative or all-zero client area leaves nothing to draw on, so the picture is skipped
        // and m_display keeps its last values.
        if (client.left < 0 || client.top < 0 || client.right < 0 || client.bottom < 0 ||
            (client.left == 0 && client.top == 0 && client.right == 0 && client.bottom == 0))
            return;
        std::lock_guard<std::mutex> g(m_geometryLock);
        // Only the right and bottom edges follow the window; left and top stay as they were set.
        m_display[2] = client.right;
        m_display[3] = client.bottom;
    }
    const int32_t w = m_pictureWidth, h = m_pictureHeight;
    int32_t draw[4];
    {
        std::lock_guard<std::mutex> g(m_geometryLock);
        const int32_t *d = m_display;
        if (d[0] < 0 || d[1] < 0 || d[2] < 0 || d[3] < 0 || (d[0] == 0 && d[1] == 0 && d[2] == 0 && d[3] == 0))
            return;
        if (m_stretch)
            std::copy(d, d + 4, draw);
        else
            fitAspect(w, h, d, draw);
        // Kept for zoomInVideoEx and handOverlay, which convert between window and picture
        // positions with the rectangle last used.
        std::copy(draw, draw + 4, m_drawRect);
    }
    // exchange clears the flag as it reads it, so one change leads to one refresh. m_geometryLock
    // is already released here because refreshWindow takes it.
    if (m_displayChanged.exchange(false))
        refreshWindow();
    // The window's place is checked about once a second (every draw while no rate is measured).
    if (++m_drawsSinceCheck >= m_measuredFps) {
        m_drawsSinceCheck = 0;
        WindowRect now;
        bool moved = false;
        if (m_windowHelper.screenRect(window, &now)) {
            std::lock_guard<std::mutex> g(m_geometryLock);
            moved = now != m_savedWindowRect;
        }
        if (moved)
            refreshWindow();
    }
    int32_t source[4];
    {
        std::lock_guard<std::mutex> g(m_zoomLock);
        // A new picture size makes the old zoom coordinates meaningless. The reset leaves m_zoomed
        // alone, but m_source then covers the whole picture, so both choices below give the same
        // rectangle.
        if (w != m_zoomPicWidth || h != m_zoomPicHeight)
            resetZoomLocked(w, h);
        const int32_t whole[4] = {0, 0, w, h};
        std::copy(m_zoomed ? m_source : whole, (m_zoomed ? m_source : whole) + 4, source);
    }
    VideoRenderRGB &r = m_videoRender.renderer();
    const int result = r.draw(m_picture, source, draw, window, w, h);
    // A failed draw closes the renderer and reopens it in the mode last in use, without the
    // fall-back list. This picture is not drawn again. If the reopen fails, m_renderOpen stays
    // false and the next openRender goes through all modes.
    if (result != 0) {
        m_videoRender.close();
        m_renderOpen = false;
        const int reopen = r.open(m_drawModeInUse, m_renderCodec, m_renderWidth, m_renderHeight, window);
        if (reopen != 0) {
            // Once until a reopen succeeds: a window gone fails every frame's draw.
            if (!m_reopenFailLogged) {
                PLAYER_DIAG(2, "player %.2d: drawVideoFrame Render open error !\n", m_playerNumber);
                debuggerOutput("drawVideoFrame Render open error !\n");
            }
            m_reopenFailLogged = true;
        } else {
            m_reopenFailLogged = false;
            m_renderOpen = true;
        }
    }
}

// The caller holds m_zoomLock. m_source is the part shown; m_bounds is the area that zoomStep
// measures its steps against.
void H264VideoPlayer::resetZoomLocked(int32_t width, int32_t height)
{
    m_bounds[0] = m_source[0] = 0;
    m_bounds[1] = m_source[1] = 0;
    m_bounds[2] = m_source[2] = width;
    m_bounds[3] = m_source[3] = height;
    m_zoomPicWidth = width;
    m_zoomPicHeight = height;
}

void H264VideoPlayer::getSourceRect(int32_t rect[4]) const
{
    std::lock_guard<std::mutex> g(m_zoomLock);
    const int32_t whole[4] = {0, 0, m_zoomPicWidth, m_zoomPicHeight};
    std::copy(m_zoomed ? m_source : whole, (m_zoomed ? m_source : whole) + 4, rect);
}

// Zooms to a rectangle given in window coordinates. Returns -8 for a rectangle that is empty or
// too small and -6 when there is no picture or draw rectangle to measure against. Example: a
// 1600x900 picture drawn at {0,75,800,525} with x 200, y 175, 200x100 grows to 200x112.5 at
// (200,93.75); both scales are 2, so the source becomes {400,187,800,412}.
int H264VideoPlayer::zoomInVideoEx(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (width == 0 || height == 0)
        return -8;
    int32_t d[4];
    {
        std::lock_guard<std::mutex> g(m_geometryLock);
        std::copy(m_drawRect, m_drawRect + 4, d);
    }
    std::lock_guard<std::mutex> g(m_zoomLock);
    if (m_zoomPicWidth <= 0 || m_zoomPicHeight <= 0)
        return -6;
    const int32_t drawW = d[2] - d[0], drawH = d[3] - d[1];
    if (drawW <= 0 || drawH <= 0)
        return -6;
    // Clipped to the draw rectangle and made relative to it.
    double rx = std::max(x, d[0]), ry = std::max(y, d[1]);
    double rw = width, rh = height;
    if (rx + rw > d[2])
        rw = d[2] - rx;
    if (ry + rh > d[3])
        rh = d[3] - ry;
    rx -= d[0];
    ry -= d[1];
    if (rw <= 0 || rh <= 0)
        return -8;
    // Grown to the picture's aspect ratio around its centre.
    const double ratio = m_zoomPicWidth == 0 ? 0.75 : double(m_zoomPicHeight) / double(m_zoomPicWidth);
    if (rh / rw < ratio) {
        const double nh = rw * ratio;
        ry -= (nh - rh) / 2;
        rh = nh;
    } else {
        const double nw = rh / ratio;
        rx -= (nw - rw) / 2;
        rw = nw;
    }
    rx = std::max(rx, 0.0);
    ry = std::max(ry, 0.0);
    // The window shows m_source while zoomed, so a second selection is scaled within that part and
    // zooms deeper.
    const int32_t *s = m_zoomed ? m_source : m_bounds;
    const double sx = double(s[2] - s[0]) / drawW, sy = double(s[3] - s[1]) / drawH;
    const int32_t nw = int32_t(rw * sx), nh = int32_t(rh * sy);
    if (nw <= 20 || nh <= 20)
        return -8;
    const int32_t left = s[0] + int32_t(rx * sx), top = s[1] + int32_t(ry * sy);
    // Growing to the aspect ratio can push the far edges past the picture, so they are cut there.
    const int32_t next[4] = {left, top, std::min(left + nw, m_zoomPicWidth), std::min(top + nh, m_zoomPicHeight)};
    std::copy(next, next + 4, m_source);
    // The selection also becomes the bounds, so a later zoom-in and zoom-out pair works around it.
    std::copy(next, next + 4, m_bounds);
    m_zoomed = true;
    return 0;
}

// Moves each edge by a tenth of the current size: from {0,0,1600,900} a step in gives
// {160,90,1440,810}. Returns -6 without a picture.
int H264VideoPlayer::zoomStep(bool in)
{
    std::lock_guard<std::mutex> g(m_zoomLock);
    if (m_zoomPicWidth <= 0 || m_zoomPicHeight <= 0)
        return -6;
    int32_t *s = m_source;
    const int32_t *b = m_bounds;
    const double dx = (s[2] - s[0]) / 10.0, dy = (s[3] - s[1]) / 10.0;
    const bool within = s[0] >= b[0] && s[2] <= b[2] && s[1] >= b[1] && s[3] <= b[3];
    double l, t, r, btm;
    if (in) {
        if (within) {
            l = s[0] + dx, r = s[2] - dx, t = s[1] + dy, btm = s[3] - dy;
        } else {
            l = b[0] - s[0] <= dx ? b[0] : s[0] + dx;
            r = s[2] - b[2] <= dx ? b[2] : s[2] - dx;
            t = b[1] - s[1] <= dx ? b[1] : s[1] + dy;
            btm = s[3] - b[3] <= dx ? b[3] : s[3] - dy;
        }
    } else {
        // After steps in, the first step out heads back towards m_bounds. Once the source equals
        // the bounds, steps go beyond them, up to the picture's edges.
        const bool same = std::equal(s, s + 4, b);
        if (within && !same) {
            l = s[0] - b[0] <= dx ? b[0] : s[0] - dx;
            r = b[2] - s[2] <= dx ? b[2] : s[2] + dx;
            t = s[1] - b[1] <= dx ? b[1] : s[1] - dy;
            btm = b[3] - s[3] <= dx ? b[3] : s[3] + dy;
        } else {
            l = std::max(s[0] - dx, 0.0);
            r = std::min(s[2] + dx, double(m_zoomPicWidth));
            t = std::max(s[1] - dy, 0.0);
            btm = std::min(s[3] + dy, double(m_zoomPicHeight));
        }
    }
    int32_t next[4] = {int32_t(l), int32_t(t), int32_t(r), int32_t(btm)};
    // A step that would leave 20 pixels or fewer in either direction is dropped, yet still reports
    // success.
    if (next[2] - next[0] <= 20 || next[3] - next[1] <= 20)
        return 0;
    // Edges stopped at a limit can upset the proportions, so the result is fitted to the picture's
    // ratio again.
    if (!std::equal(next, next + 4, b)) {
        int32_t fitted[4];
        fitAspect(m_zoomPicWidth, m_zoomPicHeight, next, fitted);
        std::copy(fitted, fitted + 4, next);
    }
    std::copy(next, next + 4, m_source);
    // A step in leaves the bounds alone so that stepping out can find its way back.
    if (!in)
        std::copy(next, next + 4, m_bounds);
    m_zoomed = true;
    return 0;
}

int H264VideoPlayer::zoomInVideo()
{
    return zoomStep(true);
}

int H264VideoPlayer::zoomOutVideo()
{
    return zoomStep(false);
}

int H264VideoPlayer::restoreVideo()
{
    std::lock_guard<std::mutex> g(m_zoomLock);
    resetZoomLocked(m_zoomPicWidth, m_zoomPicHeight);
    m_zoomed = false;
    return 0;
}
