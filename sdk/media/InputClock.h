// The player's input clock: turns stream time stamps into system times, measures
// the drift between stream and system, keeps the last three late values and
// adapts the pts delay over 60-second cycles. All times are microseconds.
#ifndef MORVANE_MEDIA_INPUTCLOCK_H
#define MORVANE_MEDIA_INPUTCLOCK_H

#include <cstdint>
#include <mutex>

class InputClock
{
public:
    static constexpr int kLateCount = 3;

    InputClock();

    // Returns the late flag (the frame came later than its due time).
    bool update(int64_t streamTime, int64_t systemTime, bool canPace);
    // Stream time to system time (with drift and pts delay); -1 without reference.
    int convert(int64_t *timeStamp);
    int64_t jitter() const;
    void setJitter(int64_t ptsDelay, int sampleCount);
    void changeRate(int rate);
    void changePause(bool paused, int64_t date);
    void reset();
    void setLastPlayback(int64_t streamTime, int64_t systemTime);
    // Moves the reference system time by delta (a late frame made due now).
    void shiftReference(int64_t delta);
    // Sets the pts delay as it is (the engine's out-of-range road).
    void setPtsDelay(int64_t ptsDelay);

    bool hasReference() const;
    int64_t referenceStream() const;
    int64_t referenceSystem() const;
    int64_t lastStream() const;
    int64_t lastSystem() const;
    int64_t ptsDelay() const;
    int rate() const;
    bool isDecreasing() const;
    bool notLive() const;
    int64_t driftValue() const;
    int64_t driftResidue() const;
    int driftDivider() const;
    int64_t maxConverted() const;
    void lateValues(int64_t out[kLateCount]) const;

private:
    int64_t streamToSystem(int64_t t) const;
    int64_t systemToStream(int64_t s) const;
    void addDriftSample(int64_t sample);

    mutable std::mutex m_lock;
    int64_t m_lastStream = 0, m_lastSystem = 0;
    int64_t m_lastPlaybackStream = 0, m_lastPlaybackSystem = 0;
    int64_t m_maxConverted = 0;
    int64_t m_nextDriftUpdate = 0;
    int64_t m_driftValue = 0, m_driftResidue = 0;
    int32_t m_driftCount = 0, m_driftDivider = 10;
    int64_t m_late[kLateCount] = {};
    int m_lateIndex = 0;
    int64_t m_refStream = 0, m_refSystem = 0;
    bool m_hasReference = false;
    bool m_paused = false;
    int64_t m_pauseDate = 0;
    int32_t m_rate = 1000;
    int64_t m_ptsDelay = 0;
    bool m_notLive = false;
    int64_t m_cycleEnd = 0, m_minEarliness = 0, m_decreaseTarget = 0;
    bool m_lateSeen = false, m_decreasing = false;
};

#endif
