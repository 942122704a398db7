// The renderers draw into X11 windows; the test display must take one.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include "support/TestEnv.h"

// Opens the test display, creates and maps a 320 by 240 window and reads its size back from the
// server.
TEST(X11Display, CreatesAndMapsWindowOnTestDisplay)
{
    VM_ASSERT_ENV(display, "VELMORA_TEST_DISPLAY");
    Display *dpy = XOpenDisplay(display.c_str());
    ASSERT_NE(dpy, nullptr) << "cannot open " << display;
    const int screen = DefaultScreen(dpy);
    Window w = XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 0, 0, 320, 240, 0,
                                   BlackPixel(dpy, screen), WhitePixel(dpy, screen));
    ASSERT_NE(w, 0u);
    XMapWindow(dpy, w);
    // Sends the buffered requests and waits until the server has handled them.
    XSync(dpy, False);
    XWindowAttributes attrs{};
    // Zero means failure, so attrs may be read only after this check.
    ASSERT_NE(XGetWindowAttributes(dpy, w, &attrs), 0);
    EXPECT_EQ(attrs.width, 320);
    EXPECT_EQ(attrs.height, 240);
    XDestroyWindow(dpy, w);
    XCloseDisplay(dpy);
}
