// Two-way talk end to end: the simulator's talk road, the fake sound card's microphone and
// speaker, and an independent G.711 reference (g711_reference.py). Frames sent equal the
// reference A-law of the fed PCM with sequences 0, 1, 2...; the device's tone, plain or in
// MPEG-TS, plays as the reference decoding of what it sent; refusals, failed connects and
// silence drive the receive path; a microphone that does not open leaves nothing running; stop
// ends everything.
#include "../base/TempFolder.h"
#include "AudioSupport.h"
#include "media/TalkSession.h"
#include "platform/FakeSoundDevice.h"
#include "../services/LiveDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {
using servicetest::LiveDevice;

template <class Cond> bool eventually(Cond cond, int ms = 8000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    return true;
}

// The reference tables, made once per process.
struct Reference
{
    std::string alawEnc, alawDec;
    Reference()
    {
        TempFolder tmp;
        audiotest::run("python3 " + vmtest::sourcePath("tests/sdk/media/g711_reference.py") + " " + tmp.path());
        alawEnc = TempFolder::read(tmp.path("alaw.enc"));
        alawDec = TempFolder::read(tmp.path("alaw.dec"));
    }
    std::string encode(const std::string &pcm) const
    {
        std::string out;
        for (double s : audiotest::samplesOf(pcm))
            out += alawEnc[static_cast<size_t>(static_cast<int>(s) + 32768)];
        return out;
    }
    std::string decode(const std::string &codes) const
    {
        std::string out;
        for (unsigned char c : codes)
            out += alawDec.substr(2 * c, 2);
        return out;
    }
};

const Reference &reference()
{
    static const Reference r;
    return r;
}

// What the simulator's microphone sends: 20 ms A-law frames of its 697 Hz tone.
std::string deviceFrame(int n)
{
    std::string pcm;
    for (int i = 0; i < 160; ++i) {
        const auto s = static_cast<int16_t>(std::lround(8000 * std::sin(2 * M_PI * 697 * (n * 160 + i) / 8000.0)));
        pcm += static_cast<char>(s & 0xFF);
        pcm += static_cast<char>((s >> 8) & 0xFF);
    }
    return reference().encode(pcm);
}

class TalkTest : public ::testing::Test
{
protected:
    void start(std::vector<std::string> args = {})
    {
        args.insert(args.end(), {"--talk-file", folder.path("talk.bin")});
        device = std::make_unique<LiveDevice>(args);
        ASSERT_TRUE(device->login());
        talk.setSessionId(device->sessionId);
        talk.setTimings(timings);
    }
    size_t count(int cmd) const { return device->commands(cmd).size(); }
    std::vector<testsupport::Json> talkFrames() const
    {
        std::vector<testsupport::Json> out;
        for (testsupport::Json &e : device->sim.requests())
            if (e.has("talk_frame"))
                out.push_back(e["talk_frame"]);
        return out;
    }
    // The speaker's whole blocks that are not silence, in order.
    std::string soundPlayed(size_t atLeast)
    {
        std::string sound;
        eventually([&] {
            card.advance(1000);
            const std::string played = card.played();
            sound.clear();
            for (size_t b = 0; b + 1000 <= played.size(); b += 1000)
                if (played.find_first_not_of('\0', b) < b + 1000)
                    sound += played.substr(b, 1000);
            return sound.size() >= atLeast;
        });
        return sound;
    }

    TempFolder folder;
    FakeSoundCard card;
    TalkTimings timings = TalkTimings::defaults();
    std::unique_ptr<LiveDevice> device;
    RemoteInterPhoneIpml talk;
};

} // namespace

// Both directions, with the device's audio in either pack format (plain frames or MPEG-TS).
class TalkBothPackFormats : public TalkTest, public ::testing::WithParamInterface<int>
{
};

INSTANTIATE_TEST_SUITE_P(PackFormat, TalkBothPackFormats, ::testing::Values(1, 2));

TEST_P(TalkBothPackFormats, BothDirectionsEndToEnd)
{
    start({"--talk-pack", std::to_string(GetParam())});
    talk.setCodec(102);
    ASSERT_EQ(talk.start(), 0);
    EXPECT_EQ(talk.start(), -505);
    EXPECT_EQ(talk.captureThread().device().blockSize(), 320);
    const std::string pcm = audiotest::tone(440, 160 * 20, 6000) ;
    card.feedMicrophone(pcm);
    ASSERT_TRUE(eventually([&] { return talkFrames().size() >= 20; }));
    const auto frames = talkFrames();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(frames[i]["seq"].asInt(), i);
        EXPECT_EQ(frames[i]["bytes"].asInt(), 160);
        EXPECT_EQ(frames[i]["codec"].asInt(), 102);
    }
    EXPECT_EQ(TempFolder::read(folder.path("talk.bin")), reference().encode(pcm));

    const std::string sound = soundPlayed(4000);
    ASSERT_GE(sound.size(), 4000u);
    bool found = false;
    for (int n0 = 0; n0 < 2000 && !found; ++n0) {
        std::string expected;
        for (int n = n0; expected.size() < sound.size(); ++n)
            expected += reference().decode(deviceFrame(n));
        found = expected.compare(0, sound.size(), sound) == 0;
    }
    EXPECT_TRUE(found) << "the speaker played something else than the device's tone";

    talk.stop();
    EXPECT_FALSE(talk.running());
    EXPECT_EQ(talk.receiveSession(), nullptr);
    EXPECT_FALSE(talk.captureThread().isRunning());
    EXPECT_FALSE(card.captureOpen());
    EXPECT_FALSE(card.playbackOpen());
    EXPECT_EQ(count(35036), 1u);
    EXPECT_EQ(count(35032), 1u);
}

TEST_F(TalkTest, RefusedAudioInEndsTheReceivePathWhileSendingGoesOn)
{
    start({"--fault", "refuse=-506:35034"});
    ASSERT_EQ(talk.start(), 0);
    RemoteAudioSession *session = talk.receiveSession();
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(eventually([&] { return !session->running(); }));
    EXPECT_EQ(session->connectAttempts(), 1);
    EXPECT_EQ(session->lastNotifiedState(), 12);
    card.feedMicrophone(audiotest::tone(300, 160 * 5));
    EXPECT_TRUE(eventually([&] { return talkFrames().size() >= 5; }));
    talk.stop();
}

TEST_F(TalkTest, ThreeFailedConnectsEndTheReceivePath)
{
    timings.retryMs = 100;
    start({"--fault", "refuse=-502:35034"});
    ASSERT_EQ(talk.start(), 0);
    RemoteAudioSession *session = talk.receiveSession();
    ASSERT_TRUE(eventually([&] { return !session->running(); }));
    EXPECT_EQ(session->connectAttempts(), 3);
    EXPECT_EQ(session->lastNotifiedState(), 4);
    const auto tries = device->commands(35034);
    ASSERT_EQ(tries.size(), 3u);
    EXPECT_GE(tries[2]["t"].number - tries[0]["t"].number, 0.2);
    talk.stop();
}

TEST_F(TalkTest, ASilenceAboveTheGapReconnectsWithoutNotification)
{
    timings.gapMs = 300;
    start({"--fault", "audio-stop=5"});
    ASSERT_EQ(talk.start(), 0);
    ASSERT_TRUE(eventually([&] { return count(35034) >= 2; }));
    EXPECT_EQ(talk.receiveSession()->lastNotifiedState(), 0);
    talk.stop();
    EXPECT_EQ(count(35036), count(35034)); // every audio-in channel opened was released
}

TEST_F(TalkTest, AMicrophoneThatDoesNotOpenLeavesNothingRunning)
{
    start();
    card.refuseCapture(true);
    EXPECT_EQ(talk.start(), -603);
    EXPECT_FALSE(talk.running());
    EXPECT_EQ(talk.receiveSession(), nullptr);
    EXPECT_FALSE(talk.captureThread().isRunning());
    EXPECT_FALSE(talk.talkController().talkOpen());
    EXPECT_EQ(count(35033), 1u);
    EXPECT_EQ(count(35032), 1u);
}

TEST(TalkCaptureThreadTest, BlockSizePerCodec)
{
    const std::pair<int, int> table[] = {{101, 480}, {107, 640}, {102, 320}, {103, 320}, {108, 320}, {110, 320}};
    for (const auto &[codec, block] : table)
        EXPECT_EQ(TalkCaptureThread::blockSizeOf(codec), block) << codec;
}
