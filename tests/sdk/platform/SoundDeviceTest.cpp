// The ALSA sound devices on ALSA's "null" PCM (opens without a card, unpaced)
// and on "default" without a card (refused, with the device and ALSA's reason
// in the library log); the device names from the environment.
#include "platform/DebuggerOutput.h"
#include "platform/SoundDevice.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

namespace {

// Held by sink while it appends and by LogCapture::text while it copies, so a copy never sees a
// half-made append.
std::mutex g_lock;
std::string g_log;
void sink(const char *text)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_log += text;
}

// Installs sink for the lifetime of the object and puts the earlier sink back on destruction, so a
// test that leaves early still restores it. All captures write into the one g_log, which the
// constructor clears, so two of them must not overlap.
struct LogCapture
{
    LogCapture()
    {
        g_log.clear();
        previous = setDebuggerSink(sink);
    }
    ~LogCapture() { setDebuggerSink(previous); }
    std::string text()
    {
        std::lock_guard<std::mutex> hold(g_lock);
        return g_log;
    }
    DebuggerSink previous;
};

} // namespace

TEST(AlsaSoundDeviceTest, NullDevicePlaysAndCaptures)
{
    auto play = createAlsaPlayback("null");
    ASSERT_TRUE(play->open(1000, 6));
    ASSERT_TRUE(play->start());
    // One whole block of the size written below has to fit before the first write.
    EXPECT_GE(play->roomBytes(), 1000);
    const std::string block(1000, '\x11');
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(play->write(block.data(), 1000), 0);
    EXPECT_GE(play->delayBytes(), 0);
    EXPECT_TRUE(play->stop());
    play->close();

    auto capture = createAlsaCapture("null");
    ASSERT_TRUE(capture->open(320, 6));
    ASSERT_TRUE(capture->start());
    // Filled with a non-zero byte, so the zeros expected after the read can only come from the
    // device.
    std::string buf(320, '\x55');
    EXPECT_EQ(capture->read(buf.data(), 320, 100), 320);
    EXPECT_EQ(buf, std::string(320, '\0'));
    capture->close();
    // After close a read answers with a negative errno in place of a byte count.
    EXPECT_EQ(capture->read(buf.data(), 320, 10), -EBADF);
}

TEST(AlsaSoundDeviceTest, DefaultWithoutACardIsRefusedAndLogged)
{
    if (std::filesystem::exists("/proc/asound/cards") && !std::getenv("MORVANE_SOUND_PLAYBACK"))
        GTEST_SKIP() << "this machine has a sound card: \"default\" opens";
    // Must stand before the two opens, since only text sent from here on is collected.
    LogCapture log;
    EXPECT_FALSE(createAlsaPlayback("default")->open(1000, 6));
    EXPECT_FALSE(createAlsaCapture("default")->open(320, 6));
    const std::string text = log.text();
    EXPECT_NE(text.find("sound playback device \"default\" does not open"), std::string::npos) << text;
    EXPECT_NE(text.find("sound capture device \"default\" does not open"), std::string::npos) << text;
}

TEST(AlsaSoundDeviceTest, EnvironmentNamesTheDevices)
{
    // The environment belongs to the whole process: the variable is cleared first to see the
    // default, and both are cleared at the end so that later tests do not inherit them.
    unsetenv("MORVANE_SOUND_PLAYBACK");
    EXPECT_EQ(sounddevice::playbackName(), "default");
    setenv("MORVANE_SOUND_PLAYBACK", "null", 1);
    setenv("MORVANE_SOUND_CAPTURE", "hw:3", 1);
    EXPECT_EQ(sounddevice::playbackName(), "null");
    EXPECT_EQ(sounddevice::captureName(), "hw:3");
    auto play = sounddevice::createPlayback();
    EXPECT_TRUE(play->open(1000, 6)); // "null" by the variable
    unsetenv("MORVANE_SOUND_PLAYBACK");
    unsetenv("MORVANE_SOUND_CAPTURE");
}
