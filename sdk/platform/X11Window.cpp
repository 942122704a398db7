// Window services over xcb: each request is checked and its error freed here.
#include "platform/X11Window.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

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
    const uint32_t p = t->parent == t->root ? 0 : t->parent;
    free(t);
    return p;
}

bool screenPosition(xcb_connection_t *c, uint32_t window, int32_t *x, int32_t *y)
{
    if (!c || !window)
        return false;
    xcb_generic_error_t *e = nullptr;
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
    if (rect && rect->width() > 0 && rect->height() > 0) {
        x = int16_t(rect->left);
        y = int16_t(rect->top);
        w = uint16_t(rect->width());
        h = uint16_t(rect->height());
    }
    xcb_generic_error_t *e = xcb_request_check(c, xcb_clear_area_checked(c, 1, window, x, y, w, h));
    const bool ok = e == nullptr;
    free(e);
    return ok;
}

uint32_t notifyAtom(xcb_connection_t *c)
{
    static const char name[] = "MORVANE_NOTIFY";
    xcb_generic_error_t *e = nullptr;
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
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = atom;
    ev.data.data32[0] = message;
    ev.data.data32[1] = uint32_t(state);
    ev.data.data32[2] = uint32_t(uint64_t(lParam) & 0xFFFFFFFFu);
    ev.data.data32[3] = uint32_t(uint64_t(lParam) >> 32);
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

X11WindowHelper::~X11WindowHelper()
{
    delete m_conn;
}

xcb_connection_t *X11WindowHelper::connection()
{
    if (m_conn && xcb_connection_has_error(m_conn->get())) {
        m_asked = false;
        delete m_conn;
        m_conn = nullptr;
    }
    if (!m_conn) {
        m_conn = new X11Connection;
        if (!m_conn->ok()) {
            delete m_conn;
            m_conn = nullptr;
            return nullptr;
        }
    }
    return m_conn->get();
}

bool X11WindowHelper::clientRect(uint64_t window, WindowRect *rect)
{
    if (window == 0 || window > 0xFFFFFFFFu)
        return false;
    std::lock_guard<std::mutex> g(m_lock);
    return x11window::clientRect(connection(), uint32_t(window), rect);
}

void X11WindowHelper::dropAnswerLocked()
{
    if (m_asked && m_conn)
        xcb_discard_reply(m_conn->get(), m_askedSequence);
    m_asked = false;
}

void X11WindowHelper::forgetAnswer()
{
    std::lock_guard<std::mutex> g(m_lock);
    dropAnswerLocked();
}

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
    if (ok) {
        m_askedSequence = xcb_get_geometry(c, uint32_t(window)).sequence;
        m_asked = true;
        m_askedWindow = uint32_t(window);
        m_askedAt = now;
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
    const uint32_t p = x11window::parent(c, w);
    if (p) {
        // The window's place inside its parent.
        WindowRect inner, outer;
        int32_t wx = 0, wy = 0, px = 0, py = 0;
        if (x11window::clientRect(c, w, &inner) && x11window::screenPosition(c, w, &wx, &wy) &&
            x11window::screenPosition(c, p, &px, &py)) {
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
