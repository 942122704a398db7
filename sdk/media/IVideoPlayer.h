// The video player interface between the live objects and the engine, in slot
// order, and VideoPlayer, its one implementation over H264VideoPlayer.
#ifndef MORVANE_MEDIA_IVIDEOPLAYER_H
#define MORVANE_MEDIA_IVIDEOPLAYER_H

#include "media/H264VideoPlayer.h"

#include <cstdint>
#include <vector>

// Puts one video engine behind a table of virtual calls, so callers can drive playback, display
// and decoding through a base pointer. VideoPlayer fills the table and has a single field, the
// pointer to its H264VideoPlayer, so playback state lives in the engine and not in the wrapper.
// Its inline forwards pass arguments straight on, at most turning a bool into 1 or 0, or an int
// into a bool. The place of a declaration is part of the contract: adding, removing or moving one
// shifts the slots after it, and callers built against the old order would reach other methods.
class IVideoPlayer
{
public:
    // Being virtual, it lets a delete through an IVideoPlayer pointer run ~VideoPlayer. The
    // numbers on the right count declarations, starting here. Under the Itanium C++ ABI a virtual
    // destructor takes two table entries, so setDrawFuncForRender, number 1, sits at entry 2
    // there.
    virtual ~IVideoPlayer() = default;                                                                      // 0
    // setRenderCallback, number 58, takes the same callback type but has the user word before it
    // and another word after it. Integers convert silently, so a handle passed where the user word
    // belongs would still compile; check the argument order at the call.
    virtual void setDrawFuncForRender(int32_t handle, RenderDrawCallback callback, uintptr_t user, uint8_t flag) = 0; // 1
    virtual void setDecodeCallBack(uintptr_t user, DecodeCallBack callback, uintptr_t value) = 0;         // 2
    virtual void setStretchVideo(bool flag) = 0;                                                          // 3
    virtual void setDrawMode(int32_t mode) = 0;                                                           // 4
    virtual void setRealtimeMode(int32_t mode) = 0;                                                       // 5
    // The reserved slots hold their places in the table. Dropping this one and the next would move
    // setUseTimestampForVideo from 8 to 6 and pull the later slots along with it.
    virtual void reserved6(int32_t) = 0;                                                                  // 6
    virtual void reserved7(int32_t) = 0;                                                                  // 7
    virtual void setUseTimestampForVideo(bool flag) = 0;                                                  // 8
    virtual void reserved9(int32_t) = 0;                                                                  // 9
    virtual void reserved10(int32_t) = 0;                                                                 // 10
    virtual void reserved11(int32_t) = 0;                                                                 // 11
    virtual void setInputQueueMaxSize(int32_t size) = 0;                                                  // 12
    // Window and rectangle can be given together here, or separately through setWindow and
    // setDisplayRect. The window travels as a 64-bit integer, wide enough for a native window
    // handle on 32-bit and 64-bit platforms.
    virtual void setDisplayWindow(uint64_t window, int32_t left, int32_t top, int32_t width, int32_t height) = 0; // 13
    virtual void setWindow(uint64_t window) = 0;                                                          // 14
    virtual void setDisplayRect(int32_t left, int32_t top, int32_t width, int32_t height) = 0;            // 15
    virtual void refreshWindow() = 0;                                                                     // 16
    virtual void setDrawVideoFlag(bool flag) = 0;                                                         // 17
    virtual void setAutoResize(bool flag) = 0;                                                            // 18
    virtual void reserved19(int32_t) = 0;                                                                 // 19
    virtual void setLivePlayFlag(bool flag) = 0;                                                          // 20
    virtual int getLivePlayFlag(uint8_t *flag) = 0;                                                       // 21
    virtual void setMaxDelayTime(int32_t ms) = 0;                                                         // 22
    virtual int getMaxDelayTime(int32_t *ms) = 0;                                                         // 23
    virtual void setUseReverseTimestampForVideo(int32_t flag) = 0;                                        // 24
    virtual int open() = 0;                                                                               // 25
    virtual void close() = 0;                                                                             // 26
    virtual int play() = 0;                                                                               // 27
    virtual int pause() = 0;                                                                              // 28
    virtual int stop() = 0;                                                                               // 29
    virtual void stepFrame() = 0;                                                                         // 30
    virtual void setAutoClearQueueFlag(bool flag) = 0;                                                    // 31
    virtual void clearVideoQueue() = 0;                                                                   // 32
    // Of the two push slots, VideoPlayer feeds the engine through pushAVData only. This one
    // returns 0 there without touching the frame, so its 0 does not mean that a frame was queued.
    virtual int pushVideoFrame(AVData *frame) = 0;                                                        // 33
    virtual int pushAVData(AVData *frame) = 0;                                                            // 34
    virtual bool isVideoQueueEmpty() = 0;                                                                 // 35
    virtual bool isVideoQueueFull() = 0;                                                                  // 36
    virtual int reserved37() = 0;                                                                         // 37
    virtual void setRate(float rate) = 0;                                                                 // 38
    virtual int getRate(float *rate) = 0;                                                                 // 39
    virtual int setVideoBrightness(int32_t value) = 0;                                                    // 40
    virtual int getVideoBrightness(int32_t *value) = 0;                                                   // 41
    virtual int setVideoContrast(int32_t value) = 0;                                                      // 42
    virtual int getVideoContrast(int32_t *value) = 0;                                                     // 43
    virtual int setVideoHue(int32_t value) = 0;                                                           // 44
    virtual int getVideoHue(int32_t *value) = 0;                                                          // 45
    virtual int setVideoSaturation(int32_t value) = 0;                                                    // 46
    virtual int getVideoSaturation(int32_t *value) = 0;                                                   // 47
    virtual int resetVideoEffect() = 0;                                                                   // 48
    virtual int64_t getLastPlayedSequence() = 0;                                                          // 49
    virtual int64_t getLastPlayedTimestamp() = 0;                                                         // 50
    // There is no status to test here, unlike the int getters above, which return a result beside
    // the value they write through the pointer.
    virtual void getPictureSize(int32_t *width, int32_t *height) = 0;                                     // 51
    virtual int snapShot(const char *pathUtf8, const char *type) = 0;                                     // 52
    virtual int reserved53(int32_t, int32_t, int32_t) = 0;                                                // 53
    virtual int zoomInVideo() = 0;                                                                        // 54
    virtual int zoomInVideoEx(int32_t x, int32_t y, int32_t width, int32_t height) = 0;                   // 55
    virtual int zoomOutVideo() = 0;                                                                       // 56
    virtual int restoreVideo() = 0;                                                                       // 57
    virtual VideoRenderRGB *setRenderCallback(uintptr_t user, RenderDrawCallback callback, uintptr_t value) = 0; // 58
    virtual void setRenderFlag(uint8_t flag) = 0;                                                         // 59
    virtual void setPrivateDataEnable(uint8_t flag) = 0;                                                  // 60
    virtual void setOverlayItems(const std::vector<OverlayShape> &items) = 0;                             // 61
    virtual void setOverlayItemPairs(const std::vector<OverlayShape> &first, const std::vector<OverlayShape> &second) = 0; // 62
    virtual void getDisplayRect(int32_t *left, int32_t *top, int32_t *width, int32_t *height) = 0;       // 63
    // From here to the end the slots have bodies, so an implementation without fisheye or hardware
    // decoding still compiles. The defaults answer -1 or false where there is a result and
    // otherwise do nothing. VideoPlayer overrides all ten.
    virtual int initFisheye() { return -1; }                                                              // 64
    virtual void uninitFisheye() {}                                                                       // 65
    virtual void setFisheyeMountMode(int32_t) {}                                                          // 66
    virtual void setFisheyeLayout(int32_t) {}                                                             // 67
    virtual void moveFisheyeRegion(int32_t, int32_t, int32_t, int32_t) {}                                 // 68
    // The default body leaves both outputs unwritten, so a caller working through the interface
    // should initialise x and y before the call.
    virtual void getFisheyeRegionPosition(int32_t, int32_t *, int32_t *) {}                               // 69
    virtual void setFisheyeRegionPosition(int32_t, int32_t, int32_t) {}                                   // 70
    virtual bool setHardwareDecode(bool) { return false; }                                                // 71
    virtual void setHardwareDecodeFlag(bool) {}                                                           // 72
    virtual void enableHardwareDecode(int32_t) {}                                                         // 73
};

// The inline forwards dereference m_engine without a test, so it has to point to a live engine
// from the end of the constructor until the destructor. A new slot needs its override here as
// well: the pure ones make the class abstract if left out, while the ones with default bodies
// would silently keep the default.
class VideoPlayer : public IVideoPlayer
{
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void setDrawFuncForRender(int32_t handle, RenderDrawCallback callback, uintptr_t user, uint8_t flag) override;
    void setDecodeCallBack(uintptr_t user, DecodeCallBack callback, uintptr_t value) override;
    void setStretchVideo(bool flag) override { m_engine->setStretch(flag); }
    void setDrawMode(int32_t mode) override { m_engine->setDrawMode(mode); }
    // The mode becomes the decoder's open mode, so its effect has to be looked for in how the
    // engine opens its decoder. setLivePlayFlag and setMaxDelayTime are separate settings and are
    // not changed by this line.
    void setRealtimeMode(int32_t mode) override { m_engine->setDecoderOpenMode(mode); }
    void reserved6(int32_t) override {}
    void reserved7(int32_t) override {}
    void setUseTimestampForVideo(bool flag) override;
    void reserved9(int32_t) override {}
    void reserved10(int32_t) override {}
    void reserved11(int32_t) override {}
    void setInputQueueMaxSize(int32_t size) override { m_engine->setInputQueueMaxSize(size); }
    void setDisplayWindow(uint64_t window, int32_t left, int32_t top, int32_t width, int32_t height) override;
    // The engine's setDisplayWindow is called with the window alone. The method of the same name
    // in this class, one slot earlier, also takes a rectangle; do not mistake one for the other
    // when following a call.
    void setWindow(uint64_t window) override { m_engine->setDisplayWindow(window); }
    void setDisplayRect(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void refreshWindow() override { m_engine->refreshWindow(); }
    void setDrawVideoFlag(bool flag) override { m_engine->setDrawVideo(flag ? 1 : 0); }
    void setAutoResize(bool flag) override { m_engine->setAutoResize(flag); }
    void reserved19(int32_t) override {}
    void setLivePlayFlag(bool flag) override { m_engine->setLivePlayFlag(flag); }
    int getLivePlayFlag(uint8_t *flag) override;
    void setMaxDelayTime(int32_t ms) override { m_engine->setMaxDelayTime(ms); }
    int getMaxDelayTime(int32_t *ms) override;
    // Any nonzero value switches the flag on, so 1, 2 and -1 have the same effect and only 0
    // switches it off.
    void setUseReverseTimestampForVideo(int32_t flag) override { m_engine->setUseReverseTimestampForVideo(flag != 0); }
    // The five calls from open to stop, close apart, return the engine's own code unchanged, so a
    // new result code in the engine becomes visible to users of the interface at once.
    int open() override { return m_engine->open(); }
    void close() override { m_engine->close(); }
    int play() override { return m_engine->play(); }
    int pause() override { return m_engine->pause(); }
    int stop() override { return m_engine->stop(); }
    void stepFrame() override;
    void setAutoClearQueueFlag(bool flag) override;
    void clearVideoQueue() override;
    int pushVideoFrame(AVData *) override { return 0; }
    // The names cross here: the interface's pushAVData calls the engine's pushVideoFrame. The
    // engine's result is returned as it is, so a caller can tell a refused frame from an accepted
    // one.
    int pushAVData(AVData *frame) override { return m_engine->pushVideoFrame(frame); }
    bool isVideoQueueEmpty() override { return m_engine->isQueueEmpty(); }
    bool isVideoQueueFull() override { return m_engine->isQueueFull(); }
    // The constant says nothing about the engine's state; it only satisfies the pure slot.
    // reserved53 is filled in the same way.
    int reserved37() override { return 0; }
    void setRate(float rate) override { m_engine->setRate(rate); }
    int getRate(float *rate) override;
    int setVideoBrightness(int32_t value) override;
    int getVideoBrightness(int32_t *value) override;
    int setVideoContrast(int32_t value) override;
    int getVideoContrast(int32_t *value) override;
    int setVideoHue(int32_t value) override;
    int getVideoHue(int32_t *value) override;
    int setVideoSaturation(int32_t value) override;
    int getVideoSaturation(int32_t *value) override;
    int resetVideoEffect() override;
    // "Played" means decoded here: the number comes from the engine's last decoded frame, and the
    // time stamp below does too. Code that needs what is on the screen at this moment cannot rely
    // on either of them.
    int64_t getLastPlayedSequence() override { return m_engine->getLastDecodedSequence(); }
    int64_t getLastPlayedTimestamp() override { return m_engine->getLastDecodedTimeStamp(); }
    void getPictureSize(int32_t *width, int32_t *height) override { m_engine->getPictureSize(width, height); }
    int snapShot(const char *pathUtf8, const char *type) override { return m_engine->snapShot(pathUtf8, type); }
    int reserved53(int32_t, int32_t, int32_t) override { return 0; }
    int zoomInVideo() override;
    int zoomInVideoEx(int32_t x, int32_t y, int32_t width, int32_t height) override;
    int zoomOutVideo() override;
    int restoreVideo() override;
    VideoRenderRGB *setRenderCallback(uintptr_t user, RenderDrawCallback callback, uintptr_t value) override;
    // This forward goes two levels below the engine, to the renderer inside its video render
    // object. A change to how the engine holds its renderer therefore reaches this header too.
    void setRenderFlag(uint8_t flag) override { m_engine->videoRender().renderer().setRenderFlag(flag); }
    void setPrivateDataEnable(uint8_t flag) override;
    void setOverlayItems(const std::vector<OverlayShape> &items) override;
    void setOverlayItemPairs(const std::vector<OverlayShape> &first, const std::vector<OverlayShape> &second) override;
    void getDisplayRect(int32_t *left, int32_t *top, int32_t *width, int32_t *height) override;
    int initFisheye() override;
    void uninitFisheye() override { m_engine->uninitFisheye(); }
    void setFisheyeMountMode(int32_t mode) override { m_engine->setFisheyeMountMode(mode); }
    void setFisheyeLayout(int32_t layout) override { m_engine->setFisheyeLayout(layout); }
    // Region number, offsets and zoom step pass through unchecked, so whatever range applies to
    // them has to be kept by the caller or enforced in the engine.
    void moveFisheyeRegion(int32_t region, int32_t dx, int32_t dy, int32_t zoomStep) override
    {
        m_engine->moveFisheyeRegion(region, dx, dy, zoomStep);
    }
    void getFisheyeRegionPosition(int32_t region, int32_t *x, int32_t *y) override
    {
        m_engine->getFisheyeRegionPosition(region, x, y);
    }
    void setFisheyeRegionPosition(int32_t region, int32_t x, int32_t y) override
    {
        m_engine->setFisheyeRegionPosition(region, x, y);
    }
    bool setHardwareDecode(bool flag) override;
    // Gives the engine a plain 1 or 0 and reports nothing back. setHardwareDecode is the variant
    // with a bool result, for callers that need an answer.
    void setHardwareDecodeFlag(bool flag) override { m_engine->setHardwareDecode(flag ? 1 : 0); }
    void enableHardwareDecode(int32_t value) override;

    // Opens the whole engine to code that holds a VideoPlayer, beyond what the interface offers.
    // The reference is good only while the engine behind m_engine exists, so it must not be kept
    // longer than this object.
    H264VideoPlayer &engine() { return *m_engine; }

private:
    // A raw pointer without a default value: the constructor has to set it before any forward
    // runs, and nothing releases the engine automatically when this object goes away.
    H264VideoPlayer *m_engine;
};

#endif
