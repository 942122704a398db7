// The live view's shared X11 window helper.
#include "media/LiveWindow.h"

#include "platform/X11Window.h"

namespace {
X11WindowHelper &helper()
{
    static X11WindowHelper shared;
    return shared;
}
} // namespace

bool livewindow::post(uint64_t window, uint32_t message, int64_t state, int64_t lParam)
{
    return window != 0 && helper().postMessage(window, message, int32_t(state), intptr_t(lParam));
}

bool livewindow::clientRect(uint64_t window, int32_t rect[4])
{
    rect[0] = rect[1] = rect[2] = rect[3] = 0;
    WindowRect r;
    if (window == 0 || !helper().clientRect(window, &r))
        return false;
    rect[0] = r.left;
    rect[1] = r.top;
    rect[2] = r.right;
    rect[3] = r.bottom;
    return true;
}
