// The decoder thread pool and one pass of a decoder thread.
#include "media/DecoderThreadManager.h"

#include "base/DebugPrint.h"
#include "media/H264VideoPlayer.h"
#include "media/MediaClock.h"

#include <algorithm>
#include <atomic>
#include <malloc.h>
#include <unistd.h>

namespace {

long sysconfProcessors()
{
    return sysconf(_SC_NPROCESSORS_ONLN);
}

int emptyBody()
{
    return 0;
}

std::atomic<bool> s_threadsEnabled{true};

template <class F> void catching(F step, const char *text)
{
    try {
        step();
    } catch (...) {
        trace(text, __FILE__, __LINE__);
    }
}

} // namespace

long (*DecoderThreadManager::processorCount)() = sysconfProcessors;

int DecoderThreadManager::threadCountFor(long processors)
{
    // A machine with more processors gets the full pool, never a smaller one.
    if (processors < 1)
        return 2;
    return int(std::min<long>(processors, 8));
}

DecoderThreadManager::DecoderThreadManager() : DecoderThreadManager(threadCountFor(processorCount())) {}

DecoderThreadManager::DecoderThreadManager(int threadCount)
{
    for (int i = 0; i < threadCount; ++i)
        m_threads.push_back(std::make_unique<DecoderThreadRes>());
}

DecoderThreadManager::~DecoderThreadManager() = default;

bool DecoderThreadManager::registerDecoder(H264VideoPlayer *player)
{
    std::lock_guard<std::mutex> g(m_mutex);
    for (auto &t : m_threads)
        if (t->lists(player))
            return true;
    DecoderThreadRes *best = nullptr;
    int bestCount = 100000;
    for (auto &t : m_threads) {
        const int n = t->playerCount();
        if (n < bestCount) {
            best = t.get();
            bestCount = n;
        }
    }
    if (!best)
        return false;
    best->add(player);
    debugPrint(1, __FILE__, "after registerDecoder\n");
    for (auto &t : m_threads)
        debugPrint(1, __FILE__, "decoder list size: %d\n", t->playerCount());
    return true;
}

bool DecoderThreadManager::releseDecoder(H264VideoPlayer *player)
{
    debugPrint(1, __FILE__, "releseDecoder\n");
    DecoderThreadRes *from = nullptr;
    uint64_t removedAt = 0;
    {
        // Only the list change is made under the pool-wide lock: the wait for the
        // player's step follows without it, so a step may register or release
        // other players meanwhile (a draw callback that plays another one).
        std::lock_guard<std::mutex> g(m_mutex);
        for (auto &t : m_threads)
            if (t->detach(player, &removedAt)) {
                from = t.get();
                break;
            }
    }
    if (!from)
        return false;
    from->settle(player, removedAt);
    return true;
}

void DecoderThreadRes::setThreadsEnabled(bool enabled)
{
    s_threadsEnabled = enabled;
}

DecoderThreadRes::DecoderThreadRes()
    : m_thread(new GThread(function<int>(bind_funcobj(&DecoderThreadRes::run, this)), "DecoderThread",
                           function<int>(emptyBody), function<int>(emptyBody)))
{
}

DecoderThreadRes::~DecoderThreadRes()
{
    m_thread->stop();
}

bool DecoderThreadRes::listed(H264VideoPlayer *player) const
{
    return std::find(m_players.begin(), m_players.end(), player) != m_players.end();
}

bool DecoderThreadRes::lists(H264VideoPlayer *player)
{
    std::lock_guard<std::mutex> g(m_mutex);
    return listed(player);
}

int DecoderThreadRes::playerCount()
{
    std::lock_guard<std::mutex> g(m_mutex);
    return int(m_players.size());
}

bool DecoderThreadRes::threadRunning()
{
    return m_thread->isRunning();
}

void DecoderThreadRes::add(H264VideoPlayer *player)
{
    bool start = false;
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (!m_listChanged)
            m_listChanged = std::make_unique<WakeEvent>();
        m_players.push_back(player);
        ++m_generation;
        if (!m_serving && s_threadsEnabled) {
            m_serving = true;
            start = true;
        }
        m_listChanged->signal(); // a waiting pass surveys again and serves the newcomer
    }
    if (!start)
        return;
    // The thread is idle: never started, or ended by itself at a pass that found the
    // list empty (that pass runs no step, so joining it is quick).
    std::lock_guard<std::mutex> life(m_lifeLock);
    m_thread->stop();
    if (!m_thread->start()) {
        std::lock_guard<std::mutex> g(m_mutex);
        m_serving = false;
    }
}

bool DecoderThreadRes::detach(H264VideoPlayer *player, uint64_t *removedAt)
{
    std::lock_guard<std::mutex> g(m_mutex);
    auto it = std::find(m_players.begin(), m_players.end(), player);
    if (it == m_players.end())
        return false;
    m_players.erase(it);
    *removedAt = ++m_generation;
    m_listChanged->signal(); // ends a wait begun on the player's event
    return true;
}

void DecoderThreadRes::settle(H264VideoPlayer *player, uint64_t removedAt)
{
    // A removal from inside a pass (a callback of another player) cannot wait
    // for that pass; the pass skips players that left the list.
    if (m_thread->onOwnThread())
        return;
    std::unique_lock<std::mutex> g(m_mutex);
    // Afterwards no pass touches the player: wait for its own step, or for a wait
    // begun before the removal (on the player's event), never for the others'
    // decoding nor for later waits.
    m_idle.wait(g, [&] { return m_stepping != player && !(m_waiting && m_waitGeneration < removedAt); });
    // The list is empty and no other player's step runs: the thread ends at its
    // next pass; wait for that and join it, so nothing of it is left. While another
    // removed player's step runs, that player's removal does this instead.
    m_idle.wait(g, [&] { return !m_players.empty() || !m_serving || m_stepping != nullptr; });
    if (!m_players.empty() || m_serving)
        return;
    g.unlock();
    reapEndedThread();
}

bool DecoderThreadRes::remove(H264VideoPlayer *player)
{
    uint64_t removedAt = 0;
    if (!detach(player, &removedAt))
        return false;
    settle(player, removedAt);
    return true;
}

void DecoderThreadRes::reapEndedThread()
{
    std::lock_guard<std::mutex> life(m_lifeLock);
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (m_serving || !m_players.empty())
            return; // a newcomer started it again
    }
    m_thread->stop();
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (!m_serving && m_players.empty())
            m_listChanged.reset();
    }
    // The players' decoders, queues and sessions were made and freed on threads that come
    // and go, each with an arena of the allocator; what they freed stays resident in those
    // arenas unless handed back. A thread whose last player left is the moment for it.
    // Under a sanitizer its own allocator holds every block and glibc's arenas lie unused: their
    // trim has nothing to give back, and its first call sets them up without a lock (the address
    // sanitizer lane met a crash in it as a player closed at the process's end).
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    malloc_trim(0);
#endif
}

bool DecoderThreadRes::enter(H264VideoPlayer *player)
{
    std::lock_guard<std::mutex> g(m_mutex);
    if (!listed(player))
        return false;
    m_stepping = player;
    return true;
}

void DecoderThreadRes::leave()
{
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_stepping = nullptr;
    }
    m_idle.notify_all();
}

int DecoderThreadRes::waitOn(const int *events, int count, int ms, uint64_t generation)
{
    {
        std::lock_guard<std::mutex> g(m_mutex);
        // A player left or came since the survey: its event may be gone; survey again.
        if (generation != m_generation)
            return 0;
        m_waiting = true;
        m_waitGeneration = generation;
    }
    const int r = mediaClock().waitEvents(events, count, ms);
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_waiting = false;
    }
    m_idle.notify_all();
    return r;
}

int DecoderThreadRes::run()
{
    MediaClock &clock = mediaClock();
    // The first event is the list's own; the players' follow.
    int events[kMaxEvents];
    int eventCount = 1;
    events[0] = -1; // poll passes over a negative descriptor
    bool haveFrames = false, allPaused = true;
    std::vector<H264VideoPlayer *> ordered;
    uint64_t generation;
    {
        // The survey reads each player's queue head under the list lock (no decoding).
        std::lock_guard<std::mutex> g(m_mutex);
        if (m_players.empty() && m_serving && m_thread->onOwnThread()) {
            // The last player left: this thread ends here, running no step; the
            // removal that emptied the list (or the next add) joins it.
            m_serving = false;
            m_thread->requestStop();
            m_idle.notify_all();
            return 0;
        }
        if (m_listChanged) {
            m_listChanged->consume();
            events[0] = m_listChanged->fd();
        }
        generation = m_generation;
        for (H264VideoPlayer *p : m_players) {
            if (p->isPaused()) {
                p->nextWait() = 100;
                continue;
            }
            allPaused = false;
            if (p->queueCount() == 0) {
                p->nextWait() = -1;
                if (eventCount < kMaxEvents)
                    events[eventCount++] = p->wakeFd();
            } else {
                p->nextWait() = p->getNextDrawTime();
                haveFrames = true;
            }
        }
        for (H264VideoPlayer *p : m_players)
            if (p->nextWait() != -1)
                ordered.push_back(p);
    }
    if (!haveFrames && eventCount > 1) {
        if (waitOn(events, eventCount, 20, generation) == -2) {
            debugPrint(1, __FILE__, "WaitForMultipleObjects WAIT_FAILED\n");
            clock.sleepMs(20);
        }
        return 0;
    }
    if (ordered.empty()) {
        // No player, or frames queued but none of them video: wait instead of spinning.
        if (waitOn(events, eventCount, 20, generation) == -2)
            clock.sleepMs(20);
        return 0;
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](H264VideoPlayer *a, H264VideoPlayer *b) { return a->nextWait() < b->nextWait(); });
    int due = 0, members = 0, a = 0, previous = -1;
    for (H264VideoPlayer *p : ordered) {
        const int w = p->nextWait();
        if (w == 0) {
            ++due;
            continue;
        }
        if (w == 100)
            break;
        if (previous != -1 && w - previous > 5)
            break;
        ++members;
        a = w;
        previous = w;
    }
    const int groupSleep = a != 0 ? a + 5 * (due - members + 1) : 0;

    // Each step runs with the player marked, outside the list lock; a player
    // removed meanwhile is skipped.
    auto decodeAndPlay = [&](H264VideoPlayer *p, const char *decodeText, const char *playText) {
        if (!enter(p))
            return;
        bool picture = false;
        catching([&] { picture = p->decodeOneFrame(); }, decodeText);
        ++m_steps;
        if (picture) {
            std::lock_guard<std::mutex> pm(p->playerMutex());
            if (p->fisheyeEnabled())
                catching([&] { p->dewarpStep(); }, "dewarp throw !! ");
            catching([&] { p->playOneFrame(); }, playText);
        }
        leave();
    };
    bool anyDue = false, slept = false;
    for (size_t i = 0; i < ordered.size(); ++i) {
        H264VideoPlayer *p = ordered[i];
        const int w = p->nextWait();
        if (w == 100) {
            // Paused at the survey (the flag itself may have changed since).
            if (i == 0 && allPaused && waitOn(events, 1, 100, generation) == -2)
                clock.sleepMs(100);
            if (!enter(p))
                continue;
            if (p->isPaused()) {
                std::lock_guard<std::mutex> dl(p->drawLock());
                std::lock_guard<std::mutex> pm(p->playerMutex());
                if (p->drawVideo() == 1 && p->hasDecodedFrame())
                    catching([&] { p->drawVideoFrame(); }, "(*iter)->drawVideoFrame() throw !! ");
            }
            leave();
            continue;
        }
        if (w == 0) {
            anyDue = true;
            decodeAndPlay(p, "(*iter)->decodeOneFrame() throw !! ", "(*iter)->playOneFrame() throw !! ");
            continue;
        }
        if (anyDue)
            break;
        if (w > a)
            continue;
        if (!slept && groupSleep > 0) {
            slept = true;
            const int r = waitOn(events, eventCount, groupSleep, generation);
            if (r == -2)
                clock.sleepMs(groupSleep);
            if (r >= 0)
                return 0;
        }
        decodeAndPlay(p, "1 (*iter)->decodeOneFrame() throw !! ", "1 (*iter)->playOneFrame() throw !! ");
    }
    return 0;
}
