// The process-wide pool of "DecoderThread"s: each thread serves the players
// assigned to it, ordered by when their next frame is due; a player goes to the
// thread with the fewest players. A thread starts with its first player and
// stops with its last, decided under one lock. Adding or removing a player
// never waits for other players' decoding: only for the step of its own.
#ifndef MORVANE_MEDIA_DECODERTHREADMANAGER_H
#define MORVANE_MEDIA_DECODERTHREADMANAGER_H

#include "base/GThread.h"
#include "base/SafePointer.h"
#include "base/Singlton.h"
#include "media/MediaClock.h"

#include <condition_variable>
#include <cstdint>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class H264VideoPlayer;

class DecoderThreadRes
{
public:
    static constexpr int kMaxEvents = 64;

    DecoderThreadRes();
    ~DecoderThreadRes();
    DecoderThreadRes(const DecoderThreadRes &) = delete;
    DecoderThreadRes &operator=(const DecoderThreadRes &) = delete;

    // One pass over the players; 0.
    int run();

    bool lists(H264VideoPlayer *player);
    int playerCount();
    // Appends (starting the thread when it is the first player) / removes
    // (stopping it when it was the last); one lock decides both. A removal
    // returns once no pass uses the player: it waits for that player's own
    // step at most, and ends a pass's wait on its events.
    void add(H264VideoPlayer *player);
    bool remove(H264VideoPlayer *player);
    bool threadRunning();
    int steps() const { return m_steps; }
    // Starts passes on its own thread only when asked (tests run passes themselves).
    static void setThreadsEnabled(bool enabled);

private:
    // Marks the player as stepped by the pass; false when it left the list.
    bool enter(H264VideoPlayer *player);
    void leave();
    // Waits on the events gathered by the survey unless the list changed since.
    int waitOn(const int *events, int count, int ms, uint64_t generation);
    bool listed(H264VideoPlayer *player) const;

    std::mutex m_lifeLock; // start and stop decisions
    std::mutex m_mutex;    // the player list and what the pass uses of it (never held while decoding)
    std::condition_variable m_idle;
    std::vector<H264VideoPlayer *> m_players;
    uint64_t m_generation = 0;            // raised by every add and remove
    H264VideoPlayer *m_stepping = nullptr; // the player whose step runs
    bool m_waiting = false;               // the pass waits on its players' events
    uint64_t m_waitGeneration = 0;        // the list generation that wait was begun in
    // Ends that wait when the list changes; made with the first player and closed after
    // the last one's thread stopped, so an idle pool holds no descriptor.
    std::unique_ptr<WakeEvent> m_listChanged;
    SafePointer<GThread> m_thread;
    std::atomic<int> m_steps{0};
};

class DecoderThreadManager : public Singlton<DecoderThreadManager>
{
public:
    // Processors of the machine (sysconf); a test may set another source.
    static long (*processorCount)();
    // 1 to 8 processors give as many threads, more give 8; an unknown count (0 or less) gives 2.
    static int threadCountFor(long processors);

    DecoderThreadManager();
    explicit DecoderThreadManager(int threadCount);
    ~DecoderThreadManager() override;

    bool registerDecoder(H264VideoPlayer *player);
    bool releseDecoder(H264VideoPlayer *player);
    int threadCount() const { return int(m_threads.size()); }
    DecoderThreadRes &thread(int index) { return *m_threads[size_t(index)]; }

private:
    std::mutex m_mutex;
    std::vector<std::unique_ptr<DecoderThreadRes>> m_threads;
};

#endif
