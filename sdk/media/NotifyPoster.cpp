// The process-wide notification poster.
#include "media/NotifyPoster.h"

#include <atomic>

namespace {
std::atomic<NotifyPoster> s_poster{nullptr};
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
