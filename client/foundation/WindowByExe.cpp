#include "foundation/WindowByExe.h"

#include <QDir>
#include <QFileInfo>

// After Qt: Xlib defines macros (Status, Bool) that Qt's headers refuse.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

namespace {

// A window may vanish while it is looked at: its errors are ignored, not fatal.
int IgnoreXError(Display *, XErrorEvent *)
{
    return 0;
}

// The first process whose executable's file name is AExeName, or 0.
long FirstProcessOf(const QString &AExeName)
{
    QStringList ids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::vector<long> pids;
    for (const QString &id : ids) {
        bool ok = false;
        const long pid = id.toLong(&ok);
        if (ok && pid > 0)
            pids.push_back(pid);
    }
    std::sort(pids.begin(), pids.end());
    for (long pid : pids) {
        // Processes of other users do not show their executable: they are passed over.
        const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
        if (!exe.isEmpty() && QFileInfo(exe).fileName() == AExeName)
            return pid;
    }
    return 0;
}

std::vector<Window> WindowList(Display *ADisplay, Window ARoot, const char *AProperty)
{
    std::vector<Window> out;
    const Atom prop = XInternAtom(ADisplay, AProperty, True);
    if (prop == None)
        return out;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(ADisplay, ARoot, prop, 0, 1 << 16, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        data && type == XA_WINDOW && format == 32) {
        const auto *ids = reinterpret_cast<const unsigned long *>(data);
        out.assign(ids, ids + count);
    }
    if (data)
        XFree(data);
    return out;
}

// The top-level windows, topmost first: the window manager's stacking list when it keeps one,
// else its plain client list (newest first), else the root window's children.
std::vector<Window> TopLevelWindows(Display *ADisplay)
{
    const Window root = DefaultRootWindow(ADisplay);
    std::vector<Window> list = WindowList(ADisplay, root, "_NET_CLIENT_LIST_STACKING");
    if (list.empty())
        list = WindowList(ADisplay, root, "_NET_CLIENT_LIST");
    if (list.empty()) {
        Window rootBack = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (XQueryTree(ADisplay, root, &rootBack, &parent, &children, &count) && children)
            list.assign(children, children + count);
        if (children)
            XFree(children);
    }
    std::reverse(list.begin(), list.end()); // the lists run bottom to top
    return list;
}

long ProcessOf(Display *ADisplay, Window AWindow)
{
    static const char name[] = "_NET_WM_PID";
    const Atom prop = XInternAtom(ADisplay, name, True);
    if (prop == None)
        return 0;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(ADisplay, AWindow, prop, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = static_cast<long>(*reinterpret_cast<const unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

// Mapped and viewable, and not marked as refusing keyboard input.
bool ShownAndEnabled(Display *ADisplay, Window AWindow)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(ADisplay, AWindow, &attributes) || attributes.map_state != IsViewable)
        return false;
    bool input = true;
    if (XWMHints *hints = XGetWMHints(ADisplay, AWindow)) {
        if (hints->flags & InputHint)
            input = hints->input != False;
        XFree(hints);
    }
    return input;
}

} // namespace

std::uintptr_t FindWindowByExeName(const QString &AExeName)
{
    if (AExeName.isEmpty())
        return 0;
    const long pid = FirstProcessOf(AExeName);
    if (pid == 0)
        return 0;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    const auto previous = XSetErrorHandler(IgnoreXError);
    std::uintptr_t found = 0;
    for (Window w : TopLevelWindows(display)) {
        if (ProcessOf(display, w) == pid && ShownAndEnabled(display, w)) {
            found = w;
            break;
        }
    }
    XSync(display, False); // errors of the look-ups arrive before the handler goes back
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return found;
}
