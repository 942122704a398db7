// The live view's shared X11 window helper: made on first use, dropped (letting the process's
// X connection go when nothing else holds it) when the last open live player lets it go.
#include "media/LiveWindow.h"

#include "platform/X11Window.h"

#include <memory>
#include <mutex>

namespace {
std::mutex s_lock;
int s_users = 0;
std::shared_ptr<X11WindowHelper> s_helper;

// Held by the caller for one request, so that a release meanwhile closes it only afterwards.
std::shared_ptr<X11WindowHelper> helper()
{
    std::lock_guard<std::mutex> g(s_lock);
    if (!s_helper)
        s_helper = std::make_shared<X11WindowHelper>();
    return s_helper;
}
} // namespace

void livewindow::acquire()
{
    std::lock_guard<std::mutex> g(s_lock);
    ++s_users;
}

void livewindow::release()
{
    std::shared_ptr<X11WindowHelper> last;
    {
        std::lock_guard<std::mutex> g(s_lock);
        if (s_users > 0 && --s_users == 0)
            last.swap(s_helper);
    }
}

bool livewindow::post(uint64_t window, uint32_t message, int64_t state, int64_t lParam)
{
    return window != 0 && helper()->postMessage(window, message, int32_t(state), intptr_t(lParam));
}

bool livewindow::clientRect(uint64_t window, int32_t rect[4])
{
    rect[0] = rect[1] = rect[2] = rect[3] = 0;
    WindowRect r;
    if (window == 0 || !helper()->clientRect(window, &r))
        return false;
    rect[0] = r.left;
    rect[1] = r.top;
    rect[2] = r.right;
    rect[3] = r.bottom;
    return true;
}
