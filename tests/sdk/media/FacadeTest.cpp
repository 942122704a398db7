// The player facades: settings kept until start and forwarded afterwards, the
// live play states and frame routing, the audio routes to the audio player, the
// video effect levels.
#include "EngineSupport.h"

#include "media/Fisheye.h"
#include "media/LivePlayerCore.h"
#include "platform/FakeSoundDevice.h"

namespace {

class Facades : public ManualClockTest
{
};

H264VideoPlayer &engineOf(LivePlayerCore &core)
{
    return static_cast<VideoPlayer *>(core.livePlayer().avPlayer().videoPlayer())->engine();
}

AVFrameData liveFrame(int mediaType, int packType = 1, int frameType = 1)
{
    static uint8_t bytes[8] = {0, 0, 0, 1, 0x65};
    AVFrameData f;
    f.setPackType(packType);
    f.setMediaType(mediaType);
    f.setEncoderType(mediaType == 2 ? 102 : 1);
    f.setFrameType(frameType);
    f.setTimeStamp(1000);
    f.setDataPointer(bytes, sizeof bytes);
    return f;
}

TEST_F(Facades, SettingsAreKeptUntilStartAndForwardedAfterwards)
{
    LivePlayerCore core;
    H264VideoPlayer &engine = engineOf(core);
    EXPECT_TRUE(engine.getLivePlayFlag()); // the live player is live from its construction
    core.setDrawMode(1);
    core.setStretch(true);
    core.setRealtimeMode(1);
    core.setDrawVideoFlag(false);
    core.setAutoResize(true);
    EXPECT_EQ(engine.drawMode(), 3); // not yet
    EXPECT_EQ(core.play(), -6);
    EXPECT_EQ(core.snapShot("x.jpg", "JPG"), 0);
    int32_t value = 0;
    EXPECT_EQ(core.getBrightness(&value), -6);
    ASSERT_EQ(core.start(), 0);
    EXPECT_EQ(core.state(), LivePlayerCore::Started);
    EXPECT_EQ(engine.drawMode(), 1);
    EXPECT_TRUE(engine.stretch());
    EXPECT_EQ(engine.decoderOpenMode(), 1);
    EXPECT_EQ(engine.drawVideo(), 0);
    EXPECT_TRUE(engine.autoResize());
    EXPECT_FALSE(engine.useTimestamps());
    EXPECT_TRUE(engine.autoClear());
    core.setDrawMode(2);
    EXPECT_EQ(engine.drawMode(), 2); // at once
    core.setRealtimeMode(2);
    EXPECT_EQ(engine.decoderOpenMode(), 2);
    EXPECT_EQ(core.start(), 0); // already open: nothing to do
    EXPECT_EQ(core.closePlayer(), 0);
}

TEST_F(Facades, PlayStatesAndRouting)
{
    LivePlayerCore core;
    ASSERT_EQ(core.start(), 0);
    LiveAVPlayer &live = core.livePlayer();
    H264VideoPlayer &engine = engineOf(core);
    EXPECT_EQ(live.playState(), LiveAVPlayer::Stopped);
    EXPECT_EQ(core.pause(), -6);
    EXPECT_EQ(live.inputFrame(liveFrame(1)), 0); // stopped: dropped
    EXPECT_EQ(engine.queueCount(), 0);
    ASSERT_EQ(core.play(), 0);
    EXPECT_EQ(live.playState(), LiveAVPlayer::Playing);
    struct Case {
        AVFrameData frame;
        int result;
        int queued;
    } cases[] = {
        {liveFrame(1), 0, 1},
        {liveFrame(2), 0, 0},    // audio while sound is off: dropped
        {liveFrame(3), -7, 0},   // no such media type
        {liveFrame(1, 2), -7, 0}, // MPEG-TS packets are not plain frames
        {liveFrame(4), 0, 0},    // private data while it is not enabled
    };
    for (const Case &c : cases) {
        const int before = engine.queueCount();
        EXPECT_EQ(live.inputFrame(c.frame), c.result);
        EXPECT_EQ(engine.queueCount() - before, c.queued);
    }
    EXPECT_EQ(core.pause(), 0);
    EXPECT_EQ(live.playState(), LiveAVPlayer::Paused);
    EXPECT_EQ(core.pause(), 0);
    EXPECT_EQ(live.inputFrame(liveFrame(1)), 0);
    EXPECT_GT(engine.queueCount(), 0);
    // play on a paused live player empties the video queue before it resumes
    EXPECT_EQ(core.play(), 0);
    EXPECT_EQ(engine.queueCount(), 0);
    // the queue answers -13 when full
    engine.setMaxDelayTime(0);
    int full = 0;
    for (int i = 0; i < 100; ++i)
        full += live.inputFrame(liveFrame(1)) == -13;
    EXPECT_EQ(full, 10);
    EXPECT_EQ(core.stop(), 0);
    EXPECT_EQ(live.playState(), LiveAVPlayer::Stopped);
    EXPECT_EQ(core.stop(), 0);
}

TEST_F(Facades, AudioRoutesReachTheAudioPlayer)
{
    FakeSoundCard card;
    LivePlayerCore core;
    ASSERT_EQ(core.start(), 0);
    AVPlayer &av = core.livePlayer().avPlayer();
    ASSERT_NE(av.audioPlayer(), nullptr);
    int32_t volume = 0;
    EXPECT_EQ(av.getVolume(&volume), 0); // closed: left alone
    EXPECT_EQ(volume, 0);
    struct Case {
        const char *name;
        int result;
        int want;
    } cases[] = {
        {"open", av.openAudio(), 0},          {"play", av.playAudio(), 0},
        {"pause", av.pauseAudio(), 0},        {"stop", av.stopAudio(), 0},
        {"set volume", av.setVolume(50), 0}, {"get volume", av.getVolume(&volume), 0},
        {"input", av.pushAudioData(nullptr), 0}, {"clear", av.clearAudioQueue(), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.result, c.want) << c.name;
    EXPECT_EQ(volume, 50);
    EXPECT_TRUE(av.isAudioQueueEmpty());
    EXPECT_FALSE(av.isAudioQueueFull());
    av.closeAudio();
    EXPECT_FALSE(card.playbackOpen());
    EXPECT_EQ(core.setVolume(101), -8);
    EXPECT_EQ(core.setVolume(50), -6); // the live player is stopped
    core.play();
    EXPECT_EQ(core.setVolume(50), 0);
    EXPECT_EQ(core.soundOn(), 0);
    EXPECT_TRUE(card.playbackOpen());
    EXPECT_TRUE(core.livePlayer().soundFlag());
    // An audio frame reaches the audio queue while sound is on.
    EXPECT_EQ(core.livePlayer().inputFrame(liveFrame(2)), 0);
    EXPECT_FALSE(av.isAudioQueueEmpty());
    EXPECT_EQ(core.soundOff(), 0);
    EXPECT_FALSE(core.livePlayer().soundFlag());
    EXPECT_FALSE(card.playbackOpen());
    card.refusePlayback(true); // no sound device: the open's -605 comes back
    EXPECT_EQ(core.soundOn(), -605);
    core.soundOff();
    // AVPlayer::pushVideoFrame never reaches the engine
    AVData f = makeFrame(1, 1, 0, 1);
    EXPECT_EQ(av.pushVideoFrame(&f), 0);
    EXPECT_EQ(engineOf(core).queueCount(), 0);
    // the fisheye slots reach the engine (maps built on the processor here)
    engineOf(core).fisheye().setForceCpuBuilder(true);
    EXPECT_EQ(av.initFisheye(), 0);
    EXPECT_TRUE(engineOf(core).fisheyeEnabled());
    av.uninitFisheye();
    EXPECT_FALSE(engineOf(core).fisheyeEnabled());
}

TEST_F(Facades, VideoEffectLevels)
{
    LivePlayerCore core;
    ASSERT_EQ(core.start(), 0);
    H264VideoPlayer &engine = engineOf(core);
    struct Case {
        int (LivePlayerCore::*set)(int32_t);
        int (LivePlayerCore::*get)(int32_t *);
        int level, result, got;
    } cases[] = {
        {&LivePlayerCore::setBrightness, &LivePlayerCore::getBrightness, 60, 0, 60},
        {&LivePlayerCore::setBrightness, &LivePlayerCore::getBrightness, 101, -8, 60},
        {&LivePlayerCore::setContrast, &LivePlayerCore::getContrast, 0, 0, 0},
        {&LivePlayerCore::setHue, &LivePlayerCore::getHue, 25, 0, 25},
        {&LivePlayerCore::setSaturation, &LivePlayerCore::getSaturation, -1, -8, 50},
    };
    for (const Case &c : cases) {
        EXPECT_EQ((core.*c.set)(c.level), c.result);
        int32_t v = -1;
        EXPECT_EQ((core.*c.get)(&v), 0);
        EXPECT_EQ(v, c.got);
    }
    EXPECT_DOUBLE_EQ(engine.adjustParams().brightness, 1.2);
    // the interface itself stores 100 for an out-of-range value
    VideoPlayer &vp = *static_cast<VideoPlayer *>(core.livePlayer().avPlayer().videoPlayer());
    vp.setVideoBrightness(150);
    int32_t v = 0;
    vp.getVideoBrightness(&v);
    EXPECT_EQ(v, 50);
    vp.resetVideoEffect();
    EXPECT_DOUBLE_EQ(engine.adjustParams().contrast, 1.0);
}

} // namespace
