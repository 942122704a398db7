// A small X11 program for the window search test: makes one top-level window per argument
// ("shown", "hidden" never mapped, "noinput" shown but refusing input), each carrying its
// process id as the window manager property, prints "<kind> <window id>" per window and
// "ready", then waits until its standard input closes.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const unsigned long pid = static_cast<unsigned long>(getpid());
    for (int i = 1; i < argc; ++i) {
        const Window w =
            XCreateSimpleWindow(display, DefaultRootWindow(display), 10 * i, 10 * i, 120, 80, 0, 0, 0xFFFFFF);
        XChangeProperty(display, w, pidAtom, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(&pid), 1);
        XWMHints hints{};
        hints.flags = InputHint;
        hints.input = std::strcmp(argv[i], "noinput") == 0 ? False : True;
        XSetWMHints(display, w, &hints);
        if (std::strcmp(argv[i], "hidden") != 0)
            XMapWindow(display, w);
        XSync(display, False);
        std::printf("%s %lu\n", argv[i], static_cast<unsigned long>(w));
    }
    std::printf("ready\n");
    std::fflush(stdout);
    char buffer[64];
    while (read(0, buffer, sizeof buffer) > 0) {
    }
    XCloseDisplay(display);
    return 0;
}
