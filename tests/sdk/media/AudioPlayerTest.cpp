// The audio player over the fake sound card: codec switching, the PCM queue
// rules, the refill step, lost buffers, the volume applied to the samples,
// and the refill thread playing what was queued.
#include "AudioSupport.h"
#include "media/AudioPlayer.h"
#include "media/G711Codec.h"
#include "platform/DebuggerOutput.h"
#include "platform/FakeSoundDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

namespace {

// Collects the library log for the tests. sink appends and logText reads under the same lock, so
// text may arrive from another thread, such as the player's refill thread, while a test looks at
// it.
std::mutex g_lock;
std::string g_log;
void sink(const char *text)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_log += text;
}

std::string logText()
{
    // The copy to be returned is made while the lock is still held.
    std::lock_guard<std::mutex> hold(g_lock);
    return g_log;
}

// A frame of the given codec whose channel flag lets the whole payload through.
struct Frame
{
    // The bytes are copied into the frame first, because the address passed to data must outlast a
    // temporary argument.
    Frame(int codec, const std::string &bytes, int channelFlag = 0) : payload(bytes)
    {
        data.setEncoderType(codec);
        data.setMediaType(2);
        data.setAuxValue3(channelFlag);
        data.setDataPointer(reinterpret_cast<uint8_t *>(payload.data()), static_cast<int32_t>(payload.size()));
    }
    std::string payload;
    AVData data;
};

std::string alaw(const std::string &pcm)
{
    // Two PCM bytes become one A-law code, so half the size is exactly enough.
    std::string out(pcm.size() / 2, '\0');
    int n = 0;
    G711AEncoder().encode(pcm.data(), static_cast<int>(pcm.size()), out.data(), static_cast<int>(out.size()), &n);
    return out;
}

class AudioPlayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // g_log is shared by all tests here, so text from the test before is dropped before the
        // sink goes in.
        g_log.clear();
        previous = setDebuggerSink(sink);
    }
    void TearDown() override { setDebuggerSink(previous); }

    // Declared before the player, so the card is there when the player is built and is still there
    // when it is destroyed.
    FakeSoundCard card;
    DirectSoundAudioPlayer player;
    DebuggerSink previous = nullptr;
};

} // namespace

TEST_F(AudioPlayerTest, QueueRules)
{
    // 160 samples give 160 codes, which the player decodes back to 320 bytes per frame.
    const std::string codes = alaw(audiotest::tone(400, 160));
    Frame g711a(102, codes);
    EXPECT_EQ(player.inputData(&g711a.data), 0); // closed: dropped
    EXPECT_TRUE(player.isEmpty());

    ASSERT_EQ(player.open(), 0);
    EXPECT_EQ(card.playbackOpens(), 1);
    EXPECT_EQ(player.inputData(&g711a.data), 0);
    EXPECT_NE(logText().find("Now EncoderType:102\n"), std::string::npos);
    EXPECT_EQ(player.queuedBytes(), 320);
    for (int i = 2; i <= 48; ++i) {
        ASSERT_EQ(player.inputData(&g711a.data), 0) << i;
        // The queue reports full from 12000 bytes on, first at the 38th frame with 12160, yet it
        // still accepts frames up to the 48th.
        EXPECT_EQ(player.isFull(), player.queuedBytes() >= 12000) << i;
    }
    EXPECT_EQ(player.queuedBytes(), 15360);
    EXPECT_TRUE(player.isFull());
    // The 49th frame is refused whole and the queue stays as it was.
    EXPECT_EQ(player.inputData(&g711a.data), -13);
    EXPECT_EQ(player.queuedBytes(), 15360);

    player.clear();
    Frame g711u(103, codes);
    EXPECT_EQ(player.inputData(&g711u.data), 0);
    EXPECT_EQ(player.currentCodec(), 103);
    Frame g722(104, codes);
    // An unsupported codec is refused each time it comes. The player keeps 103 as its current
    // codec, along with the 320 bytes already queued.
    EXPECT_EQ(player.inputData(&g722.data), -1);
    EXPECT_EQ(player.inputData(&g722.data), -1);
    EXPECT_EQ(player.currentCodec(), 103);
    EXPECT_EQ(player.queuedBytes(), 320);
}

TEST_F(AudioPlayerTest, ChannelModePicksAHalf)
{
    ASSERT_EQ(player.open(), 0);
    const std::string codes = alaw(audiotest::tone(300, 320));
    // {channel flag, channel mode, the payload bytes decoded}
    struct Case { int flag, mode; std::string decoded; };
    // With flag 1, mode 1 takes the first half of the payload, mode 2 the second, mode 0 all of it
    // and mode 7 nothing. With flag 0 the mode does not matter.
    const std::vector<Case> cases = {
        {1, 2, codes.substr(160)}, {1, 1, codes.substr(0, 160)}, {1, 0, codes}, {1, 7, ""}, {0, 2, codes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.flag) + "/" + std::to_string(c.mode));
        player.clear();
        player.setChannelMode(c.mode);
        Frame f(102, codes, c.flag);
        // Mode 7 also answers 0: a frame that contributes no bytes is not an error.
        EXPECT_EQ(player.inputData(&f.data), 0);
        // Each code becomes two PCM bytes, so a half of 160 codes queues 320.
        ASSERT_EQ(player.queuedBytes(), static_cast<int>(c.decoded.size() * 2));
        for (int i = 0; i < 10 && !c.decoded.empty(); ++i)
            player.refillStep();
    }
}

TEST_F(AudioPlayerTest, RefillStepMovesWholeBlocks)
{
    ASSERT_EQ(player.open(), 0);
    DirectSoundPlayDevice &device = player.device();
    // Empty queue: a silent block whenever less than a block waits.
    EXPECT_TRUE(player.refillStep());
    // A block is 1000 bytes, and the return value true asks the caller to pause.
    EXPECT_EQ(card.pendingBytes(), 1000);
    EXPECT_TRUE(player.refillStep());
    // A whole block is already waiting, so no more silence is added.
    EXPECT_EQ(card.pendingBytes(), 1000);
    // 2500 queued, 3000 free: two blocks go, 500 stay.
    device.writeBlock(nullptr, 0);
    // A write without data still adds a full silent block. Three blocks now wait in a 6000-byte
    // buffer, which leaves 3000 free.
    device.writeBlock(nullptr, 0);
    ASSERT_EQ(device.freeBytes(), 3000);
    // Codec 108 is plain PCM, so 1250 samples queue as 2500 bytes.
    Frame f(108, audiotest::tone(500, 1250));
    ASSERT_EQ(player.inputData(&f.data), 0);
    EXPECT_FALSE(player.refillStep()); // wrote: no pause
    EXPECT_EQ(player.queuedBytes(), 500);
    EXPECT_EQ(card.pendingBytes(), 5000);
    // 3000 queued, 1000 free: one block; then no room: nothing written, pause.
    ASSERT_EQ(player.inputData(&f.data), 0);
    // The 500 bytes left over plus 2500 new ones make 3000, but there is room for just one block.
    EXPECT_FALSE(player.refillStep());
    EXPECT_EQ(player.queuedBytes(), 2000);
    EXPECT_EQ(card.pendingBytes(), 6000);
    EXPECT_TRUE(player.refillStep());
    EXPECT_EQ(player.queuedBytes(), 2000);
    // Played in order: three silent blocks, then the queued PCM.
    card.advance(6000);
    const std::string pcm = f.payload + f.payload;
    // The 500 bytes left from the first frame must come before the second frame's data, so the
    // played PCM is compared across that seam.
    EXPECT_EQ(card.played(), std::string(3000, '\0') + pcm.substr(0, 3000));
}

TEST_F(AudioPlayerTest, LostBufferIsRecoveredAndTheBlockWrittenAgain)
{
    ASSERT_EQ(player.open(), 0);
    const std::string pcm = audiotest::tone(800, 500);
    // The next write finds the buffer lost. writeBlock has to recover it and write again within
    // the same call, so the block arrives once and the caller sees success.
    card.loseNextWrites(1);
    EXPECT_TRUE(player.device().writeBlock(pcm.data(), 1000));
    EXPECT_EQ(card.recovers(), 1);
    EXPECT_EQ(card.pendingBytes(), 1000);
    card.advance(1000);
    EXPECT_EQ(card.played(), pcm);
    // A short block is padded with silence.
    EXPECT_TRUE(player.device().writeBlock(pcm.data(), 300));
    card.advance(1000);
    EXPECT_EQ(card.played().substr(1000), pcm.substr(0, 300) + std::string(700, '\0'));
}

TEST_F(AudioPlayerTest, VolumeRoundTripsAndScalesTheSamples)
{
    // 42 is a marker: if it is unchanged after the call, the closed player did not write a volume.
    int percent = 42;
    EXPECT_EQ(player.getVolume(&percent), 0);
    EXPECT_EQ(percent, 42); // closed: untouched
    ASSERT_EQ(player.open(), 0);
    struct Case { int percent, centibels, back; };
    // The device value is (percent - 100) x 100, so 75 becomes -2500, and reading it back reverses
    // the sum.
    for (const Case &c : {Case{75, -2500, 75}, Case{100, 0, 100}, Case{50, -5000, 50}, Case{0, -10000, 0}}) {
        EXPECT_EQ(player.setVolume(c.percent), 0);
        EXPECT_EQ(player.device().volume(), c.centibels);
        EXPECT_EQ(player.getVolume(&percent), 0);
        EXPECT_EQ(percent, c.back);
    }
    player.setVolume(101); // outside the buffer's range: refused, kept
    // 101 would come out at 100, above the top value of 0, so the -10000 set by the last case
    // stays.
    EXPECT_EQ(player.device().volume(), -10000);

    player.setVolume(75);
    // A loud tone keeps the scaled samples large compared with the tolerance of 1.
    const std::string pcm = audiotest::tone(1000, 500, 20000);
    ASSERT_TRUE(player.device().writeBlock(pcm.data(), 1000));
    card.advance(1000);
    const auto in = audiotest::samplesOf(pcm), out = audiotest::samplesOf(card.played());
    ASSERT_EQ(in.size(), out.size());
    // The volume is in hundredths of a decibel: -2500 is -25 dB, a factor of about 0.056, which
    // turns 20000 into about 1125. The tolerance covers rounding to whole samples.
    const double gain = std::pow(10.0, -2500 / 2000.0);
    for (size_t i = 0; i < in.size(); ++i)
        ASSERT_NEAR(out[i], in[i] * gain, 1.0) << i;
}

TEST_F(AudioPlayerTest, RefusedDeviceGivesMinus605)
{
    card.refusePlayback(true);
    EXPECT_EQ(player.open(), -605);
    EXPECT_FALSE(player.opened());
    EXPECT_NE(logText().find("does not open"), std::string::npos);
}

TEST_F(AudioPlayerTest, RefillThreadPlaysTheQueueAndStopDropsIt)
{
    ASSERT_EQ(player.open(), 0);
    const std::string pcm = audiotest::tone(600, 3000);
    Frame f(108, pcm);
    // Queued before play, so the thread finds PCM at its first step and no silence precedes it.
    ASSERT_EQ(player.inputData(&f.data), 0);
    ASSERT_EQ(player.play(), 0);
    EXPECT_TRUE(player.refilling());
    // The time limit turns a stalled thread into a failed comparison instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (card.played().size() < pcm.size() && std::chrono::steady_clock::now() < deadline) {
        // The fake card consumes data only when told to, so the test plays a block and then sleeps
        // to let the thread refill.
        card.advance(1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Silence may follow once the queue runs dry, so just the first 6000 bytes are compared.
    EXPECT_EQ(card.played().substr(0, pcm.size()), pcm);
    player.stop();
    EXPECT_FALSE(player.refilling());
    EXPECT_TRUE(player.isEmpty());
    // stop leaves the player open, so it still accepts frames.
    ASSERT_EQ(player.inputData(&f.data), 0);
    player.stop(); // queued before stop: never played
    const size_t before = card.played().size();
    player.play();
    // Up to 20000 bytes are played, more than three times the dropped frame, so any leftover of it
    // would be heard.
    for (int i = 0; i < 20; ++i) {
        card.advance(1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::string after = card.played().substr(before);
    // No byte other than zero means that pure silence was played.
    EXPECT_EQ(after.find_first_not_of('\0'), std::string::npos);
    player.close();
    EXPECT_FALSE(card.playbackOpen());
}

// The player's interface hands the caller's format record on; open then sets the playback
// format in it (8 kHz, mono, 16-bit PCM) and keeps the record's codec.
TEST_F(AudioPlayerTest, TheFormatRecordReachesThePlayerAndOpenSetsThePlaybackFormat)
{
    // The calls go through the interface, while the facade gives access to the player inside for
    // checking what arrived.
    AudioPlayer facade;
    IAudioPlayer &audio = facade;
    AudioInfo info;
    info.setSamplesPerSec(44100);
    info.setChannels(2);
    info.setBitsPerSample(8);
    info.setEncodeType(9);
    audio.setAudioInfo(info);
    // A reference to the player's own record, so the checks after open see what open changed.
    const AudioInfo &held = facade.player().audioInfo();
    EXPECT_EQ(44100, held.getSamplesPerSec());
    EXPECT_EQ(9, held.getEncodeType());
    ASSERT_EQ(0, audio.open());
    EXPECT_EQ(8000, held.getSamplesPerSec());
    EXPECT_EQ(1, held.getChannels());
    EXPECT_EQ(16, held.getBitsPerSample());
    // 8000 samples x 1 channel x 2 bytes.
    EXPECT_EQ(16000, held.getAvgBytesPerSec());
    EXPECT_EQ(9, held.getEncodeType()) << "open leaves the codec alone";
    audio.setChannelMode(2);
    EXPECT_EQ(2, audio.getChannelMode());
    EXPECT_TRUE(audio.isEmpty());
    audio.close();
}
