// The engine's pool steps: scheduling by time stamp, taking and decoding a
// frame (decoder choice and re-creation), picture adjustment and the decode
// callback.
#include "media/H264VideoPlayer.h"

#include "base/DebugPrint.h"
#include "media/DecoderSupport.h"
#include "media/H264Decoder.h"
#include "media/HisiDecoder.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>

#define PLAYER_DIAG(level, ...) debugPrint(level, __FILE__, __VA_ARGS__)

namespace {

// Microseconds from the shared media clock. The steps below divide by 1000 for waits in
// milliseconds and by 1000000 for the hardware switch times in seconds.
int64_t nowUs()
{
    return mediaClock().now();
}

// Codec codes the engine decodes: H.264 family, MPEG-4 and MJPEG on the FFmpeg
// decoder; the H.265 family (7 to 9) on the kit unless hardware is asked for.
bool isH265(int codec)
{
    return codec >= 7 && codec <= 9;
}

// Codes 3 and 6 are among those refused. decodeFrame then fails before it touches the decoder, so
// the one in use stays as it is.
bool isDecodable(int codec)
{
    return codec == 0 || codec == 1 || codec == 2 || codec == 4 || codec == 5 || isH265(codec);
}

} // namespace

// Returns the milliseconds until a frame with this time stamp is due, 0 for at once, or -1 when
// the live queue was cleared and there is nothing left to wait for. It has side effects: it counts
// late results and may reset or shift the clock.
int32_t H264VideoPlayer::waitFor(int64_t timeStamp)
{
    if (!m_useTimestamps || m_zeroBuffer || m_paused)
        return 0;
    const int64_t now = nowUs();
    const float rate = m_rate;
    const bool liveAtOne = m_live && rate == 1.0f;
    int32_t r = 0;
    // A live view at rate 1.0 keeps a least spacing between decode steps. With an interval of 20
    // and the last step 5 ms ago, r is 15. Before the first step the elapsed time is taken as the
    // whole interval, so r is 0.
    if (liveAtOne) {
        const int64_t last = m_lastDecodeStep;
        const int64_t elapsed = last == 0 ? m_fixedInterval.load() : (now - last) / 1000;
        if (elapsed < m_fixedInterval)
            r = int32_t(m_fixedInterval - elapsed);
    }
    const int64_t delayMs = m_clock.ptsDelay() / 1000;
    // The largest distance from now, either way, at which a converted time is still believed. With
    // a delay of 100 ms this is 3600 at rate 1.0, (100 + 3500) / 2 = 1800 at rate 2.0 and (100 +
    // 7000) / 4 = 1775 at rate 4.0.
    int64_t limit = delayMs + 3500;
    if (rate != 1.0f && rate > 0)
        limit = int64_t(double(delayMs + (rate >= 4.0f ? 7000 : 3500)) / rate);
    int64_t converted = timeStamp;
    // Without a usable conversion only the spacing counts, and that is 0 except for a live view at
    // rate 1.0.
    if (m_clock.convert(&converted) < 0)
        return r;
    // While fixed-interval frames remain, the time stamp is ignored and the interval alone paces
    // them.
    if (m_fixedCount > 0)
        return r;
    int64_t d = (converted - now) / 1000;
    if (-limit <= d && d <= limit) {
        if (d < 0) {
            // Late results are counted in a row, since one that is on time sets the count back to
            // 0. The test is for equality, so a long late run is reported once, at the 100th.
            if (++m_lateCount == 100) {
                ++m_incapableCount;
                PLAYER_DIAG(2, "player %.2d: Decoder Incapability ...\n", m_playerNumber);
            }
            d = 0;
        } else {
            m_lateCount = 0;
        }
        // The later of the two demands wins: a frame due in 8 ms with 15 ms of spacing left waits
        // 15.
        return int32_t(std::max<int64_t>(d, r));
    }
    // The time is too far off to be believed. A live view starts afresh: the clock, the delay with
    // its mirror and the queue state are cleared together, and -1 tells the caller that time
    // stamps it read earlier no longer count.
    if (liveAtOne) {
        PLAYER_DIAG(2, "player %.2d: input_clock_ConvertTS calculate sleep time %d error when live ! need clear!\n",
                    m_playerNumber, int(d));
        m_clock.reset();
        m_clock.setPtsDelay(0);
        m_ptsDelayMirror = 0;
        clearQueueState();
        return -1;
    }
    PLAYER_DIAG(2, "player %.2d: input_clock_ConvertTS calculate sleep time %d error! need fix ref !\n",
                m_playerNumber, int(d));
    // Other playback keeps its queue and moves the clock reference instead. For a frame that came
    // out 5 s ahead the shift is -5 s. This frame then waits only for the spacing.
    m_clock.shiftReference(now - converted);
    return r;
}

// Returns what the pool should wait before the next step, with the same meanings as waitFor. It
// may also drop queued frames on the way, so it is more than a query.
int32_t H264VideoPlayer::getNextDrawTime()
{
    // A stream that stopped pushes nothing more, so the push no longer trims: the pool holds the
    // same bound, or a decoder that lags would draw the frames of a stopped stream for seconds
    // after their arrival (a live view takes a drawn picture for a stream still there). A push
    // under way trims by itself.
    if (liveCatchUp()) {
        std::unique_lock<std::mutex> push(m_pushLock, std::try_to_lock);
        if (push.owns_lock() && trimLiveBacklog() > 0 && m_queue.empty())
            m_discard = true; // the next frames stand on the group that went
    }
    int64_t ts = 0;
    // Analysis data alone is due at once: left waiting for a picture, a burst of it could fill
    // the queue, and then no picture would ever be let in again.
    if (!m_queue.firstVideoFrame(&ts))
        return m_queue.count() > 0 ? 0 : -1;
    const float rate = m_rate;
    // Live auto-clear and rates from 4.0 up may skip ahead. If a queued key frame is already due,
    // the frames before it are late as well, and decoding can restart at the key frame without
    // them.
    if (((m_live && rate == 1.0f && m_autoClear) || rate >= 4.0f) && m_queue.count() > 1) {
        int64_t keyTs = 0;
        if (m_queue.firstKeyFrame(&keyTs)) {
            const int32_t w = waitFor(keyTs);
            if (w == 0) {
                const int dropped = m_queue.dropToKeyFrame();
                // Only a live view that has to catch up counts these as dropped; skipping at high
                // rates is normal playback.
                if (dropped > 0 && liveCatchUp())
                    noteDropped(dropped);
                PLAYER_DIAG(3, "player %.2d: getNextDrawTime decode late , drop %d PFrame From Head\n",
                            m_playerNumber, dropped);
                return 0;
            }
            // waitFor has just cleared the queue state, so the time stamp read above must not be
            // used.
            if (w == -1)
                return -1;
        }
        if (!m_queue.firstVideoFrame(&ts))
            return -1;
    }
    return waitFor(ts);
}

// Takes one frame off the queue and owns it from here, so each path deletes it. False means no new
// picture: an empty queue, an analysis frame or a failed decode.
bool H264VideoPlayer::decodeOneFrame()
{
    AVData *frame = m_queue.takeHead();
    if (!frame)
        return false;
    {
        std::lock_guard<std::mutex> g(m_analysisLock);
        // Ages count frames taken, analysis frames included, not time.
        for (auto &age : m_targetAges)
            ++age.second;
    }
    if (frame->getMediaType() == 4 || frame->getEncoderType() == 204) {
        takePrivateFrame(frame);
        delete frame;
        return false;
    }
    dropLostTarget();
    const int64_t now = nowUs();
    m_lastDecodeStep = now;
    // The interval outlives the count by one frame: the frame that brings the count to 0 keeps it,
    // and the next one restores 20 ms.
    if (m_fixedCount > 0)
        --m_fixedCount;
    else
        m_fixedInterval = 20;
    if (m_clock.hasReference())
        m_clock.setLastPlayback(frame->getTimeStamp(), now);
    bool ok;
    {
        // Held through decoding, adjustment and the decode callback, so the picture and the fields
        // describing it change as one for others who take this lock.
        std::lock_guard<std::mutex> g(m_pictureLock);
        ok = decodeFrame(frame);
        // Success does not prove a new picture: reopening after a failed hardware draw also
        // returns true, possibly before m_decodedFrame was ever made.
        if (ok && m_decodedFrame) {
            m_lastDecodedSequence = m_decodedFrame->getSequenceId();
            m_lastDecodedTimeStamp = m_decodedFrame->getTimeStamp();
        }
    }
    delete frame;
    if (!ok) {
        // Frames refused while waiting for a key frame count too, and a good decode does not reset
        // the count here; opening a decoder does. At 50, decodeFrame asks for a new decoder.
        ++m_failedDecodes;
        PLAYER_DIAG(4, "player %.2d: decodeOneFrame error !\n", m_playerNumber);
    }
    return ok;
}

// Returns null without memory; the caller owns the result. H.265 with hardware asked for goes to
// H264Decoder, as all other codecs do.
IDecoder *H264VideoPlayer::makeDecoder(int codec, bool hardware)
{
    ++m_decodersCreated;
    if (isH265(codec) && !hardware)
        return new (std::nothrow) HisiDecoder;
    return new (std::nothrow) H264Decoder(m_window);
}

bool H264VideoPlayer::openDecoder(const AVData *frame, bool hardware)
{
    const int codec = frame->getEncoderType();
    // Works on whatever m_decoder points to at the time of the call, so the same steps serve the
    // software decoder put in its place below.
    auto sequence = [&](bool hw) {
        m_decoder->inputData(frame->getData(), frame->getDataLength());
        if (codec == 2) {
            m_decoder->setOpenMode(RealtimeMode);
            m_decoder->setMjpeg(true);
        } else {
            m_decoder->setOpenMode(m_requestedMode);
            m_decoder->setMjpeg(false);
        }
        m_decoder->setPictureSize(frame->getWidth(), frame->getHeight());
        return m_decoder->open(frame->getData(), frame->getDataLength(), hw);
    };
    int r = sequence(hardware);
    // Failed hardware falls back to software within the same call, with the same frame, so the key
    // frame is not lost.
    if (hardware && r != 0) {
        HARD_DECODE_LOG("m_nCurrentPlayerID=%d open hardDecode Fail nRet=%d", m_playerNumber, r);
        m_decoder->close();
        delete m_decoder;
        m_decoder = makeDecoder(codec, false);
        if (!m_decoder)
            return false;
        r = sequence(false);
        if (r != 0) {
            HARD_DECODE_LOG("m_nCurrentPlayerID=%d HisiDecoder Fail =%d", m_playerNumber, r);
            return false;
        }
        HARD_DECODE_LOG("m_nCurrentPlayerID=%d HisiDecoder Success =%d", m_playerNumber, r);
    } else if (r != 0) {
        HARD_DECODE_LOG("m_nCurrentPlayerID=%d SoftDecode Fail  nRet=%d", m_playerNumber, r);
        return false;
    } else {
        if (hardware)
            HARD_DECODE_LOG("m_nCurrentPlayerID=%d open hardDecode Success nRet=%d", m_playerNumber, r);
        HARD_DECODE_LOG("m_nCurrentPlayerID=%d SoftDecode Success  nRet=%d", m_playerNumber, r);
    }
    // The requested mode is stored even for MJPEG, which was opened in RealtimeMode. Storing the
    // mode really used would make decodeFrame see a difference on each frame and restart the
    // decoder again and again.
    m_appliedMode = m_requestedMode;
    m_failedDecodes = 0;
    m_frameWidth = frame->getWidth();
    m_frameHeight = frame->getHeight();
    return true;
}

// Runs under the picture lock. It first decides whether the decoder still fits the frame, replaces
// it at a key frame if not, then decodes and passes the picture to handPicture.
bool H264VideoPlayer::decodeFrame(AVData *frame)
{
    const int codec = frame->getEncoderType();
    if (!isDecodable(codec)) {
        debugPrint(1, __FILE__, "decodeAVData EncoderType err\n");
        return false;
    }
    bool sizeChanged = false;
    // Header sizes are compared only while the decoder's own size agreed with the header. A stream
    // whose headers are wrong therefore does not restart the decoder by changing them.
    if (m_sizeMatch && m_frameWidth > 0 && m_frameHeight > 0 &&
        (frame->getWidth() != m_frameWidth || frame->getHeight() != m_frameHeight)) {
        m_snapshotRebuild = true;
        sizeChanged = true;
    }
    const bool requestedHw = m_requestedHardware;
    const bool hwChanged = requestedHw != m_currentHardware;
    // A change of mode alone leaves a working decoder, which may go on with the frames up to the
    // next key frame. Any other reason makes those frames useless.
    const bool onlyModeChanged = m_decoder && m_decoder->isOpened() && codec == m_decoderCodec && !sizeChanged &&
                                 m_failedDecodes < 50 && !hwChanged && m_requestedMode != m_appliedMode;
    const bool needNew = !m_decoder || !m_decoder->isOpened() || codec != m_decoderCodec || sizeChanged ||
                         m_requestedMode != m_appliedMode || m_failedDecodes >= 50 || hwChanged;
    bool frameHardware = m_currentHardware;
    if (needNew) {
        const int64_t nowSeconds = nowUs() / 1000000;
        // Switching hardware on a running player takes several calls. The first closes the decoder
        // and notes the second; later frames are refused until more than 6 whole seconds have
        // passed and a key frame comes. Noted at 100, frames up to 106 are refused and a key frame
        // from 107 on opens the new decoder. The very first decoder skips this wait.
        if (hwChanged && m_stateCheckTime != 0) {
            m_stateCheckTime = nowSeconds;
            if (m_hardwareSwitchTime == 0) {
                m_hardwareSwitchTime = nowSeconds;
                if (m_decoder) {
                    m_decoder->close();
                    delete m_decoder;
                    m_decoder = nullptr;
                }
                m_hasPicture = false;
                return false;
            }
            if (nowSeconds - m_hardwareSwitchTime <= 6)
                return false;
            if (frame->getFrameType() != 1)
                return false;
            m_hardwareSwitchTime = 0;
        } else if (m_stateCheckTime == 0) {
            m_stateCheckTime = nowSeconds;
        }
        if (frame->getFrameType() != 1) {
            if (!onlyModeChanged)
                return false;
        } else {
            PLAYER_DIAG(3, "player %.2d: decodeH264 restart decoder !\n", m_playerNumber);
            // Records the request, not the outcome. After a fall back to software the request
            // still matches, so hardware is not tried again at each key frame for that reason.
            m_currentHardware = requestedHw;
            m_decoderCodec = codec;
            if (m_decoder) {
                m_decoder->close();
                delete m_decoder;
            }
            m_hasPicture = false;
            m_decoder = makeDecoder(codec, requestedHw);
            if (!m_decoder)
                return false;
            if (!openDecoder(frame, requestedHw)) {
                m_decoder->close();
                return false;
            }
            frameHardware = requestedHw && m_decoder->isHardwareDecode();
        }
    }
    m_frameWidth = frame->getWidth();
    m_frameHeight = frame->getHeight();
    if (frameHardware) {
        // Keeps the four edges from being changed halfway through reading them.
        std::lock_guard<std::mutex> g(m_geometryLock);
        m_decoder->setDisplayRect(m_display[0], m_display[1], m_display[2], m_display[3]);
        m_decoder->setDrawFlag(m_stretch);
    }
    DecodedPicture *picture = nullptr;
    int r;
    // An exception from the decoder becomes an ordinary failure, so the caller still deletes the
    // frame.
    try {
        r = m_decoder->decode(frame->getData(), frame->getDataLength(), &picture);
    } catch (...) {
        debugPrint(1, __FILE__, "baseDecodeH264 EXCEPTION_EXECUTE_HANDLER\n");
        r = -10000;
        picture = nullptr;
    }
    // The same decoder is closed and opened again with this frame. No new picture comes of it, and
    // the earlier picture state is left alone.
    if (r == kHardwareDrawFailed) {
        m_decoder->close();
        m_decoder->inputData(frame->getData(), frame->getDataLength());
        return m_decoder->open(frame->getData(), frame->getDataLength(), frameHardware) == 0;
    }
    if (r < 0 || !picture) {
        m_hasPicture = false;
        return false;
    }
    const int32_t w = m_decoder->getWidth(), h = m_decoder->getHeight();
    if (w != m_pictureWidth || h != m_pictureHeight) {
        m_snapshotRebuild = true;
        m_pictureWidth = w;
        m_pictureHeight = h;
        // Judged again only when the decoded size changes, not for each frame.
        m_sizeMatch = w == frame->getWidth() && h == frame->getHeight();
        if (!m_sizeMatch)
            PLAYER_DIAG(3, "player %.2d: Pic Height(%d) Width(%d) in AvData, but Height(%d) Width(%d) in Decoder !!!\n",
                        m_playerNumber, frame->getHeight(), frame->getWidth(), h, w);
    }
    if (!m_decodedFrame)
        m_decodedFrame = new (std::nothrow) AVData;
    if (!m_decodedFrame)
        return false;
    copyFrameFields(*frame, m_decodedFrame);
    m_decodedFrame->setTimeStamp2(frame->getTimeStamp2()); // its arrival
    m_decodedFrame->setWidth(w);
    m_decodedFrame->setHeight(h);
    // Copies the plane pointers and strides, not the pixels.
    m_picture = *picture;
    m_hasPicture = true;
    return handPicture(frame);
}

// Adjusts m_picture in place of the decoded planes where levels are set, then gives the callback a
// tight copy. False means there was no memory for that copy.
bool H264VideoPlayer::handPicture(const AVData *frame)
{
    const int32_t w = m_pictureWidth, h = m_pictureHeight;
    const PictureAdjustParams p = adjustParams();
    const int32_t strides[3] = {m_picture.yStride, m_picture.uStride, m_picture.vStride};
    // Chroma planes have half the rows: at 1920x1080 with strides 1920 and 960 the sizes are
    // 2073600 and twice 518400.
    const int32_t sizes[3] = {strides[0] * h, strides[1] * (h / 2), strides[2] * (h / 2)};
    if (p.contrast != 1.0 || p.brightness != 1.0 || p.saturation != 1.0 || p.gamma != 1.0 || p.hue != 0) {
        // The adjusted planes exist only while levels are set: a player at the neutral
        // levels keeps no second picture.
        for (int i = 0; i < 3; ++i) {
            if (m_adjustedSize[i] != sizes[i]) {
                m_adjusted[i].assign(size_t(std::max(sizes[i], 0)), 0);
                m_adjustedSize[i] = sizes[i];
            }
        }
        // The planes go in the order Y, V, U, while m_adjusted is kept as Y, U, V. Source and
        // target must use the same order or the colours swap.
        const PicturePlane src[3] = {{m_picture.y, strides[0], h, w},
                                     {m_picture.v, strides[2], h / 2, w / 2},
                                     {m_picture.u, strides[1], h / 2, w / 2}};
        const PicturePlane dst[3] = {{m_adjusted[0].data(), strides[0], h, w},
                                     {m_adjusted[2].data(), strides[2], h / 2, w / 2},
                                     {m_adjusted[1].data(), strides[1], h / 2, w / 2}};
        adjustPicture(p, src, dst);
        // From here drawing and snapshots see the adjusted planes; the decoder's own are not
        // written to.
        m_picture.y = m_adjusted[0].data();
        m_picture.u = m_adjusted[1].data();
        m_picture.v = m_adjusted[2].data();
    } else if (m_adjustedSize[0] != 0) {
        // Swapping with an empty vector gives the memory back, which clear() need not do.
        // m_picture was just set from the decoder, so it does not point into these planes.
        for (auto &plane : m_adjusted)
            std::vector<uint8_t>().swap(plane);
        std::fill(std::begin(m_adjustedSize), std::end(m_adjustedSize), 0);
    }
    std::lock_guard<std::mutex> g(m_callbackLock);
    if (!m_callback)
        return true;
    const size_t need = size_t(w) * size_t(h) * 3 / 2;
    if (m_callbackBuffer.size() != need) {
        try {
            m_callbackBuffer.assign(need, 0);
        } catch (const std::bad_alloc &) {
            return false;
        }
    }
    const uint8_t *buffer = nullptr;
    int32_t length = 0;
    // A picture without planes in memory still reaches the callback, with a null buffer and length
    // 0 but valid info.
    if (m_picture.y && m_picture.u && m_picture.v) {
        uint8_t *out = m_callbackBuffer.data();
        // Copying row by row leaves out the stride padding, so the planes follow each other
        // without gaps.
        for (int r = 0; r < h; ++r, out += w)
            std::memcpy(out, m_picture.y + size_t(r) * size_t(m_picture.yStride), size_t(w));
        for (int r = 0; r < h / 2; ++r, out += w / 2)
            std::memcpy(out, m_picture.u + size_t(r) * size_t(m_picture.uStride), size_t(w / 2));
        for (int r = 0; r < h / 2; ++r, out += w / 2)
            std::memcpy(out, m_picture.v + size_t(r) * size_t(m_picture.vStride), size_t(w / 2));
        buffer = m_callbackBuffer.data();
        length = int32_t(need);
    }
    const DecodeFrameInfo info{w, h, frame->getTimeStamp(), 5, frame->getFrameRate()};
    // Called with the picture and callback locks held, so the callback must not call anything that
    // takes either. The buffer is reused for the next picture; whoever needs the bytes longer must
    // copy them.
    m_callback(m_callbackUser, buffer, length, &info, m_callbackExtra);
    return true;
}
