// The process-wide pool of "DecoderThread"s: each thread serves the players
// assigned to it, ordered by when their next frame is due; a player goes to the
// thread with the fewest players. A thread starts with its first player and
// ends at the first pass that finds its list empty. Adding or removing a player
// never waits for other players' decoding, and no lock is held while a removal
// waits for the step of its own: a step (a draw or decode callback) may play,
// open or close other players meanwhile.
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
    // Appends the player; the first one of an idle thread starts it. Never waits
    // for a pass or a step.
    void add(H264VideoPlayer *player);
    // Takes the player off the list (false when it is not listed), then returns
    // once no pass uses it: it waits for that player's own step at most, and
    // ends a pass's wait on its events. Called on the pool thread itself it does
    // not wait. The thread of the last player ends by itself at its next pass.
    bool remove(H264VideoPlayer *player);
    // The two halves of remove: detach holds only the list lock; settle waits as
    // above with no lock of the caller's held.
    bool detach(H264VideoPlayer *player, uint64_t *removedAt);
    void settle(H264VideoPlayer *player, uint64_t removedAt);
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
    // Joins a thread that ended by itself with an empty list and closes the list event.
    void reapEndedThread();

    std::mutex m_lifeLock; // joining and starting the thread (never held while a pass runs a step)
    std::mutex m_mutex;    // the player list and what the pass uses of it (never held while decoding)
    std::condition_variable m_idle;
    std::vector<H264VideoPlayer *> m_players;
    uint64_t m_generation = 0;            // raised by every add and remove
    H264VideoPlayer *m_stepping = nullptr; // the player whose step runs
    bool m_waiting = false;               // the pass waits on its players' events
    uint64_t m_waitGeneration = 0;        // the list generation that wait was begun in
    bool m_serving = false;               // a thread runs passes and has not decided to end
    // Ends that wait when the list changes; made with the first player and closed after
    // the last one's thread ended, so an idle pool holds no descriptor.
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
