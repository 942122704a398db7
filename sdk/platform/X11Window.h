// Window services over X11 for the players and sessions: client rectangle,
// parent, screen position, invalidation (cleared with exposures) and posting a
// notification as a ClientMessage. Every request is error-checked through xcb,
// so a window that vanished gives false and never ends the process.
#ifndef MORVANE_PLATFORM_X11WINDOW_H
#define MORVANE_PLATFORM_X11WINDOW_H

#include <chrono>
#include <cstdint>
#include <mutex>

struct xcb_connection_t;

// Left, top, right, bottom.
struct WindowRect
{
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    bool operator==(const WindowRect &o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const WindowRect &o) const { return !(*this == o); }
};

// One connection to an X display of its own ($DISPLAY when no name is given).
// xcb connections are thread-safe; the calls below may come from any thread.
class X11Connection
{
public:
    explicit X11Connection(const char *displayName = nullptr);
    ~X11Connection();
    X11Connection(const X11Connection &) = delete;
    X11Connection &operator=(const X11Connection &) = delete;

    bool ok() const { return m_conn != nullptr; }
    xcb_connection_t *get() const { return m_conn; }

private:
    xcb_connection_t *m_conn = nullptr;
};

namespace x11window {

// The client area: (0, 0, width, height). False when the window is gone.
bool clientRect(xcb_connection_t *c, uint32_t window, WindowRect *rect);
// The parent window, 0 for a top-level window (whose parent is the root) or on failure.
uint32_t parent(xcb_connection_t *c, uint32_t window);
// Screen position of the client area's top-left corner.
bool screenPosition(xcb_connection_t *c, uint32_t window, int32_t *x, int32_t *y);
// The client area in screen coordinates.
bool screenRect(xcb_connection_t *c, uint32_t window, WindowRect *rect);
// Clears a part of the window (the whole client area for an empty rectangle)
// to its background and asks for a repaint (Expose).
bool invalidate(xcb_connection_t *c, uint32_t window, const WindowRect *rect = nullptr);
// Posts a notification: a ClientMessage of format 32 and type "MORVANE_NOTIFY"
// holding message number, state (wParam) and lParam, in that order.
bool postMessage(xcb_connection_t *c, uint32_t window, uint32_t message, int32_t state, intptr_t lParam);
// The message type atom of postMessage (0 on failure).
uint32_t notifyAtom(xcb_connection_t *c);
// True while the window exists.
bool exists(xcb_connection_t *c, uint32_t window);

} // namespace x11window

// A connection opened on first use and shared behind a lock: what a player or a
// session uses for its window calls. A broken connection is reopened once per call.
class X11WindowHelper
{
public:
    X11WindowHelper() = default;
    ~X11WindowHelper();
    X11WindowHelper(const X11WindowHelper &) = delete;
    X11WindowHelper &operator=(const X11WindowHelper &) = delete;

    bool clientRect(uint64_t window, WindowRect *rect);
    // The client area as the server answered at the previous call (at most kAnswerAge ago, for
    // the same window), asking again for the next call: a caller that asks once a frame does
    // not wait for the server. The first call, or one after forgetAnswer, waits once.
    bool clientRectAhead(uint64_t window, WindowRect *rect);
    void forgetAnswer();
    static constexpr std::chrono::milliseconds kAnswerAge{200};
    uint64_t parent(uint64_t window);
    bool screenRect(uint64_t window, WindowRect *rect);
    // With a parent: the part of the parent that the window covers, then the
    // window itself; without: the window.
    bool refresh(uint64_t window);
    bool invalidate(uint64_t window);
    bool postMessage(uint64_t window, uint32_t message, int32_t state, intptr_t lParam);

private:
    xcb_connection_t *connection();
    void dropAnswerLocked();
    std::mutex m_lock;
    X11Connection *m_conn = nullptr;
    // The geometry request clientRectAhead sent for its next call.
    bool m_asked = false;
    unsigned int m_askedSequence = 0;
    uint32_t m_askedWindow = 0;
    std::chrono::steady_clock::time_point m_askedAt;
};

#endif
