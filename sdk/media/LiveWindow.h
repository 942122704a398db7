// The X11 window services of live view: one shared helper (its own display connection) that posts
// state notifications and reads a display window's client rectangle.
#ifndef MORVANE_MEDIA_LIVEWINDOW_H
#define MORVANE_MEDIA_LIVEWINDOW_H

#include <cstdint>

namespace livewindow {
// Posts a ClientMessage (message number, state, lParam); false without a display or window.
bool post(uint64_t window, uint32_t message, int64_t state, int64_t lParam);
// The client rectangle as left, top, right, bottom; false (all 0) without a display or window.
bool clientRect(uint64_t window, int32_t rect[4]);
} // namespace livewindow

#endif
