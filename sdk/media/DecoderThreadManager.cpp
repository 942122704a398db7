// The decoder thread pool and one pass of a decoder thread.
#include "media/DecoderThreadManager.h"

#include "base/DebugPrint.h"
#include "media/H264VideoPlayer.h"
#include "media/MediaClock.h"

#include <algorithm>
#include <atomic>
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
    return processors >= 1 && processors <= 8 ? int(processors) : 2;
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
    std::lock_guard<std::mutex> g(m_mutex);
    for (auto &t : m_threads)
        if (t->remove(player))
            return true;
    return false;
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

bool DecoderThreadRes::lists(H264VideoPlayer *player)
{
    std::lock_guard<std::mutex> g(m_mutex);
    return std::find(m_players.begin(), m_players.end(), player) != m_players.end();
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
    std::lock_guard<std::mutex> life(m_lifeLock);
    bool first;
    {
        std::lock_guard<std::mutex> g(m_mutex);
        first = m_players.empty();
        m_players.push_back(player);
    }
    if (first && s_threadsEnabled)
        m_thread->start();
}

bool DecoderThreadRes::remove(H264VideoPlayer *player)
{
    std::lock_guard<std::mutex> life(m_lifeLock);
    bool last;
    {
        // Waits for the current pass: afterwards no pass touches the player.
        std::lock_guard<std::mutex> g(m_mutex);
        auto it = std::find(m_players.begin(), m_players.end(), player);
        if (it == m_players.end())
            return false;
        m_players.erase(it);
        last = m_players.empty();
    }
    if (last)
        m_thread->stop();
    return true;
}

int DecoderThreadRes::run()
{
    std::lock_guard<std::mutex> g(m_mutex);
    MediaClock &clock = mediaClock();
    int events[kMaxEvents];
    int eventCount = 0;
    bool haveFrames = false, allPaused = true;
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
    if (!haveFrames && eventCount > 0) {
        if (clock.waitEvents(events, eventCount, 20) == -2) {
            debugPrint(1, __FILE__, "WaitForMultipleObjects WAIT_FAILED\n");
            clock.sleepMs(20);
        }
        return 0;
    }
    std::vector<H264VideoPlayer *> ordered;
    for (H264VideoPlayer *p : m_players)
        if (p->nextWait() != -1)
            ordered.push_back(p);
    if (ordered.empty()) {
        // Frames queued but none of them video: wait instead of spinning.
        if (eventCount == 0 || clock.waitEvents(events, eventCount, 20) == -2)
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

    auto decodeAndPlay = [&](H264VideoPlayer *p, const char *decodeText, const char *playText) {
        bool picture = false;
        catching([&] { picture = p->decodeOneFrame(); }, decodeText);
        ++m_steps;
        if (picture) {
            std::lock_guard<std::mutex> pm(p->playerMutex());
            if (p->fisheyeEnabled())
                catching([&] { p->dewarpStep(); }, "dewarp throw !! ");
            catching([&] { p->playOneFrame(); }, playText);
        }
    };
    bool anyDue = false, slept = false;
    for (size_t i = 0; i < ordered.size(); ++i) {
        H264VideoPlayer *p = ordered[i];
        const int w = p->nextWait();
        if (p->isPaused()) {
            if (i == 0 && allPaused)
                clock.sleepMs(100);
            std::lock_guard<std::mutex> dl(p->drawLock());
            std::lock_guard<std::mutex> pm(p->playerMutex());
            if (p->drawVideo() == 1 && p->hasDecodedFrame())
                catching([&] { p->drawVideoFrame(); }, "(*iter)->drawVideoFrame() throw !! ");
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
            int r = eventCount > 0 ? clock.waitEvents(events, eventCount, groupSleep) : -1;
            if (eventCount == 0)
                clock.sleepMs(groupSleep);
            else if (r == -2)
                clock.sleepMs(groupSleep);
            if (r >= 0)
                return 0;
        }
        decodeAndPlay(p, "1 (*iter)->decodeOneFrame() throw !! ", "1 (*iter)->playOneFrame() throw !! ");
    }
    return 0;
}
