// The process-wide notification poster.
#include "media/NotifyPoster.h"

#include "media/LiveWindow.h"

#include <atomic>

namespace {
// An X ClientMessage unless another poster was installed.
std::atomic<NotifyPoster> s_poster{&livewindow::post};
}

NotifyPoster setNotifyPoster(NotifyPoster poster)
{
    return s_poster.exchange(poster);
}

bool postNotify(uint64_t window, uint32_t message, int64_t state, int64_t lParam)
{
    const NotifyPoster poster = s_poster.load();
    return poster && poster(window, message, state, lParam);
}
