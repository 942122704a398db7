// The video player engine: copies pushed frames into its queue, paces them by
// their time stamps, decodes them on a pool thread (DecoderThreadManager.h),
// adjusts the picture, hands it to the decode callback and takes snapshots.
// Drawing into a window goes through the renderer seam (VideoRender.h).
#ifndef MORVANE_MEDIA_H264VIDEOPLAYER_H
#define MORVANE_MEDIA_H264VIDEOPLAYER_H

#include "domain/records/AVData.h"
#include "media/AnalysisData.h"
#include "media/FrameQueue.h"
#include "media/IDecoder.h"
#include "media/InputClock.h"
#include "media/MediaClock.h"
#include "media/VideoRender.h"
#include "media/adjustPicture.h"
#include "platform/X11Window.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <cstdint>
#include <mutex>
#include <vector>

struct SwsContext;
class Fisheye;


// What the decode callback learns of a picture besides its bytes.
struct DecodeFrameInfo
{
    int32_t width;
    int32_t height;
    int64_t timeStamp;
    int32_t format; // 5: planar I420
    int32_t frameRate;
};

// Copies every header field of a frame (not its bytes, the second time value or
// the private data).
void copyFrameFields(const AVData &from, AVData *to);

using DecodeCallBack = void (*)(uintptr_t userWord, const uint8_t *buffer, int32_t length, const DecodeFrameInfo *info,
                                uintptr_t extra);

class H264VideoPlayer
{
public:
    static constexpr int kQueueFull = -13;
    static constexpr int kNoMemory = -4;
    static constexpr int kDefaultQueueSize = 90;
    // A live view that cannot keep up (live, rate 1.0, auto-clear): past either bound the
    // oldest queued group of pictures goes, whole. A frame waits at most the maximum delay
    // and kLiveLagUs more; the queue holds at most kLiveQueueBytes.
    static constexpr int64_t kLiveLagUs = 500000;
    static constexpr int64_t kLiveQueueBytes = 16 << 20;
    // A view that dropped nothing for this long keeps up again.
    static constexpr int64_t kKeepsUpUs = 10000000;
    // Told when a live view starts dropping (true) and when it keeps up again (false: a key
    // frame taken kKeepsUpUs after the last drop), with the frames dropped so far; on the
    // thread that saw the change (the pushing thread or a pool thread).
    using DropListener = std::function<void(bool dropping, int64_t dropped)>;

    H264VideoPlayer();
    ~H264VideoPlayer();
    H264VideoPlayer(const H264VideoPlayer &) = delete;
    H264VideoPlayer &operator=(const H264VideoPlayer &) = delete;

    int open();
    void close();
    int play();
    int pause();
    int stop();
    // 0 accepted or ignored, -4 no memory for the copy, -13 queue full.
    int pushVideoFrame(const AVData *frame);
    void clearVideoQueue();

    void setLivePlayFlag(bool flag);
    void setAutoClearQueueFlag(bool flag) { m_autoClear = flag; }
    void setMaxDelayTime(int32_t ms);
    void setInputQueueMaxSize(int32_t size);
    void setRate(float speed);
    void setUseTimestampForVideo(bool flag) { m_useTimestamps = flag; }
    void setUseReverseTimestampForVideo(bool flag);
    // Levels 0 to 100 (stored twice; out of range stores 100).
    void setVideoBrightness(int32_t level);
    void setVideoContrast(int32_t level);
    void setVideoHue(int32_t level);
    void setVideoSaturation(int32_t level);
    void resetVideoEffect();
    int32_t getVideoBrightness() const { return m_brightness / 2; }
    int32_t getVideoContrast() const { return m_contrast / 2; }
    int32_t getVideoHue() const { return m_hue / 2; }
    int32_t getVideoSaturation() const { return m_saturation / 2; }
    PictureAdjustParams adjustParams() const;
    void setDrawFuncForRender(int32_t handle, RenderDrawCallback callback, uintptr_t userWord, uint8_t flag);
    void setDecodeCallBack(uintptr_t userWord, DecodeCallBack callback, uintptr_t extra);
    void setDisplayWindow(uint64_t window) { m_window = window; }
    void setDisplayRect(int32_t x, int32_t y, int32_t width, int32_t height);
    void setDrawMode(int32_t mode) { m_drawMode = mode; }
    // The fall-back order after the configured mode (3, 2, 1 by default).
    void setDrawModeList(const std::vector<int32_t> &modes);
    void setStretch(bool flag) { m_stretch = flag; }
    void setAutoResize(bool flag) { m_autoResize = flag; }
    void setDrawVideo(int32_t flag) { m_drawVideo = flag; }
    void setDecoderOpenMode(int32_t mode) { m_requestedMode = mode; }
    void setHardwareDecode(int32_t flag) { m_requestedHardware = flag != 0; }
    void setPrivateDataEnable(bool flag) { m_privateData = flag; }
    // Invalidates the window (with a parent: first the part of the parent it covers).
    void refreshWindow();

    bool getLivePlayFlag() const { return m_live; }
    int32_t getMaxDelayTime() const { return m_maxDelay; }
    float getRate() const { return m_rate; }
    void getPictureSize(int32_t *width, int32_t *height);
    int64_t getLastDecodedSequence() const { return m_lastDecodedSequence; }
    int64_t getLastDecodedTimeStamp() const { return m_lastDecodedTimeStamp; }
    void getDrawRect(int32_t *left, int32_t *top, int32_t *width, int32_t *height) const;
    bool isQueueEmpty() const { return m_queue.count() == 0; }
    bool isQueueFull() const { return m_queue.count() >= m_queue.limit(); }
    uint64_t displayWindow() const { return m_window; }
    int32_t drawMode() const { return m_drawMode; }
    bool stretch() const { return m_stretch; }
    bool autoResize() const { return m_autoResize; }
    int32_t drawVideo() const { return m_drawVideo; }
    int32_t decoderOpenMode() const { return m_requestedMode; }
    bool hardwareRequested() const { return m_requestedHardware; }
    bool autoClear() const { return m_autoClear; }
    bool useTimestamps() const { return m_useTimestamps; }
    bool privateDataEnabled() const { return m_privateData; }

    // 0, -6 no picture, -7 a type other than "JPG" or "BMP", -4 no memory,
    // -8 a bad BMP name, -103 the BMP cannot be created, -607 the JPEG failed.
    int snapShot(const char *fileNameUtf8, const char *type);

    // Software zoom of the drawn picture: 0; -8 an empty or too small
    // selection; -6 before the first drawn picture.
    int zoomInVideoEx(int32_t x, int32_t y, int32_t width, int32_t height);
    int zoomInVideo();
    int zoomOutVideo();
    int restoreVideo();
    // The source rectangle drawn (left, top, right, bottom) and whether zoomed.
    void getSourceRect(int32_t rect[4]) const;
    bool zoomed() const { return m_zoomed; }

    // Fisheye dewarping (H264VideoPlayerFisheye.cpp): every decoded picture
    // replaced by the layout's composite before it is drawn or snapshotted.
    int initFisheye();
    void uninitFisheye();
    void setFisheyeMountMode(int32_t mode);
    void setFisheyeLayout(int32_t layout);
    void setFisheyeRegionPosition(int32_t region, int32_t x, int32_t y);
    void getFisheyeRegionPosition(int32_t region, int32_t *x, int32_t *y);
    void moveFisheyeRegion(int32_t region, int32_t dx, int32_t dy, int32_t zoomStep);
    bool fisheyeEnabled() const { return m_fisheyeEnabled; }
    int32_t fisheyeMountMode() const { return m_fisheyeMount; }
    int32_t fisheyeLayout() const { return m_fisheyeLayout; }
    // The dewarp step (pool thread, under the player mutex).
    void dewarpStep();
    // The picture that is drawn and snapshotted, as tight I420 (empty without one).
    std::vector<uint8_t> currentPictureCopy();
    // The fisheye object (made on first use; tests set its seams before enabling).
    Fisheye &fisheye();

    // Steps the pool runs.
    int32_t getNextDrawTime();
    bool decodeOneFrame();
    void playOneFrame();
    void drawVideoFrame();
    // 0, or -552 when no draw mode opens on the window.
    int openRender(int32_t width, int32_t height, int32_t codec);
    int32_t drawModeInUse() const { return m_drawModeInUse; }
    bool renderOpen() const { return m_renderOpen; }
    int lastRenderResult() const { return m_lastRenderResult; }

    // What the pool reads and locks.
    int32_t playerNumber() const { return m_playerNumber; }
    bool isOpened() const { return m_opened; }
    bool isPaused() const { return m_paused; }
    int queueCount() const { return m_queue.count(); }
    int wakeFd() const { return m_wake.fd(); }
    std::atomic<int32_t> &nextWait() { return m_nextWait; }
    std::mutex &playerMutex() { return m_playerMutex; }
    std::mutex &drawLock() { return m_drawLock; }
    bool hasDecodedFrame();

    // Observation for diagnostics and tests.
    FrameQueue &queue() { return m_queue; }
    InputClock &clock() { return m_clock; }
    int32_t queueSize() const { return m_queue.size(); }
    bool discarding() const { return m_discard; }
    // Frames a live view left out because it could not keep up (dropped groups of pictures,
    // frames refused by a full queue, frames of a group already dropped).
    int64_t droppedFrames() const { return m_dropped; }
    bool droppingFrames() const { return m_dropping; }
    // Since play: pictures of a live stream drawn, and the longest from a frame's arrival to
    // its drawing (written in a log line at stop).
    int64_t liveDrawn() const { return m_liveDrawn; }
    int64_t worstLiveLagUs() const { return m_worstLiveLagUs; }
    // Set before play; null: none.
    void setDropListener(DropListener listener);
    int decoderIncapableCount() const { return m_incapableCount; }
    int decodersCreated() const { return m_decodersCreated; }
    bool decoderIsHardware();
    int32_t fixedInterval() const { return m_fixedInterval; }
    int32_t fixedIntervalFrames() const { return m_fixedCount; }
    int64_t ptsDelayMirror() const { return m_ptsDelayMirror; }
    int32_t measuredFrameRate() const { return m_measuredFps; }
    VideoRender &videoRender() { return m_videoRender; }
    // Analysis overlay state (pool thread): trails by target id, boxes by id.
    std::map<uint32_t, std::vector<RenderPoint>> analysisTrails() const;
    size_t analysisBoxCount() const;
    size_t analysisRuleCount() const;

private:
    int32_t waitFor(int64_t timeStamp);
    void clearQueueState();
    bool liveCatchUp() const;
    // Drops the oldest groups of pictures past the live bounds; how many frames went.
    int trimLiveBacklog();
    void noteDropped(int frames);
    void noteKeyFrameTaken();
    bool decodeFrame(AVData *frame);
    bool openDecoder(const AVData *frame, bool hardware);
    IDecoder *makeDecoder(int codec, bool hardware);
    bool handPicture(const AVData *frame);
    void callBack(const AVData *frame);
    void setLevel(std::atomic<int32_t> &level, int32_t value);
    void drawLocked();
    void resetZoomLocked(int32_t width, int32_t height);
    int zoomStep(bool in);
    void takePrivateFrame(const AVData *frame);
    void dropLostTarget();
    void handOverlay();

    // identity and state
    std::mutex m_playerMutex;
    int32_t m_playerNumber = 0;
    std::atomic<bool> m_opened{false};
    std::atomic<bool> m_paused{false};
    std::atomic<uint64_t> m_window{0};
    std::atomic<bool> m_registered{false};

    // input
    std::mutex m_pushLock; // push-side state against the setters
    FrameQueue m_queue;
    WakeEvent m_wake;
    std::atomic<bool> m_discard{false};
    bool m_sizeQueueByRate = false;
    int32_t m_savedQueueSize = -1;
    bool m_haveSequence = false;
    int32_t m_lastInputSequence = 0;
    int32_t m_framesSinceKey = 0;
    bool m_haveKey = false;
    int64_t m_keyStreamTime = 0, m_keySystemTime = 0;
    std::atomic<int32_t> m_measuredFps{0};
    std::atomic<int64_t> m_dropped{0};
    std::atomic<int64_t> m_liveDrawn{0};      // pictures of a live stream drawn since play
    std::atomic<int64_t> m_worstLiveLagUs{0}; // the longest from a frame's arrival to its drawing
    std::atomic<bool> m_dropping{false};
    std::atomic<int64_t> m_lastDropUs{0};
    std::mutex m_listenerLock;
    DropListener m_dropListener;

    // pacing
    InputClock m_clock;
    std::atomic<int64_t> m_ptsDelayMirror{0};
    int32_t m_clockSampleCount = 10;
    bool m_clockDecreasing = false;
    std::atomic<int32_t> m_fixedCount{0};
    std::atomic<int32_t> m_fixedInterval{20};
    std::atomic<int32_t> m_nextWait{-1};
    std::atomic<int64_t> m_lastDecodeStep{0};
    int m_lateCount = 0;
    std::atomic<int> m_incapableCount{0};

    // settings
    std::atomic<int32_t> m_drawVideo{1};
    std::atomic<int32_t> m_drawMode{3};
    std::atomic<bool> m_stretch{false};
    std::atomic<bool> m_autoResize{false};
    std::atomic<bool> m_live{false};
    std::atomic<bool> m_autoClear{false};
    std::atomic<bool> m_useTimestamps{true};
    std::atomic<bool> m_reverseTimestamps{false};
    std::atomic<int32_t> m_maxDelay{100};
    std::atomic<bool> m_zeroBuffer{false};
    std::atomic<float> m_rate{1.0f};
    std::atomic<int32_t> m_requestedMode{SmoothMode};
    std::atomic<bool> m_requestedHardware{false};
    std::atomic<bool> m_privateData{false};
    std::atomic<int32_t> m_brightness{100}, m_contrast{100}, m_hue{100}, m_saturation{100};

    // decoding (pool thread, picture lock)
    std::mutex m_pictureLock;
    IDecoder *m_decoder = nullptr;
    int32_t m_decoderCodec = -1;
    int32_t m_appliedMode = SmoothMode;
    bool m_currentHardware = false;
    int64_t m_hardwareSwitchTime = 0; // seconds, 0 when none
    int64_t m_stateCheckTime = 0;
    int32_t m_failedDecodes = 0;
    std::atomic<int> m_decodersCreated{0};
    AVData *m_decodedFrame = nullptr;
    DecodedPicture m_picture;
    bool m_hasPicture = false;
    int32_t m_frameWidth = 0, m_frameHeight = 0;
    int32_t m_pictureWidth = 0, m_pictureHeight = 0;
    bool m_sizeMatch = false;
    std::atomic<int64_t> m_lastDecodedSequence{-1};
    std::atomic<int64_t> m_lastDecodedTimeStamp{-1};
    std::vector<uint8_t> m_adjusted[3];
    int32_t m_adjustedSize[3] = {0, 0, 0};

    // rendering
    VideoRender m_videoRender;
    std::mutex m_drawLock;
    mutable std::mutex m_geometryLock;
    int32_t m_display[4] = {0, 0, 0, 0}; // left, top, right, bottom
    int32_t m_drawRect[4] = {0, 0, 0, 0};
    std::atomic<bool> m_displayChanged{false};
    X11WindowHelper m_windowHelper;
    WindowRect m_savedWindowRect;
    int32_t m_drawsSinceCheck = 0;
    std::atomic<bool> m_renderOpen{false};
    int32_t m_renderWidth = 0, m_renderHeight = 0, m_renderCodec = -1;
    std::atomic<int32_t> m_drawModeInUse{0};
    std::vector<int32_t> m_drawModes{3, 2, 1};
    std::mutex m_modeListLock;
    std::atomic<int> m_lastRenderResult{0};
    // The last logged outcome of opening each draw mode (-1 none, 0 failed, 1 opened) and of
    // reopening after a failed draw: a line is written when it changes, not once a frame.
    int8_t m_openLogged[4] = {-1, -1, -1, -1};
    bool m_reopenFailLogged = false;

    // software zoom (zoom lock)
    mutable std::mutex m_zoomLock;
    int32_t m_zoomPicWidth = 0, m_zoomPicHeight = 0;
    int32_t m_source[4] = {0, 0, 0, 0};
    int32_t m_bounds[4] = {0, 0, 0, 0};
    std::atomic<bool> m_zoomed{false};

    // private analysis overlay (pool thread; the lock serves observers)
    mutable std::mutex m_analysisLock;
    std::map<uint32_t, std::vector<int32_t>> m_rules;
    std::map<uint32_t, std::vector<RenderPoint>> m_trails;
    std::map<uint32_t, DetectionArea> m_boxes;
    std::map<uint32_t, int32_t> m_targetAges;

    // decode callback
    std::mutex m_callbackLock;
    DecodeCallBack m_callback = nullptr;
    uintptr_t m_callbackUser = 0, m_callbackExtra = 0;
    std::vector<uint8_t> m_callbackBuffer;

    // fisheye (the dewarp output is used under the player mutex and picture lock)
    std::unique_ptr<Fisheye> m_fisheye;
    std::atomic<bool> m_fisheyeEnabled{false};
    std::atomic<int32_t> m_fisheyeMount{1};
    std::atomic<int32_t> m_fisheyeLayout{0};
    std::vector<uint8_t> m_dewarpBuffer;
    std::atomic<int32_t> m_dewarpWidth{0}, m_dewarpHeight{0};
    DecodedPicture m_undewarped;
    void buildDewarpOutput(int32_t width, int32_t height);
    void applyFisheyeLayout(int32_t layout);

    // The snapshot's own state (converter, copy of the picture, RGB), under m_snapshotLock;
    // m_snapshotRebuild is under m_pictureLock.
    std::mutex m_snapshotLock;
    std::vector<uint8_t> m_snapshotYuv;
    SwsContext *m_snapshotScaler = nullptr;
    int m_snapshotFormat = 0;
    int32_t m_snapshotWidth = 0, m_snapshotHeight = 0;
    std::vector<uint8_t> m_snapshotRgb;
    bool m_snapshotRebuild = false;
};

#endif
