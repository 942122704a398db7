// A window drawn into over xcb: pictures put in bands, the lost picture, the window read back.
#include "video/TPictureWindow.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

// A zero window or a failed connection leaves FConn null, the one mark of an unusable drawer:
// Geometry then returns false, so DrawLost and Grab do too.
void TPictureWindow::Open(quint64 AWindow)
{
    FWindow = xcb_window_t(AWindow);
    if (!FWindow)
        return;
    FConn = xcb_connect(nullptr, nullptr);
    // xcb_connect hands back an object even on failure, and that object still has to be
    // disconnected.
    if (xcb_connection_has_error(FConn)) {
        xcb_disconnect(FConn);
        FConn = nullptr;
        return;
    }
    FGc = xcb_generate_id(FConn);
    xcb_create_gc(FConn, FGc, FWindow, 0, nullptr);
    // Request length is counted in 4-byte units; the header of a put-image request is 24 bytes.
    FMaxBytes = size_t(xcb_get_maximum_request_length(FConn)) * 4 - 64;
}

void TPictureWindow::Close()
{
    if (FConn) {
        // The context is freed while its connection still exists; the null FConn afterwards makes
        // a second Close do nothing.
        xcb_free_gc(FConn, FGc);
        xcb_flush(FConn);
        xcb_disconnect(FConn);
        FConn = nullptr;
    }
}

bool TPictureWindow::Geometry(int &AWidth, int &AHeight, int &ADepth)
{
    if (!FConn)
        return false;
    xcb_generic_error_t *e = nullptr;
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(FConn, xcb_get_geometry(FConn, FWindow), &e);
    // The error is owned here and is null on success, which free accepts.
    std::free(e);
    if (!g)
        return false; // the window is gone
    AWidth = g->width;
    AHeight = g->height;
    ADepth = g->depth;
    std::free(g);
    // Put, Grab and DrawLost count four bytes per pixel, so other depths are refused; a positive
    // width also keeps Put from dividing by zero.
    return AWidth > 0 && AHeight > 0 && (ADepth == 24 || ADepth == 32);
}

// Relies on a Geometry call that has just succeeded, since FConn is not checked here.
void TPictureWindow::Put(const uint8_t *APixels, int AWidth, int AHeight, int ADepth)
{
    const size_t rowBytes = size_t(AWidth) * 4;
    // Bands keep each request within the server's limit. With FMaxBytes 262076 and a width of
    // 1920, a row is 7680 bytes and 34 rows fit; a height of 1080 takes 32 puts, the last of 26
    // rows.
    const int rowsPerPut = std::max(1, int(FMaxBytes / rowBytes));
    for (int y = 0; y < AHeight; y += rowsPerPut) {
        const int rows = std::min(rowsPerPut, AHeight - y);
        xcb_put_image(FConn, XCB_IMAGE_FORMAT_Z_PIXMAP, FWindow, FGc, uint16_t(AWidth), uint16_t(rows), 0,
                      int16_t(y), 0, uint8_t(ADepth), uint32_t(rowBytes * size_t(rows)),
                      APixels + rowBytes * size_t(y));
    }
    xcb_flush(FConn);
}

bool TPictureWindow::Grab()
{
    int w = 0, h = 0, depth = 0;
    if (!Geometry(w, h, depth))
        return false;
    xcb_generic_error_t *e = nullptr;
    xcb_get_image_reply_t *image = xcb_get_image_reply(
        FConn, xcb_get_image(FConn, XCB_IMAGE_FORMAT_Z_PIXMAP, FWindow, 0, 0, uint16_t(w), uint16_t(h), ~0u), &e);
    std::free(e);
    if (!image)
        return false; // not viewable, or gone
    const size_t bytes = size_t(w) * size_t(h) * 4;
    // A reply of another size has a different pixel layout, so the picture kept earlier stays
    // untouched.
    const bool whole = size_t(xcb_get_image_data_length(image)) == bytes;
    if (whole) {
        FPixels.resize(bytes);
        std::memcpy(FPixels.data(), xcb_get_image_data(image), bytes);
        FPixelsW = w;
        FPixelsH = h;
    }
    std::free(image);
    return whole;
}

bool TPictureWindow::DrawLost(const QString &AReason, const QString &ANext)
{
    int w = 0, h = 0, depth = 0;
    if (!Geometry(w, h, depth))
        return false;
    QImage shown(w, h, QImage::Format_RGB32);
    // The size must match exactly because the loop indexes FPixels by the window's present width.
    if (FPixelsW == w && FPixelsH == h && !FPixels.empty()) {
        // The last picture, grey and dimmed, so it never passes for a live one.
        for (int y = 0; y < h; ++y) {
            const uint8_t *from = FPixels.data() + size_t(y) * size_t(w) * 4;
            auto *to = reinterpret_cast<QRgb *>(shown.scanLine(y));
            for (int x = 0; x < w; ++x, from += 4) {
                // Bytes come as blue, green, red with weights adding up to 100: black gives 32,
                // white 32 + 96 = 128. FPixels is only read, so repeated calls don't darken it
                // further.
                const int grey = 32 + (from[0] * 11 + from[1] * 59 + from[2] * 30) * 96 / (100 * 255);
                to[x] = qRgb(grey, grey, grey);
            }
        }
    } else {
        shown.fill(QColor(48, 48, 48));
    }
    {
        // The enclosing block ends the painter before the pixels are read for Put.
        QPainter p(&shown);
        QFont font = p.font();
        font.setPixelSize(std::clamp(h / 12, 10, 28));
        font.setBold(true);
        p.setFont(font);
        const int line = QFontMetrics(font).height();
        const QRect band(0, h / 2 - line - line / 4, w, 2 * line + line / 2);
        p.fillRect(band, QColor(0, 0, 0));
        p.setPen(QColor(255, 255, 255));
        p.drawText(QRect(band.left(), band.top() + line / 4, w, line), Qt::AlignCenter, AReason);
        p.setPen(QColor(200, 200, 200));
        p.drawText(QRect(band.left(), band.top() + line / 4 + line, w, line), Qt::AlignCenter, ANext);
    }
    Put(shown.constBits(), w, h, depth);
    return true;
}
