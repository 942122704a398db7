// The engine's life cycle, the accepting of pushed frames and its settings.
#include "media/H264VideoPlayer.h"

#include "base/DebugPrint.h"
#include "media/DecoderThreadManager.h"
#include "media/Fisheye.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// Starts at 1 because a player number of 0 means "not numbered yet" in play().
std::atomic<int32_t> s_playerCounter{1};

// One clock for arrival times, lag and the stream clock, in microseconds. Mixing in another clock
// would break the differences taken between them.
int64_t nowUs()
{
    return mediaClock().now();
}

} // namespace

// Copies the description of a frame but neither its bytes nor its second time stamp, which
// pushVideoFrame() sets to the arrival time. A field left out here is lost on the way into the
// queue.
void copyFrameFields(const AVData &from, AVData *to)
{
    to->setAuxText(from.getAuxText());
    to->setPackType(from.getPackType());
    to->setMediaType(from.getMediaType());
    to->setEncoderType(from.getEncoderType());
    to->setAuxValue1(from.getAuxValue1());
    to->setSequenceId(from.getSequenceId());
    to->setFrameType(from.getFrameType());
    to->setTimeStamp(from.getTimeStamp());
    to->setBitRate(from.getBitRate());
    to->setAuxValue2(from.getAuxValue2());
    to->setWidth(from.getWidth());
    to->setHeight(from.getHeight());
    to->setAuxValue3(from.getAuxValue3());
    to->setFrameRate(from.getFrameRate());
    to->setDiscontinuity(from.getDiscontinuity());
    to->setAuxValue4(from.getAuxValue4());
    to->setAuxValue5(from.getAuxValue5());
    to->setAuxValue6(from.getAuxValue6());
}

#define PLAYER_DIAG(level, ...) debugPrint(level, __FILE__, __VA_ARGS__)

H264VideoPlayer::H264VideoPlayer()
{
    m_queue.setSize(kDefaultQueueSize);
}

// The scaler is freed here as well because close() leaves it alone when a snapshot was running,
// and does nothing on a player that is not open.
H264VideoPlayer::~H264VideoPlayer()
{
    if (m_fisheyeEnabled)
        uninitFisheye();
    close();
    m_queue.clear();
    sws_freeContext(m_snapshotScaler); // no snapshot runs any more: its handle is gone
}

// Opening again is a no-op. The picture effects go back to neutral, so levels set before this call
// are lost, while rate, live flag and delay stay.
int H264VideoPlayer::open()
{
    if (m_opened)
        return 0;
    {
        std::lock_guard<std::mutex> g(m_pictureLock);
        delete m_decodedFrame;
        m_decodedFrame = nullptr;
        m_hasPicture = false;
    }
    m_opened = true;
    m_paused = false;
    m_queue.clear();
    resetVideoEffect();
    return 0;
}

// stop() comes first so that the player is taken off its decoder thread before the decoder is
// deleted. The decoder and the last frame go under m_pictureLock, which the query methods also
// take.
void H264VideoPlayer::close()
{
    if (!m_opened)
        return;
    stop();
    {
        std::lock_guard<std::mutex> g(m_pictureLock);
        if (m_decoder) {
            m_decoder->close();
            delete m_decoder;
            m_decoder = nullptr;
        }
        m_hasPicture = false;
        delete m_decodedFrame;
        m_decodedFrame = nullptr;
        // Swapping with an empty vector gives the memory back, where clear() would keep the
        // capacity.
        for (auto &plane : m_adjusted)
            std::vector<uint8_t>().swap(plane);
        std::fill(std::begin(m_adjustedSize), std::end(m_adjustedSize), 0);
        // A snapshot under way keeps its converter (and makes it anew at its next call).
        if (m_snapshotLock.try_lock()) {
            std::lock_guard<std::mutex> s(m_snapshotLock, std::adopt_lock);
            sws_freeContext(m_snapshotScaler);
            m_snapshotScaler = nullptr;
            std::vector<uint8_t>().swap(m_snapshotRgb);
            std::vector<uint8_t>().swap(m_snapshotYuv);
        } else
            m_snapshotRebuild = true;
        m_pictureWidth = m_pictureHeight = 0;
    }
    m_videoRender.close();
    m_renderOpen = false;
    m_renderWidth = m_renderHeight = 0;
    m_renderCodec = -1;
    m_videoRender.renderer().clearDrawCallback();
    {
        std::lock_guard<std::mutex> g(m_callbackLock);
        m_callback = nullptr;
        m_callbackUser = m_callbackExtra = 0;
    }
    m_lastDecodedTimeStamp = -1;
    m_opened = false;
}

// The number is given once and kept through stop and close, so diagnostics of one player stay
// together. On a player that is not open, nothing else happens and the result is still 0.
int H264VideoPlayer::play()
{
    if (m_playerNumber == 0)
        m_playerNumber = s_playerCounter.fetch_add(1);
    if (!m_opened)
        return 0;
    if (m_paused) {
        m_paused = false;
        m_videoRender.renderer().setRunning(true);
        m_clock.changePause(false, nowUs());
    }
    DecoderThreadManager::instance()->registerDecoder(this);
    return 0;
}

// The clock is told the moment of the pause and, in play(), of the resumption. While paused
// liveCatchUp() is false, so frames gather up to the queue's limit instead of being trimmed.
int H264VideoPlayer::pause()
{
    if (m_opened && !m_paused) {
        m_paused = true;
        m_videoRender.renderer().setRunning(false);
        m_clock.changePause(true, nowUs());
    }
    return 0;
}

// Leaves the player open, so play() can follow, but the decode and draw callbacks are dropped and
// have to be set again. The decoder thread is released before the queue and clock it works with
// are emptied.
int H264VideoPlayer::stop()
{
    if (!m_opened)
        return 0;
    if (!DecoderThreadManager::instance()->releseDecoder(this))
        PLAYER_DIAG(3, "player %.2d: releseDecoder found no thread\n", m_playerNumber);
    m_paused = false;
    clearVideoQueue();
    if (m_live && m_liveDrawn > 0) {
        // What an operator asks of a live view that was slow: how late it drew, what it left out.
        char line[200];
        snprintf(line, sizeof line,
                 "player %.2d: live view stopped: %lld frames drawn, %lld dropped, longest from arrival to drawing %lld ms\n",
                 m_playerNumber, static_cast<long long>(m_liveDrawn.load()), static_cast<long long>(m_dropped.load()),
                 static_cast<long long>(m_worstLiveLagUs.load() / 1000));
        writeDiagnostic(line);
    }
    m_liveDrawn = 0;
    m_worstLiveLagUs = 0;
    m_videoRender.renderer().clearDrawCallback();
    {
        std::lock_guard<std::mutex> g(m_callbackLock);
        m_callback = nullptr;
        m_callbackUser = m_callbackExtra = 0;
    }
    m_lastDecodedTimeStamp = -1;
    {
        std::lock_guard<std::mutex> g(m_pushLock);
        // With no sequence remembered, the first frame after a restart is not taken for a gap.
        m_lastInputSequence = 0;
        m_haveSequence = false;
        m_dropping = false;
    }
    m_clock.reset();
    refreshWindow();
    return 0;
}

// After this P frames are refused until another frame is accepted, since their references went
// with the queue. It must not take m_pushLock itself: setUseReverseTimestampForVideo() calls it
// with that lock held.
void H264VideoPlayer::clearQueueState()
{
    m_queue.clear();
    m_discard = true;
    m_fixedCount = 0;
    m_fixedInterval = 20;
}

void H264VideoPlayer::clearVideoQueue()
{
    clearQueueState();
}

// Checks whether the frame can be used, makes room, copies it, adjusts its time stamp and the
// clock, then queues it. A frame dropped on purpose returns 0, as a queued one does; kQueueFull
// tells the caller it was not taken. Private frames skip the dropping rules and the clock but
// count towards the limit.
int H264VideoPlayer::pushVideoFrame(const AVData *frame)
{
    if (!m_opened || !frame)
        return 0;
    const bool isPrivate = frame->getMediaType() == 4 || frame->getEncoderType() == 204;
    std::lock_guard<std::mutex> g(m_pushLock);
    if (isPrivate && !m_privateData)
        return 0;
    // Type 2 is a P frame. While m_discard is set it has no picture to build on, and counting it
    // keeps the drop total right.
    if (!isPrivate && m_discard && frame->getFrameType() == 2) {
        PLAYER_DIAG(4, "player %.2d: pushVideoFrame discard p frame ...\n", m_playerNumber);
        if (m_dropping && liveCatchUp()) // the rest of a group already dropped
            noteDropped(1);
        return 0;
    }
    // The order of the tests matters: the backlog is trimmed only for a live view at normal speed,
    // and the frame is refused only if the trimming emptied the queue.
    if (!isPrivate && liveCatchUp() && trimLiveBacklog() > 0 && m_queue.empty() && frame->getFrameType() != 1) {
        // Its group went: the frame has nothing to stand on until the next key frame.
        m_discard = true;
        noteDropped(1);
        return 0;
    }
    // Carries out what setMaxDelayTime() put off until a frame rate is known. At 25 frames a
    // second and 1000 ms the queue gets 25 places; at 40 ms the result of 1 is raised to 2. An
    // unset rate counts as 25.
    if (!isPrivate && m_sizeQueueByRate) {
        m_sizeQueueByRate = false;
        const int rate = frame->getFrameRate() == 0 ? 25 : frame->getFrameRate();
        const int32_t n = std::max(2, rate * m_maxDelay / 1000);
        if (n != m_queue.size()) {
            if (n < m_queue.size())
                m_queue.clear();
            m_queue.setSize(n);
        }
    }
    const int count = m_queue.count();
    if (count >= m_queue.limit()) {
        // Once one frame is lost, the P frames after it are refused too. Without auto-clear
        // nothing is marked, and the caller can push the same frame again.
        if (m_autoClear)
            m_discard = true;
        if (!isPrivate && liveCatchUp())
            noteDropped(1);
        if (m_live)
            PLAYER_DIAG(3, "player %.2d: decoder input queue full !\n", m_playerNumber);
        return kQueueFull;
    }
    // During fast play the queue is larger than before. A key frame is refused once the old size
    // is reached and another key frame waits, but P frames still pass, so a group already begun
    // can be completed.
    if (!isPrivate && m_savedQueueSize != -1 && frame->getFrameType() == 1 && count >= m_savedQueueSize &&
        m_queue.hasKeyFrame())
        return kQueueFull;

    auto *copy = new (std::nothrow) AVData;
    if (!copy)
        return kNoMemory;
    copyFrameFields(*frame, copy);
    // The 32 extra bytes leave room for a zeroed tail after the data. A failed allocation is
    // reported as a full queue.
    if (!copy->allocData(frame->getDataLength() + 32) ||
        (frame->getDataLength() > 0 && frame->getData() && !copy->setData(frame->getData(), frame->getDataLength()))) {
        if (m_autoClear)
            m_discard = true;
        delete copy;
        return kQueueFull;
    }
    // The decoder parses the copy where it lies: everything after the bytes is zero (the
    // record's own padding follows).
    std::memset(copy->getData() + copy->getDataLength(), 0, size_t(copy->getBufferSize() - copy->getDataLength()));
    copy->setTimeStamp2(nowUs()); // its arrival, for the live bounds
    if (!isPrivate && frame->getFrameType() == 1 && liveCatchUp())
        noteKeyFrameTaken();
    if (!isPrivate) {
        m_discard = false;
        const int64_t ts = frame->getTimeStamp();
        // Mirrors the stamp around the clock's reference, so a stream running backwards reads as
        // running forwards. With a reference of 5000000, a stamp of 4960000 becomes 5040000. The
        // first frame has no reference and keeps its stamp.
        if (m_useTimestamps && !m_zeroBuffer && m_reverseTimestamps && m_clock.hasReference())
            copy->setTimeStamp(2 * m_clock.referenceStream() - ts);
        const int codec = frame->getEncoderType();
        // After sequence 41, a 43 marks the frame as following a gap. Only accepted frames are
        // remembered, so frames refused above also show up as a gap.
        if ((codec == 0 || codec == 1 || codec == 7) && m_rate == 1.0f && m_haveSequence &&
            frame->getSequenceId() - m_lastInputSequence != 1)
            copy->setDiscontinuity(true);
        m_lastInputSequence = frame->getSequenceId();
        m_haveSequence = true;
        if (!m_reverseTimestamps) {
            const int64_t now = nowUs();
            if (frame->getFrameType() == 1) {
                // Measures the rate from one key frame to the next. With 24 frames between them
                // and stamps 1000000 apart, 25 * 10000000 / 1000000 / 10 gives 25. Requiring a
                // later stamp also rules out a division by zero.
                if (m_haveKey && m_framesSinceKey > 0 && ts > m_keyStreamTime && now > m_keySystemTime)
                    m_measuredFps = int32_t((int64_t(m_framesSinceKey) + 1) * 10000000 / (ts - m_keyStreamTime) / 10);
                m_haveKey = true;
                m_keyStreamTime = ts;
                m_keySystemTime = now;
                m_framesSinceKey = 0;
            } else {
                ++m_framesSinceKey;
            }
        }
        if (m_useTimestamps && !m_zeroBuffer) {
            const int64_t stamp = copy->getTimeStamp();
            if (m_clock.hasReference()) {
                const int64_t step = stamp - m_clock.lastStream();
                // A live stamp that goes back, or jumps ahead by more than 3.5 seconds, starts a
                // new timeline. The frames still queued belong to the old one, so their count and
                // an even spacing are noted: a delay of 600000 over 12 frames gives 50 ms. A
                // result of 20 or less leaves the interval alone.
                if ((step < 0 || step > 3500000) && m_live) {
                    m_clock.reset();
                    const int queued = m_queue.count();
                    m_fixedCount = queued;
                    if (queued > 0) {
                        const int64_t interval = m_clock.ptsDelay() / 1000 / queued;
                        if (interval > 20)
                            m_fixedInterval = int32_t(interval);
                    }
                }
            }
            const bool late = m_clock.update(stamp, nowUs(), !m_live);
            const bool decreasing = m_clock.isDecreasing();
            // The mirror is read again only when the clock's direction flips, not on each frame.
            if (decreasing != m_clockDecreasing) {
                m_clockDecreasing = decreasing;
                m_ptsDelayMirror = m_clock.ptsDelay();
            }
            const int64_t maxDelay = int64_t(m_maxDelay) * 1000;
            // Lets a live view's delay grow to the measured jitter, within the maximum and in
            // steps above 10 ms. With a mirror of 200000 and a limit of 500000, a jitter of 205000
            // changes nothing, 230000 is taken, and 900000 is cut to 500000.
            if (late && m_live && m_ptsDelayMirror < maxDelay) {
                const int64_t jitter = std::min(m_clock.jitter(), maxDelay);
                if (jitter > m_ptsDelayMirror + 10000) {
                    m_ptsDelayMirror = jitter;
                    m_clock.setJitter(jitter, m_clockSampleCount);
                }
            }
        }
    }
    // The queue takes over the copy, which must not be touched from here on. The signal comes
    // after the append, so a woken thread finds the frame.
    m_queue.append(copy);
    m_wake.signal();
    return 0;
}

// Frames may be thrown away to catch up only when all four hold. Recorded, paused, slowed or
// speeded playback keeps its backlog.
bool H264VideoPlayer::liveCatchUp() const
{
    return m_live && m_rate == 1.0f && m_autoClear && !m_paused;
}

// Drops whole groups from the head while the oldest frame has waited longer than the allowed delay
// plus kLiveLagUs, or the queue holds too many bytes. Whole groups go because a P frame is useless
// without those before it. An empty queue ends the loop.
int H264VideoPlayer::trimLiveBacklog()
{
    const int64_t lagBound = int64_t(m_maxDelay) * 1000 + kLiveLagUs;
    const int64_t now = nowUs();
    int dropped = 0;
    int64_t arrival = 0;
    while (m_queue.headArrival(&arrival) && (now - arrival > lagBound || m_queue.bytes() > kLiveQueueBytes))
        dropped += m_queue.dropHeadGroup();
    if (dropped > 0) {
        PLAYER_DIAG(3, "player %.2d: live backlog, dropped %d frames from the head\n", m_playerNumber, dropped);
        noteDropped(dropped);
    }
    return dropped;
}

// Counts each drop, but writes the line and calls the listener only for the first of an episode:
// exchange() returns true for the later ones. It runs under pushVideoFrame()'s m_pushLock and
// calls the listener under m_listenerLock, so a listener must not call a method that takes either.
void H264VideoPlayer::noteDropped(int frames)
{
    const int64_t total = m_dropped += frames;
    m_lastDropUs = nowUs();
    if (m_dropping.exchange(true))
        return;
    char line[160];
    snprintf(line, sizeof line,
             "player %.2d: live view cannot keep up: dropping whole groups of pictures (%lld frames dropped)\n",
             m_playerNumber, static_cast<long long>(total));
    writeDiagnostic(line);
    std::lock_guard<std::mutex> g(m_listenerLock);
    if (m_dropListener)
        m_dropListener(true, total);
}

void H264VideoPlayer::noteKeyFrameTaken()
{
    // Nothing dropped for kKeepsUpUs: the view keeps up again (told at a key frame, so a view
    // that drops now and then is not told twice a second).
    if (!m_dropping || nowUs() - m_lastDropUs < kKeepsUpUs || !m_dropping.exchange(false))
        return;
    const int64_t total = m_dropped;
    char line[160];
    snprintf(line, sizeof line, "player %.2d: live view keeps up again (%lld frames dropped)\n", m_playerNumber,
             static_cast<long long>(total));
    writeDiagnostic(line);
    std::lock_guard<std::mutex> g(m_listenerLock);
    if (m_dropListener)
        m_dropListener(false, total);
}

// Taking the lock waits for a listener call in progress, so the old listener is not running once
// this returns. An empty listener turns the notices off.
void H264VideoPlayer::setDropListener(DropListener listener)
{
    std::lock_guard<std::mutex> g(m_listenerLock);
    m_dropListener = std::move(listener);
}

// Going live throws away what was queued for ordinary playback. Leaving live keeps the queue and
// turns auto-clear off with it.
void H264VideoPlayer::setLivePlayFlag(bool flag)
{
    std::lock_guard<std::mutex> g(m_pushLock);
    if (flag && !m_live) {
        m_queue.clear();
        m_queue.setSize(kDefaultQueueSize);
    }
    m_live = flag;
    m_autoClear = flag;
}

// Sets how far playback may lag, capped at 5000 ms. Without the live flag only a request is left
// for the next pushed frame; a live view is adjusted at once. Zero turns off the buffering by time
// stamps.
void H264VideoPlayer::setMaxDelayTime(int32_t ms)
{
    std::lock_guard<std::mutex> g(m_pushLock);
    if (ms == m_maxDelay)
        return;
    ms = std::min(ms, 5000);
    m_maxDelay = ms;
    if (!m_live) {
        m_sizeQueueByRate = true;
        PLAYER_DIAG(3, "player %.2d: setMaxDelayTime %d ms, need init queue max size by fps.\n", m_playerNumber, ms);
        m_zeroBuffer = ms == 0;
        return;
    }
    if (ms > 0) {
        // A delay above the new limit is cut now. A larger limit does not raise it; the jitter
        // check in pushVideoFrame() does that when needed.
        if (m_ptsDelayMirror > int64_t(ms) * 1000) {
            m_clock.setPtsDelay(int64_t(ms) * 1000);
            m_ptsDelayMirror = int64_t(ms) * 1000;
        }
        // Makes room for nine times the delay at 30 frames a second. For 1000 ms a queue of 100
        // counts as 3000, below 9000, and grows to 270.
        if (m_queue.size() / 30 * 1000 < ms * 9)
            m_queue.setSize(ms * 270 / 1000);
        // Whole seconds count: 500 ms gives 10 samples and 2500 ms gives 30.
        const int32_t samples = ms / 1000 * 10 + 10;
        if (samples != m_clockSampleCount) {
            m_clockSampleCount = samples;
            m_clock.setJitter(m_clock.ptsDelay(), samples);
        }
        m_zeroBuffer = false;
    } else {
        m_zeroBuffer = true;
    }
}

// Shrinking empties the queue and keeps at least 2 places; growing leaves the queued frames alone.
void H264VideoPlayer::setInputQueueMaxSize(int32_t size)
{
    std::lock_guard<std::mutex> g(m_pushLock);
    if (size < m_queue.size()) {
        m_queue.clear();
        m_queue.setSize(std::max(size, 2));
    } else {
        m_queue.setSize(size);
    }
}

// Fast play may enlarge the queue, and returning to exactly 1.0 restores the old size. The size is
// saved once, so going from 2 to 4 does not overwrite it with the enlarged one.
void H264VideoPlayer::setRate(float speed)
{
    std::lock_guard<std::mutex> g(m_pushLock);
    if (speed == m_rate)
        return;
    if (speed > 1.0f && m_savedQueueSize == -1) {
        m_savedQueueSize = m_queue.size();
        if (m_savedQueueSize < kDefaultQueueSize)
            m_queue.setSize(kDefaultQueueSize);
    } else if (speed == 1.0f && m_savedQueueSize != -1) {
        m_queue.setSize(m_savedQueueSize);
        m_savedQueueSize = -1;
    }
    m_rate = speed;
    // The clock takes the time for 1000 units of stream: 500 at double speed, 2000 at half. Zero
    // and negative speeds are not passed on.
    if (speed > 0)
        m_clock.changeRate(int(1000 / speed));
}

// Queued stamps and the clock's reference belong to the old direction, so both are thrown away and
// decoding waits for a fresh start.
void H264VideoPlayer::setUseReverseTimestampForVideo(bool flag)
{
    std::lock_guard<std::mutex> g(m_pushLock);
    if (flag == m_reverseTimestamps)
        return;
    m_reverseTimestamps = flag;
    clearQueueState();
    m_clock.reset();
}

// Maps 0 to 100 onto 0 to 200, so 75 is stored as 150. A value out of range gives the neutral 100,
// the same as 50 does.
void H264VideoPlayer::setLevel(std::atomic<int32_t> &level, int32_t value)
{
    level = value < 0 || value > 100 ? 100 : value * 2;
}

void H264VideoPlayer::setVideoBrightness(int32_t level) { setLevel(m_brightness, level); }
void H264VideoPlayer::setVideoContrast(int32_t level) { setLevel(m_contrast, level); }
void H264VideoPlayer::setVideoHue(int32_t level) { setLevel(m_hue, level); }
void H264VideoPlayer::setVideoSaturation(int32_t level) { setLevel(m_saturation, level); }

void H264VideoPlayer::resetVideoEffect()
{
    m_brightness = m_contrast = m_hue = m_saturation = 100;
}

// Turns the stored 0 to 200 levels into factors, with 100 meaning no change.
PictureAdjustParams H264VideoPlayer::adjustParams() const
{
    PictureAdjustParams p;
    p.brightness = m_brightness / 100.0;
    p.contrast = m_contrast / 100.0;
    const int32_t s = m_saturation;
    // The upper half rises faster: 50 gives 0.5, 150 gives 2 and 200 gives 3. Both halves meet at
    // 1.
    p.saturation = s <= 100 ? s / 100.0 : (s - 100) / 50.0 + 1;
    const int32_t h = m_hue;
    // Hue is an angle that wraps at the neutral point: 0 gives 180, 50 gives 270, 100 gives 0 and
    // 200 gives 180.
    p.hue = h < 100 ? int32_t(h * 1.8 + 180) : int32_t((h - 100) * 1.8);
    p.gamma = 1.0;
    p.mode = 0;
    return p;
}

// stop() and close() clear this callback, so it has to be set again afterwards.
void H264VideoPlayer::setDrawFuncForRender(int32_t handle, RenderDrawCallback callback, uintptr_t userWord,
                                           uint8_t flag)
{
    m_videoRender.renderer().setDrawCallback(handle, callback, userWord, flag);
}

// The three values change under one lock, so a reader holding it cannot pair a new callback with
// old user words.
void H264VideoPlayer::setDecodeCallBack(uintptr_t userWord, DecodeCallBack callback, uintptr_t extra)
{
    std::lock_guard<std::mutex> g(m_callbackLock);
    m_callbackUser = userWord;
    m_callback = callback;
    m_callbackExtra = extra;
}

// Stored as edges, not as a size. The changed flag is raised only for a real difference, so
// repeating the same rectangle costs nothing.
void H264VideoPlayer::setDisplayRect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    std::lock_guard<std::mutex> g(m_geometryLock);
    const int32_t next[4] = {x, y, x + width, y + height};
    if (!std::equal(next, next + 4, m_display)) {
        std::copy(next, next + 4, m_display);
        m_displayChanged = true;
    }
}

void H264VideoPlayer::getDrawRect(int32_t *left, int32_t *top, int32_t *width, int32_t *height) const
{
    std::lock_guard<std::mutex> g(m_geometryLock);
    *left = m_drawRect[0];
    *top = m_drawRect[1];
    *width = m_drawRect[2] - m_drawRect[0];
    *height = m_drawRect[3] - m_drawRect[1];
}

// The lock keeps close() from deleting the decoder during the reads. Without a decoder both sizes
// are 0.
void H264VideoPlayer::getPictureSize(int32_t *width, int32_t *height)
{
    std::lock_guard<std::mutex> g(m_pictureLock);
    *width = m_decoder ? m_decoder->getWidth() : 0;
    *height = m_decoder ? m_decoder->getHeight() : 0;
}

bool H264VideoPlayer::hasDecodedFrame()
{
    std::lock_guard<std::mutex> g(m_pictureLock);
    return m_decodedFrame != nullptr;
}

// False also while there is no decoder, so it does not by itself mean software decoding.
bool H264VideoPlayer::decoderIsHardware()
{
    std::lock_guard<std::mutex> g(m_pictureLock);
    return m_decoder && m_decoder->isHardwareDecode();
}


