// Window services over xcb: each request is checked and its error freed here; the
// process's shared connection with its event routing, and the window helper on it.
#include "platform/X11Window.h"

#include "platform/DebuggerOutput.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

// Wraps xcb in layers. The x11window functions work on a given connection, wait for the server's
// answer and free both reply and error. X11SharedConnection keeps one connection per display name
// among its holders and sorts arriving errors and shared-memory completions into the sinks they
// belong to. X11WindowHelper takes that connection when first needed, replaces it once broken, and
// can ask for a window's size ahead of the next call. Separate locks guard the table of
// connections, the sinks, the replies left behind and each helper.
X11Connection::X11Connection(const char *displayName)
{
    // Connecting reads the X authority file through libXau, whose file name lives in one static
    // buffer: two threads connecting at once (a decoder thread per live view) would race in it.
    static std::mutex connecting;
    xcb_connection_t *c = nullptr;
    {
        std::lock_guard<std::mutex> guard(connecting);
        c = xcb_connect(displayName, nullptr);
    }
    // xcb_connect returns an object even when it fails, so the error state is what tells, and that
    // object still has to be released.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    m_conn = c;
}

X11Connection::~X11Connection()
{
    if (m_conn)
        xcb_disconnect(m_conn);
}

namespace x11window {


bool clientRect(xcb_connection_t *c, uint32_t window, WindowRect *rect)
{
    if (!c || !window)
        return false;
    xcb_generic_error_t *e = nullptr;
    // Blocks until the server answers. For a window that has gone the reply is null and e holds
    // the error; free takes a null as well, so neither outcome needs a test before it.
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), &e);
    free(e);
    if (!g)
        return false;
    *rect = WindowRect{0, 0, g->width, g->height};
    free(g);
    return true;
}

uint32_t parent(xcb_connection_t *c, uint32_t window)
{
    if (!c || !window)
        return 0;
    xcb_generic_error_t *e = nullptr;
    xcb_query_tree_reply_t *t = xcb_query_tree_reply(c, xcb_query_tree(c, window), &e);
    free(e);
    if (!t)
        return 0;
    // The root is reported as 0, so a top-level window counts as having no parent. Under a window
    // manager that reparents, the answer may be its frame.
    const uint32_t p = t->parent == t->root ? 0 : t->parent;
    free(t);
    return p;
}

bool screenPosition(xcb_connection_t *c, uint32_t window, int32_t *x, int32_t *y)
{
    if (!c || !window)
        return false;
    xcb_generic_error_t *e = nullptr;
    // Asked for the root alone, as the x and y in this reply are relative to the parent.
    // Translating the window's own (0, 0) to the root then gives the screen position at any depth
    // of nesting.
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), &e);
    free(e);
    if (!g)
        return false;
    const xcb_window_t root = g->root;
    free(g);
    e = nullptr;
    xcb_translate_coordinates_reply_t *t =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), &e);
    free(e);
    if (!t)
        return false;
    *x = t->dst_x;
    *y = t->dst_y;
    free(t);
    return true;
}

bool screenRect(xcb_connection_t *c, uint32_t window, WindowRect *rect)
{
    WindowRect r;
    int32_t x = 0, y = 0;
    // clientRect starts at 0, 0, so its right and bottom are the width and height: 300x200 at (50,
    // 40) becomes 50, 40, 350, 240. rect is left as it was unless both answers came.
    if (!clientRect(c, window, &r) || !screenPosition(c, window, &x, &y))
        return false;
    *rect = WindowRect{x, y, x + r.right, y + r.bottom};
    return true;
}

bool invalidate(xcb_connection_t *c, uint32_t window, const WindowRect *rect)
{
    if (!c || !window)
        return false;
    int16_t x = 0, y = 0;
    uint16_t w = 0, h = 0; // 0: to the window's edges
    // A null rectangle, or one without a positive width and height, keeps the four zeros and so
    // clears the whole window, not nothing.
    if (rect && rect->width() > 0 && rect->height() > 0) {
        x = int16_t(rect->left);
        y = int16_t(rect->top);
        w = uint16_t(rect->width());
        h = uint16_t(rect->height());
    }
    // The 1 asks for Expose events on the cleared area, which tell the window's owner to repaint.
    // The checked form waits for the server, so a bad window is reported here and not through the
    // event queue.
    xcb_generic_error_t *e = xcb_request_check(c, xcb_clear_area_checked(c, 1, window, x, y, w, h));
    const bool ok = e == nullptr;
    free(e);
    return ok;
}

uint32_t notifyAtom(xcb_connection_t *c)
{
    static const char name[] = "MORVANE_NOTIFY";
    xcb_generic_error_t *e = nullptr;
    // X names are counted, not terminated, so 14 of the array's 15 bytes are sent. The 0 lets the
    // server create the atom if no client has yet.
    xcb_intern_atom_reply_t *a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), &e);
    free(e);
    if (!a)
        return 0;
    const uint32_t atom = a->atom;
    free(a);
    return atom;
}

bool postMessage(xcb_connection_t *c, uint32_t window, uint32_t message, int32_t state, intptr_t lParam)
{
    if (!c || !window)
        return false;
    const uint32_t atom = notifyAtom(c);
    if (!atom)
        return false;
    xcb_client_message_event_t ev;
    // The event goes out as raw bytes, so the fields not set below must be zero rather than stack
    // contents.
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = atom;
    ev.data.data32[0] = message;
    ev.data.data32[1] = uint32_t(state);
    // A 64-bit lParam travels as two words, the low one first: 0x123456789 is sent as 0x23456789
    // and 0x1, and the receiver has to join them in that order.
    ev.data.data32[2] = uint32_t(uint64_t(lParam) & 0xFFFFFFFFu);
    ev.data.data32[3] = uint32_t(uint64_t(lParam) >> 32);
    // With an empty event mask the server delivers to the client that created the window, whatever
    // events it selected. Success means that the server took the request, not that the message was
    // handled.
    xcb_generic_error_t *e = xcb_request_check(
        c, xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev)));
    const bool ok = e == nullptr;
    free(e);
    return ok;
}

bool exists(xcb_connection_t *c, uint32_t window)
{
    WindowRect r;
    return clientRect(c, window, &r);
}

} // namespace x11window

namespace {
// Never destroyed: a holder may let its connection go from a static destructor at exit.
std::mutex &s_sharedLock = *new std::mutex;
// The entries are weak, so the table keeps no connection open: the last holder to let go closes
// it.
auto &s_shared = *new std::map<std::string, std::weak_ptr<X11SharedConnection>>; // by display name
std::atomic<int> s_openShared{0};
} // namespace

std::shared_ptr<X11SharedConnection> X11SharedConnection::acquire()
{
    const char *env = std::getenv("DISPLAY");
    const std::string display = env ? env : "";
    // Held over the connecting too, so two threads asking for the same display at once end up with
    // one connection.
    std::lock_guard<std::mutex> g(s_sharedLock);
    std::weak_ptr<X11SharedConnection> &slot = s_shared[display];
    if (std::shared_ptr<X11SharedConnection> c = slot.lock())
        if (!c->broken())
            return c;
    auto conn = std::make_unique<X11Connection>(display.empty() ? nullptr : display.c_str());
    if (!conn->ok()) {
        // The lookup above made an empty entry, which is removed again; slot must not be used
        // after this.
        s_shared.erase(display);
        return nullptr;
    }
    std::shared_ptr<X11SharedConnection> c(new X11SharedConnection(std::move(conn), display));
    // This also replaces a broken predecessor: its holders keep the old object until they let go,
    // while later callers get the new one.
    slot = c;
    return c;
}

int X11SharedConnection::openCount()
{
    return s_openShared;
}

X11SharedConnection::X11SharedConnection(std::unique_ptr<X11Connection> conn, std::string display)
    : m_owner(std::move(conn)), m_conn(m_owner->get()), m_display(std::move(display))
{
    ++s_openShared;
}

X11SharedConnection::~X11SharedConnection()
{
    {
        std::lock_guard<std::mutex> g(s_sharedLock);
        auto it = s_shared.find(m_display);
        // Another connection may already stand under this name, put there by acquire after this
        // one broke. Only a dead entry is removed.
        if (it != s_shared.end() && it->second.expired())
            s_shared.erase(it);
    }
    // Disconnecting happens outside the shared lock, so it does not hold up acquire, and the count
    // falls only once the connection is closed.
    m_owner.reset();
    --s_openShared;
}

bool X11SharedConnection::broken() const
{
    return xcb_connection_has_error(m_conn) != 0;
}

void X11SharedConnection::subscribe(X11EventSink *sink)
{
    std::lock_guard<std::mutex> g(m_eventLock);
    // Only the pointer is kept, so a sink must be unsubscribed before it is destroyed.
    m_sinks.push_back(sink);
}

void X11SharedConnection::unsubscribe(X11EventSink *sink)
{
    // Dispatching runs under this same lock, so it no longer touches the sink once this call has
    // returned.
    std::lock_guard<std::mutex> g(m_eventLock);
    m_sinks.erase(std::remove(m_sinks.begin(), m_sinks.end(), sink), m_sinks.end());
}

void X11SharedConnection::setResource(X11EventSink *sink, int slot, uint32_t id)
{
    std::lock_guard<std::mutex> g(m_eventLock);
    // slot indexes the array unchecked. Entries 2 and 3 are the ones compared with shared-memory
    // completions; errors are matched against all entries.
    sink->resources[slot] = id;
}

void X11SharedConnection::noteRequest(X11EventSink *sink, unsigned sequence)
{
    std::lock_guard<std::mutex> g(m_eventLock);
    // A ring of sixteen: number 16 lands on entry 0 again. An error of a request already
    // overwritten can still find its sink through the resource it names.
    sink->sequences[sink->nextSequence++ % 16] = sequence;
}

void X11SharedConnection::setCompletionType(uint8_t type)
{
    std::lock_guard<std::mutex> g(m_eventLock);
    // The server assigns extension event numbers at run time, so the type has to be told. While it
    // is zero no event is taken as a completion.
    m_completionType = type;
}

// Sorts what has arrived into the sinks' lists without waiting; the caller holds m_eventLock.
// Events for all sinks are handled, so a call made for one sink may bring in what another will
// take later.
void X11SharedConnection::dispatchLocked()
{
    while (xcb_generic_event_t *e = xcb_poll_for_event(m_conn)) {
        // The top bit only marks an event sent by another client, so it is masked off. Type 0 is
        // an error.
        const uint8_t type = e->response_type & 0x7F;
        if (type == 0) {
            const auto *err = reinterpret_cast<const xcb_generic_error_t *>(e);
            const X11Error note{err->error_code, err->major_code, err->minor_code, err->resource_id};
            // The request's owner first; else every owner of the resource it names (a window
            // gone fails each renderer drawing there).
            bool owned = false;
            // full_sequence is the 32-bit number that xcb keeps; the protocol's own 16 bits repeat
            // after 65536 requests and could name the wrong sink.
            for (X11EventSink *s : m_sinks)
                if (std::find(std::begin(s->sequences), std::end(s->sequences), err->full_sequence) !=
                    std::end(s->sequences)) {
                    s->errors.push_back(note);
                    owned = true;
                    break;
                }
            if (!owned && note.resource != 0)
                for (X11EventSink *s : m_sinks)
                    if (std::find(std::begin(s->resources), std::end(s->resources), note.resource) !=
                        std::end(s->resources)) {
                        s->errors.push_back(note);
                        owned = true;
                    }
            // Error code and major opcode make the kind: code 3 on request 12 gives 0x30C. The
            // same pair on another resource is not logged again.
            const uint32_t kind = uint32_t(note.code) << 8 | note.major;
            if (!owned && std::find(m_loggedUnowned.begin(), m_loggedUnowned.end(), kind) == m_loggedUnowned.end()) {
                // A request of an owner that has gone (a detach after its window went, say): once per kind.
                m_loggedUnowned.push_back(kind);
                debuggerOutput("X11: error %u of request %u.%u (resource 0x%X) with no owner left\n", note.code,
                               note.major, note.minor, note.resource);
            }
        } else if (type == m_completionType && m_completionType != 0) {
            const auto *done = reinterpret_cast<const xcb_shm_completion_event_t *>(e);
            // The first sink that holds the segment gets the completion; one that no sink holds is
            // dropped.
            for (X11EventSink *s : m_sinks)
                if (done->shmseg != 0 && (s->resources[2] == done->shmseg || s->resources[3] == done->shmseg)) {
                    s->completed.push_back(done->shmseg);
                    break;
                }
        }
        // xcb hands over each event as allocated memory. Events of other types end here too, so
        // nobody can wait for them on this connection.
        free(e);
    }
}

void X11SharedConnection::takeEvents(X11EventSink *sink, std::vector<uint32_t> *completed,
                                     std::vector<X11Error> *errors)
{
    std::lock_guard<std::mutex> g(m_eventLock);
    dispatchLocked();
    // The swap gives the caller the whole list and takes its vector in exchange, whose old
    // contents are thrown away by the clear.
    completed->swap(sink->completed);
    sink->completed.clear();
    errors->swap(sink->errors);
    sink->errors.clear();
}

void X11SharedConnection::waitForInput(int ms)
{
    // Another holder may have read the bytes into the connection's queue already, leaving the
    // descriptor quiet: the wait is cut into short slices.
    pollfd p{xcb_get_file_descriptor(m_conn), POLLIN, 0};
    // A request for 100 ms waits 5 at most, and a negative one does not wait, where poll itself
    // would wait without end. Callers need to loop over this and takeEvents.
    if (poll(&p, 1, std::clamp(ms, 0, 5)) > 0) {
        // Readable, but perhaps only until the holder reading now has taken it.
        std::this_thread::yield();
    }
}

void X11SharedConnection::collectRepliesLocked()
{
    // Taken without waiting (replies come in order: a later answer means these came too).
    auto arrived = [this](unsigned sequence) {
        void *reply = nullptr;
        xcb_generic_error_t *error = nullptr;
        // Zero means no answer yet. Otherwise the reply or the error may be set, and both are
        // freed.
        if (!xcb_poll_for_reply(m_conn, sequence, &reply, &error))
            return false;
        free(reply);
        free(error);
        return true;
    };
    // The test has a side effect: it consumes the reply, so a number has to leave the list in the
    // same pass and not be polled again.
    m_left.erase(std::remove_if(m_left.begin(), m_left.end(), arrived), m_left.end());
}

void X11SharedConnection::leaveReply(unsigned sequence)
{
    std::lock_guard<std::mutex> g(m_replyLock);
    // xcb gives 0 as the sequence when a request could not be sent, so there is no reply to
    // collect.
    if (sequence != 0)
        m_left.push_back(sequence);
    // Each call also clears older answers that have come, which keeps the list short even if
    // leftReplies is not used.
    collectRepliesLocked();
}

size_t X11SharedConnection::leftReplies()
{
    std::lock_guard<std::mutex> g(m_replyLock);
    collectRepliesLocked();
    return m_left.size();
}

X11WindowHelper::~X11WindowHelper()
{
    std::lock_guard<std::mutex> g(m_lock);
    dropAnswerLocked();
}

// The methods below call this with m_lock held, since it may replace m_conn. It returns null when
// no connection can be made, which the x11window functions turn into a failure.
xcb_connection_t *X11WindowHelper::connection()
{
    if (m_conn && m_conn->broken()) {
        // The question went down with the old connection, and its number would mean another
        // request on a new one, so it is forgotten and not left for collection.
        m_asked = false;
        m_conn.reset();
    }
    if (!m_conn)
        m_conn = X11SharedConnection::acquire();
    return m_conn ? m_conn->get() : nullptr;
}

bool X11WindowHelper::clientRect(uint64_t window, WindowRect *rect)
{
    // X window ids have 32 bits. A larger value is refused, as cutting it could name some other
    // window.
    if (window == 0 || window > 0xFFFFFFFFu)
        return false;
    std::lock_guard<std::mutex> g(m_lock);
    return x11window::clientRect(connection(), uint32_t(window), rect);
}

void X11WindowHelper::dropAnswerLocked()
{
    // The shared connection outlives this helper and keeps each reply until it is asked for.
    // Taken once it arrived rather than with xcb_discard_reply, whose unlock is a tail call out
    // of libxcb: a thread sanitizer told to ignore libxcb's own locking (tests/tsan.supp) sees
    // that unlock alone, as one of ours.
    if (m_asked && m_conn)
        m_conn->leaveReply(m_askedSequence);
    m_asked = false;
}

void X11WindowHelper::forgetAnswer()
{
    std::lock_guard<std::mutex> g(m_lock);
    dropAnswerLocked();
}

// Answers from the geometry request sent at the end of the previous call, so a caller that repeats
// for one window seldom waits a round trip. The size is thus as old as that request. A first call,
// another window or an answer older than kAnswerAge asks anew and waits.
bool X11WindowHelper::clientRectAhead(uint64_t window, WindowRect *rect)
{
    if (window == 0 || window > 0xFFFFFFFFu)
        return false;
    std::lock_guard<std::mutex> g(m_lock);
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    const auto now = std::chrono::steady_clock::now();
    bool ok;
    if (m_asked && m_askedWindow == uint32_t(window) && now - m_askedAt <= kAnswerAge) {
        // Cleared before the reply is taken, because a sequence can be collected only once and
        // must not be handed to leaveReply later.
        m_asked = false;
        xcb_generic_error_t *e = nullptr;
        xcb_get_geometry_reply_t *r = xcb_get_geometry_reply(c, xcb_get_geometry_cookie_t{m_askedSequence}, &e);
        free(e);
        ok = r != nullptr;
        if (r)
            *rect = WindowRect{0, 0, r->width, r->height};
        free(r);
    } else {
        dropAnswerLocked();
        ok = x11window::clientRect(c, uint32_t(window), rect);
    }
    // After a failure nothing is asked ahead, so the next call asks afresh.
    if (ok) {
        m_askedSequence = xcb_get_geometry(c, uint32_t(window)).sequence;
        m_asked = true;
        m_askedWindow = uint32_t(window);
        // now was read before the size was fetched, so any wait in this call counts towards the
        // answer's age.
        m_askedAt = now;
        // Without the flush the request could sit in xcb's buffer until the next call, and that
        // call would wait after all.
        xcb_flush(c);
    }
    return ok;
}

uint64_t X11WindowHelper::parent(uint64_t window)
{
    if (window == 0 || window > 0xFFFFFFFFu)
        return 0;
    std::lock_guard<std::mutex> g(m_lock);
    return x11window::parent(connection(), uint32_t(window));
}

bool X11WindowHelper::screenRect(uint64_t window, WindowRect *rect)
{
    if (window == 0 || window > 0xFFFFFFFFu)
        return false;
    std::lock_guard<std::mutex> g(m_lock);
    return x11window::screenRect(connection(), uint32_t(window), rect);
}

bool X11WindowHelper::invalidate(uint64_t window)
{
    if (window == 0 || window > 0xFFFFFFFFu)
        return false;
    std::lock_guard<std::mutex> g(m_lock);
    return x11window::invalidate(connection(), uint32_t(window));
}

bool X11WindowHelper::refresh(uint64_t window)
{
    if (window == 0 || window > 0xFFFFFFFFu)
        return false;
    std::lock_guard<std::mutex> g(m_lock);
    xcb_connection_t *c = connection();
    const uint32_t w = uint32_t(window);
    // A window with a parent has the area it covers there cleared first, then itself. Trouble with
    // the parent is passed over: the result tells of the window alone.
    const uint32_t p = x11window::parent(c, w);
    if (p) {
        // The window's place inside its parent.
        WindowRect inner, outer;
        int32_t wx = 0, wy = 0, px = 0, py = 0;
        if (x11window::clientRect(c, w, &inner) && x11window::screenPosition(c, w, &wx, &wy) &&
            x11window::screenPosition(c, p, &px, &py)) {
            // The difference of the two screen positions is the place inside the parent: a 300x200
            // window at (130, 90) in a parent at (100, 50) gives 30, 40, 330, 240.
            outer = WindowRect{wx - px, wy - py, wx - px + inner.right, wy - py + inner.bottom};
            x11window::invalidate(c, p, &outer);
        }
    }
    return x11window::invalidate(c, w);
}

bool X11WindowHelper::postMessage(uint64_t window, uint32_t message, int32_t state, intptr_t lParam)
{
    if (window == 0 || window > 0xFFFFFFFFu)
        return false;
    std::lock_guard<std::mutex> g(m_lock);
    return x11window::postMessage(connection(), uint32_t(window), message, state, lParam);
}
