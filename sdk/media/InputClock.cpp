// The input clock of one player. A mutex guards it: the pushing thread updates
// it while the pool thread converts with it.
#include "media/InputClock.h"

#include <algorithm>

using Guard = std::lock_guard<std::mutex>;

InputClock::InputClock() = default;

// The rate is in thousandths and stretches time: at 2000, a stamp 1 s after the reference falls 2
// s after it in system time. The helpers take no lock, since their callers already hold the
// non-recursive m_lock.
int64_t InputClock::streamToSystem(int64_t t) const
{
    return (t - m_refStream) * m_rate / 1000 + m_refSystem;
}

int64_t InputClock::systemToStream(int64_t s) const
{
    return (s - m_refSystem) * 1000 / m_rate + m_refStream;
}

// A running mean whose two weights add up to the divider. With divider 10, samples 100 and 205
// give 100, then (1 * 100 + 9 * 205) / 10 = 194 with residue 5. From the tenth sample on the old
// mean weighs 9 and the new sample 1. The residue carries the division's remainder into the next
// step.
void InputClock::addDriftSample(int64_t sample)
{
    const int64_t f0 = std::min<int64_t>(m_driftDivider - 1, m_driftCount);
    const int64_t f1 = m_driftDivider - f0;
    const int64_t tmp = f0 * m_driftValue + f1 * sample + m_driftResidue;
    m_driftValue = tmp / m_driftDivider;
    m_driftResidue = tmp % m_driftDivider;
    ++m_driftCount;
}

bool InputClock::update(int64_t t, int64_t s, bool canPace)
{
    Guard g(m_lock);
    if (!m_hasReference) {
        m_nextDriftUpdate = 0;
        m_driftValue = m_driftResidue = 0;
        m_driftCount = 0;
        m_refStream = t;
        m_refSystem = s;
        m_hasReference = true;
    }
    // Drift is sampled at most once per 200 ms, and only for input that cannot be paced.
    if (!canPace && s > m_nextDriftUpdate && !m_notLive) {
        const int64_t before = m_driftValue;
        addDriftSample(systemToStream(s) - t);
        m_nextDriftUpdate = s + 200000;
        // Stamps running over a second ahead of the system clock mean the source is not delivering
        // in real time. After a first sample of 0, one of -2000000 makes the mean -1800000 and
        // ends drift correction until reset().
        if (before == 0 && m_driftValue < -1000000) {
            m_notLive = true;
            m_driftValue = m_driftResidue = 0;
            m_driftCount = 0;
        }
    }
    m_lastStream = t;
    m_lastSystem = s;

    const int64_t expected = streamToSystem(t + m_driftValue);
    const int64_t late = s - expected - m_ptsDelay;
    if (late > 0) {
        m_late[m_lateIndex] = late;
        m_lateIndex = (m_lateIndex + 1) % kLateCount;
    }
    if (canPace)
        return late > 0;
    // Shrinks the delay by 10 ms per call. The last step may pass the target, and the next call
    // then sets it exactly: 50000 with target 25000 goes 40000, 30000, 20000, 25000.
    if (m_decreasing) {
        if (m_ptsDelay <= m_decreaseTarget) {
            m_ptsDelay = m_decreaseTarget;
            m_decreasing = false;
        } else {
            m_ptsDelay -= 10000;
        }
    }
    if (s > m_cycleEnd) {
        // Halving needs a full cycle without a late frame and enough margin. With delay 200000 and
        // smallest earliness 150000 the target is 100000, which still leaves the tightest frame
        // 50000 early.
        if (m_cycleEnd != 0 && !m_lateSeen && !m_decreasing) {
            m_decreaseTarget = m_ptsDelay / 2;
            if (m_minEarliness > m_decreaseTarget && m_ptsDelay * 4 > m_minEarliness)
                m_decreasing = true;
        }
        m_cycleEnd = s + 60000000;
        m_lateSeen = false;
        m_minEarliness = 0;
        return late > 0;
    }
    if (!m_lateSeen) {
        // A frame exactly on time (late 0) takes the else branch, which also stops a running
        // decrease.
        if (late < 0) {
            if (m_minEarliness <= 0 || -late < m_minEarliness)
                m_minEarliness = -late;
        } else {
            m_lateSeen = true;
            m_decreasing = false;
        }
    }
    return late > 0;
}

int InputClock::convert(int64_t *t)
{
    Guard g(m_lock);
    if (!m_hasReference) {
        *t = 0;
        return -1;
    }
    if (*t <= 0)
        return 0;
    // The maximum is kept without the pts delay; only the returned stamp includes it.
    const int64_t converted = streamToSystem(*t + m_driftValue);
    m_maxConverted = std::max(m_maxConverted, converted);
    *t = converted + m_ptsDelay;
    return 0;
}

int64_t InputClock::jitter() const
{
    Guard g(m_lock);
    int64_t sum = 0, lo = m_late[0], hi = m_late[0];
    for (int64_t v : m_late) {
        sum += v;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Sum minus lowest and highest leaves the median: 5000, 20000 and 8000 give 8000, so one
    // outlier has no effect.
    return m_ptsDelay + (sum - lo - hi);
}

void InputClock::setJitter(int64_t ptsDelay, int sampleCount)
{
    Guard g(m_lock);
    const int64_t delta = ptsDelay - m_ptsDelay;
    // Late values were measured against the old delay. Raising it by 30000 turns 50000 into 20000
    // and drops 10000; the rest is stored again oldest first.
    int64_t kept[kLateCount];
    for (int i = 0; i < kLateCount; ++i)
        kept[i] = std::max<int64_t>(m_late[(m_lateIndex + i) % kLateCount] - delta, 0);
    std::fill(std::begin(m_late), std::end(m_late), 0);
    m_lateIndex = 0;
    for (int64_t v : kept) {
        if (v <= 0)
            continue;
        m_late[m_lateIndex] = v;
        m_lateIndex = (m_lateIndex + 1) % kLateCount;
    }
    if (ptsDelay > m_ptsDelay)
        m_ptsDelay = ptsDelay;
    if (sampleCount < 10)
        sampleCount = 10;
    if (sampleCount != m_driftDivider) {
        const int64_t tmp = m_driftValue * m_driftDivider + m_driftResidue;
        m_driftValue = tmp / sampleCount;
        m_driftResidue = tmp % sampleCount;
        m_driftDivider = sampleCount;
    }
}

void InputClock::changeRate(int rate)
{
    Guard g(m_lock);
    if (rate < 32 || rate > 32000)
        return;
    if (m_hasReference) {
        const int64_t l = m_lastPlaybackSystem != 0 ? m_lastPlaybackSystem : m_lastSystem;
        // Moves the reference so that the stream position at l stays put. If l is 10 s past it,
        // going from 1000 to 2000 places the reference 20 s before l.
        m_refSystem = l - (l - m_refSystem) * rate / m_rate;
    }
    m_rate = rate;
}

void InputClock::changePause(bool paused, int64_t date)
{
    Guard g(m_lock);
    // A repeated pause call also shifts by the time since the last date, so the total stays right.
    if (m_paused && m_hasReference && date - m_pauseDate > 0) {
        const int64_t duration = date - m_pauseDate;
        m_refSystem += duration;
        m_lastSystem += duration;
        if (m_lastPlaybackSystem != 0)
            m_lastPlaybackSystem += duration;
    }
    m_pauseDate = date;
    m_paused = paused;
}

void InputClock::reset()
{
    Guard g(m_lock);
    // Delay, rate and late values survive; the next update() pins a new reference and restarts the
    // drift mean.
    m_hasReference = false;
    m_refStream = m_refSystem = 0;
    m_notLive = false;
    m_cycleEnd = m_minEarliness = m_decreaseTarget = 0;
    m_lateSeen = m_decreasing = false;
}

void InputClock::setLastPlayback(int64_t t, int64_t s)
{
    Guard g(m_lock);
    m_lastPlaybackStream = t;
    m_lastPlaybackSystem = s;
}

void InputClock::shiftReference(int64_t delta)
{
    Guard g(m_lock);
    m_refSystem += delta;
}

void InputClock::setPtsDelay(int64_t ptsDelay)
{
    Guard g(m_lock);
    m_ptsDelay = ptsDelay;
}

bool InputClock::hasReference() const { Guard g(m_lock); return m_hasReference; }
int64_t InputClock::referenceStream() const { Guard g(m_lock); return m_refStream; }
int64_t InputClock::referenceSystem() const { Guard g(m_lock); return m_refSystem; }
int64_t InputClock::lastStream() const { Guard g(m_lock); return m_lastStream; }
int64_t InputClock::lastSystem() const { Guard g(m_lock); return m_lastSystem; }
int64_t InputClock::ptsDelay() const { Guard g(m_lock); return m_ptsDelay; }
int InputClock::rate() const { Guard g(m_lock); return m_rate; }
bool InputClock::isDecreasing() const { Guard g(m_lock); return m_decreasing; }
bool InputClock::notLive() const { Guard g(m_lock); return m_notLive; }
int64_t InputClock::driftValue() const { Guard g(m_lock); return m_driftValue; }
int64_t InputClock::driftResidue() const { Guard g(m_lock); return m_driftResidue; }
int InputClock::driftDivider() const { Guard g(m_lock); return m_driftDivider; }
int64_t InputClock::maxConverted() const { Guard g(m_lock); return m_maxConverted; }

void InputClock::lateValues(int64_t out[kLateCount]) const
{
    Guard g(m_lock);
    std::copy(std::begin(m_late), std::end(m_late), out);
}
