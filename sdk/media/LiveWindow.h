// The X11 window services of live view: one shared helper (on the process's X connection) that posts
// state notifications and reads a display window's client rectangle; it lives while live players
// are open (acquire/release), so none is left once the last one closed.
#ifndef MORVANE_MEDIA_LIVEWINDOW_H
#define MORVANE_MEDIA_LIVEWINDOW_H

#include <cstdint>

namespace livewindow {
// An open live player holds the helper; the last release closes its display connection.
void acquire();
void release();
// Posts a ClientMessage (message number, state, lParam); false without a display or window.
bool post(uint64_t window, uint32_t message, int64_t state, int64_t lParam);
// The client rectangle as left, top, right, bottom; false (all 0) without a display or window.
bool clientRect(uint64_t window, int32_t rect[4]);
} // namespace livewindow

#endif
