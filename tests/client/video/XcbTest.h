#pragma once

// The main() and the screen grab of the video tests that draw into real X windows: a private Xvfb
// of the given screen size (screenshots must not meet other test processes' windows) that outlives
// the library's exit work, Qt on xcb.

#include "sdk/media/XDisplays.h"

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

inline int RunOnPrivateXvfb(int argc, char **argv, const char *screen)
{
    xtest::xvfbUntilExit(true, screen);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// What the X display shows in the widget's rectangle, read from the root window.
inline QImage Screenshot(QWidget *w)
{
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        return {};
    XSync(d, False);
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    XImage *x = XGetImage(d, DefaultRootWindow(d), at.x(), at.y(), unsigned(w->width()), unsigned(w->height()),
                          AllPlanes, ZPixmap);
    QImage out;
    if (x) {
        out = QImage(w->width(), w->height(), QImage::Format_RGB888);
        for (int y = 0; y < w->height(); ++y)
            for (int i = 0; i < w->width(); ++i) {
                const unsigned long px = XGetPixel(x, i, y);
                out.setPixel(i, y, qRgb(int((px >> 16) & 0xFF), int((px >> 8) & 0xFF), int(px & 0xFF)));
            }
        XDestroyImage(x);
    }
    XCloseDisplay(d);
    return out;
}

// LeakSanitizer: libdbus, which Qt's X11 platform brings up, keeps one buffer to the end of the
// process; it is none of ours. (One definition per test program: include this header once.)
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
