#pragma once

// The main() of the video tests that draw into real X windows: a private Xvfb of the given screen
// size (screenshots must not meet other test processes' windows), Qt on xcb over it.

#include "sdk/media/XDisplays.h"

#include <QApplication>
#include <QByteArray>

#include <gtest/gtest.h>

inline int RunOnPrivateXvfb(int argc, char **argv, const char *screen)
{
    xtest::PrivateXvfb xvfb(true, screen);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// LeakSanitizer: libdbus, which Qt's X11 platform brings up, keeps one buffer to the end of the
// process; it is none of ours. (One definition per test program: include this header once.)
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
