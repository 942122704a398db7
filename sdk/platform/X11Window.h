// Window services over X11 for the players and sessions: client rectangle,
// parent, screen position, invalidation (cleared with exposures) and posting a
// notification as a ClientMessage. Every request is error-checked through xcb,
// so a window that vanished gives false and never ends the process.
#ifndef MORVANE_PLATFORM_X11WINDOW_H
#define MORVANE_PLATFORM_X11WINDOW_H

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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

// An error the X server sent for a request nobody waited for.
struct X11Error
{
    uint8_t code = 0;
    uint8_t major = 0;
    uint16_t minor = 0;
    uint32_t resource = 0;
};

// What the server sent about one owner's requests on a shared connection (a renderer's shared
// memory puts and the errors of its unchecked requests). Touched only by X11SharedConnection,
// under its event lock.
struct X11EventSink
{
    uint32_t resources[4] = {0, 0, 0, 0}; // the owner's window, graphics context and segments
    uint32_t sequences[16] = {};          // its latest unchecked requests
    unsigned nextSequence = 0;
    std::vector<uint32_t> completed;      // segments whose put the server finished
    std::vector<X11Error> errors;
};

// The process's one connection to an X display, shared by every renderer and window helper
// drawing there: a burst of players holds one X client, not two each. xcb serialises requests
// and replies itself; the events (shared-memory completions, errors of requests nobody waits
// for) are read by whichever owner asks and handed to the owner whose request or resource they
// name. The connection closes when its last holder lets it go.
class X11SharedConnection
{
public:
    // The connection to $DISPLAY, opened on first use (null when the display does not open);
    // a broken one is replaced for the next caller.
    static std::shared_ptr<X11SharedConnection> acquire();
    // Connections of the process open now.
    static int openCount();
    ~X11SharedConnection();
    X11SharedConnection(const X11SharedConnection &) = delete;
    X11SharedConnection &operator=(const X11SharedConnection &) = delete;

    xcb_connection_t *get() const { return m_conn; }
    bool broken() const;

    void subscribe(X11EventSink *sink);
    void unsubscribe(X11EventSink *sink);
    // slot 0 window, 1 graphics context, 2 and 3 the shared segments.
    void setResource(X11EventSink *sink, int slot, uint32_t id);
    // An unchecked request of the sink's owner, so that its error finds the owner.
    void noteRequest(X11EventSink *sink, unsigned sequence);
    // MIT-SHM's completion event on this connection (0: none).
    void setCompletionType(uint8_t type);
    // Reads what arrived, hands each event to its owner and moves the sink's share out.
    void takeEvents(X11EventSink *sink, std::vector<uint32_t> *completed, std::vector<X11Error> *errors);
    // Waits at most ms for the server to send something (or for another holder to have read it).
    void waitForInput(int ms);
    // A reply nobody will ask for any more: taken (and freed) once it arrived, since the
    // connection keeps each reply until it is asked for.
    void leaveReply(unsigned sequence);
    size_t leftReplies();

private:
    X11SharedConnection(std::unique_ptr<X11Connection> conn, std::string display);
    void dispatchLocked();
    void collectRepliesLocked();

    std::unique_ptr<X11Connection> m_owner;
    xcb_connection_t *m_conn = nullptr;
    std::string m_display;
    std::mutex m_eventLock; // the sinks, their mail and the unowned errors already logged
    std::vector<X11EventSink *> m_sinks;
    uint8_t m_completionType = 0;
    std::vector<uint32_t> m_loggedUnowned;
    std::mutex m_replyLock;
    std::vector<unsigned> m_left;
};

// A player's or session's window calls on the shared connection (taken on first use), behind
// a lock of its own. A broken connection is replaced once per call.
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
    std::shared_ptr<X11SharedConnection> m_conn;
    // The geometry request clientRectAhead sent for its next call.
    bool m_asked = false;
    unsigned int m_askedSequence = 0;
    uint32_t m_askedWindow = 0;
    std::chrono::steady_clock::time_point m_askedAt;
};

#endif
