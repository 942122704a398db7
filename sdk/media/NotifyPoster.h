// State notifications to a caller's window (message number, state, the caller's word): posted as
// an X ClientMessage by default; tests install a recording poster. With a null poster nothing is
// posted.
#ifndef MORVANE_MEDIA_NOTIFYPOSTER_H
#define MORVANE_MEDIA_NOTIFYPOSTER_H

#include <cstdint>

using NotifyPoster = bool (*)(uint64_t window, uint32_t message, int64_t state, int64_t lParam);

// Installs the process-wide poster (null: none) and answers the one it replaced.
NotifyPoster setNotifyPoster(NotifyPoster poster);
// Posts through the installed poster; false without one or when it failed.
bool postNotify(uint64_t window, uint32_t message, int64_t state, int64_t lParam);

#endif
