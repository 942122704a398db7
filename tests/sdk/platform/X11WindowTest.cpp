// The window helper against the test display: client rectangle, parent and
// screen position of a child window, invalidation, notifications read as
// ClientMessages, and a vanished window answered with false.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include "platform/X11Window.h"
#include "support/TestEnv.h"

namespace {

TEST(X11WindowHelper, QueriesInvalidatesAndPostsToWindows)
{
    VM_ASSERT_ENV(display, "VELMORA_TEST_DISPLAY");
    // The helper is given no display name, so DISPLAY has to name the server that holds the
    // windows before the helper is used.
    setenv("DISPLAY", display.c_str(), 1);
    Display *dpy = XOpenDisplay(display.c_str());
    ASSERT_NE(dpy, nullptr);
    const int screen = DefaultScreen(dpy);
    ::Window top = XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 30, 40, 300, 200, 0, 0, 0);
    ::Window child = XCreateSimpleWindow(dpy, top, 10, 20, 100, 50, 0, 0, 0);
    // The server sends Expose only to clients that select it; without this mask the exposed flag
    // could not be set.
    XSelectInput(dpy, child, ExposureMask);
    XMapWindow(dpy, top);
    XMapWindow(dpy, child);
    // The helper is not handed dpy, so the windows must have reached the server before it asks
    // about them.
    XSync(dpy, False);

    X11WindowHelper helper;
    WindowRect r;
    ASSERT_TRUE(helper.clientRect(child, &r));
    EXPECT_EQ(r, (WindowRect{0, 0, 100, 50}));
    EXPECT_EQ(helper.parent(child), top);
    EXPECT_EQ(helper.parent(top), 0u) << "a top-level window has no parent";
    ASSERT_TRUE(helper.screenRect(child, &r));
    // Origin 30 + 10 = 40 and 40 + 20 = 60 with zero borders; adding the size 100 by 50 gives the
    // right and bottom edges 140 and 110.
    EXPECT_EQ(r, (WindowRect{40, 60, 140, 110}));
    EXPECT_TRUE(helper.refresh(child));
    ASSERT_TRUE(helper.postMessage(child, 0x400 + 7, 3, intptr_t(0x123456789)));
    XSync(dpy, False);

    bool exposed = false, posted = false;
    const Atom notify = XInternAtom(dpy, "MORVANE_NOTIFY", False);
    while (XPending(dpy)) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == Expose && e.xexpose.window == child)
            exposed = true;
        if (e.type == ClientMessage && e.xclient.message_type == notify) {
            posted = true;
            EXPECT_EQ(e.xclient.format, 32);
            EXPECT_EQ(e.xclient.data.l[0], 0x407);
            EXPECT_EQ(e.xclient.data.l[1], 3);
            // Format 32 items carry 32 bits each, so the 64-bit value is split: 0x23456789 in l[2]
            // and 0x1 in l[3]. The casts to uint32_t drop any sign extension in Xlib's long items
            // before the halves are joined.
            EXPECT_EQ(uint64_t(uint32_t(e.xclient.data.l[2])) | uint64_t(uint32_t(e.xclient.data.l[3])) << 32,
                      0x123456789u);
        }
    }
    EXPECT_TRUE(exposed);
    EXPECT_TRUE(posted);

    XDestroyWindow(dpy, top);
    // Destroying top destroys child with it, and the server must have done so before the helper is
    // asked about child.
    XSync(dpy, False);
    EXPECT_FALSE(helper.clientRect(child, &r));
    EXPECT_FALSE(helper.refresh(child));
    EXPECT_FALSE(helper.postMessage(child, 1, 1, 0));
    EXPECT_FALSE(helper.clientRect(0, &r)) << "0 is no window";
    XCloseDisplay(dpy);
}

} // namespace
