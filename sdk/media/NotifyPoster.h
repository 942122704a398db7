// State notifications to a caller's window (message number, state, the caller's word): the
// window system installs the poster that delivers them (an X ClientMessage); tests install a
// recording one. Without a poster nothing is posted.
#ifndef MORVANE_MEDIA_NOTIFYPOSTER_H
#define MORVANE_MEDIA_NOTIFYPOSTER_H

#include <cstdint>

using NotifyPoster = bool (*)(uint64_t window, uint32_t message, int64_t state, int64_t lParam);

// Installs the process-wide poster (null: none) and answers the one it replaced.
NotifyPoster setNotifyPoster(NotifyPoster poster);
// Posts through the installed poster; false without one or when it failed.
bool postNotify(uint64_t window, uint32_t message, int64_t state, int64_t lParam);

#endif
