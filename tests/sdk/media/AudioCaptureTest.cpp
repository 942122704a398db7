// The talk microphone over the fake sound card: frame sizes per codec and
// block, numbering from 0, time stamps from the tick time on by each block's
// duration, the A-law bytes of the fed PCM, refusals before any device, and -605/-603
// from the library's own devices without a sound card.
#include "AudioSupport.h"
#include "media/AudioCaptureDevice.h"
#include "media/G711Codec.h"
#include "media/AudioPlayer.h"
#include "media/TalkSession.h"
#include "platform/DebuggerOutput.h"
#include "platform/FakeSoundDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

TEST(AudioCaptureTest, FramesPerCodecAndBlock)
{
    // {codec, block, bytes of each of the first frames, time stamp step}
    struct Case { int codec, block; std::vector<int> sizes; int64_t step; };
    const std::vector<Case> cases = {
        {101, 480, {24, 24, 24}, 30000},
        {102, 320, {160, 160, 160}, 20000},
        {103, 320, {160, 160}, 20000},
        {107, 640, {36, 36}, 40000},
        {108, 320, {320}, 20000},
        {110, 320, {0, 0, 0, 0, 0, 0}, 20000}, // collecting the first 1024-sample frame
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.codec);
        FakeSoundCard card;
        AudioCaptureDevice mic;
        mic.setCodec(c.codec);
        mic.setBlockSize(c.block);
        mic.setClock([] { return int64_t(1234567890123); });
        ASSERT_TRUE(mic.open());
        EXPECT_TRUE(card.captureOpen());
        const std::string pcm = audiotest::tone(500, c.block / 2 * static_cast<int>(c.sizes.size()));
        card.feedMicrophone(pcm);
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            AVData frame;
            ASSERT_TRUE(mic.readFrame(frame)) << i;
            EXPECT_EQ(frame.getDataLength(), c.sizes[i]) << i;
            EXPECT_EQ(frame.getSequenceId(), static_cast<int>(i));
            EXPECT_EQ(frame.getTimeStamp(), 1234567890123 + static_cast<int64_t>(i) * c.step);
            EXPECT_EQ(frame.getEncoderType(), c.codec);
            EXPECT_EQ(frame.getMediaType(), 2);
            if (c.codec == 102) {
                std::string expected(160, '\0');
                int n = 0;
                G711AEncoder().encode(pcm.data() + i * 320, 320, expected.data(), 160, &n);
                EXPECT_EQ(std::string(reinterpret_cast<char *>(frame.getData()), 160), expected);
            }
        }
        AVData none;
        EXPECT_FALSE(mic.readFrame(none)); // nothing fed: no frame after the wait
        mic.close();
        EXPECT_FALSE(card.captureOpen());
    }
}

TEST(AudioCaptureTest, RefusalsLeaveNoDeviceOpen)
{
    FakeSoundCard card;
    AudioCaptureDevice mic;
    mic.setCodec(104);
    EXPECT_FALSE(mic.open());
    EXPECT_EQ(card.captureOpens(), 0); // refused before any device
    mic.setCodec(102);
    card.refuseCapture(true);
    EXPECT_FALSE(mic.open());
    EXPECT_FALSE(mic.isOpen());
    AVData frame;
    EXPECT_FALSE(mic.readFrame(frame));
}

// The library's own devices on a machine without a sound card: "default" does not open; the
// player answers -605, the talk microphone -603, and the library log names the device.
TEST(AudioCaptureTest, WithoutASoundCardThePlayerGives605AndTheMicrophone603)
{
    if (std::filesystem::exists("/proc/asound/cards"))
        GTEST_SKIP() << "this machine has a sound card: \"default\" opens";
    unsetenv("MORVANE_SOUND_PLAYBACK");
    unsetenv("MORVANE_SOUND_CAPTURE");
    static std::string log;
    log.clear();
    const DebuggerSink previous = setDebuggerSink([](const char *text) { log += text; });
    DirectSoundAudioPlayer player;
    EXPECT_EQ(player.open(), -605);
    TalkCaptureThread capture(nullptr);
    capture.setCodec(102);
    EXPECT_EQ(capture.startCapture(), -603);
    EXPECT_FALSE(capture.isRunning());
    setDebuggerSink(previous);
    EXPECT_NE(log.find("sound playback device \"default\" does not open"), std::string::npos) << log;
    EXPECT_NE(log.find("sound capture device \"default\" does not open"), std::string::npos) << log;
}
