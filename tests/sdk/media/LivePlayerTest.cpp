// The live player against the device simulator: play, pause and status, the value ranges,
// the device's sound on the fake speaker, the key-frame request, the stream facts from the
// session, -503 after a refusal, snapshots (code page 936 names) checked with ffprobe and PSNR in
// both framings, the notification window of an open player (a view that cannot keep up tells
// it), the recorder's consumer rules, and an open that fails leaving nothing behind.
#include "LiveSupport.h"

#include "media/DecoderThreadManager.h"
#include "media/G711Codec.h"
#include "media/RemoteLivePlayer.h"
#include "platform/FakeSoundDevice.h"

#include <sys/stat.h>

namespace {

using namespace livetest;
using servicetest::LiveDevice;

class LivePlayer : public ::testing::Test
{
protected:
    ::testing::AssertionResult startDevice(std::vector<std::string> args, const std::string &codec = "h264",
                                           const std::string &pattern = "bars")
    {
        m_clip = makeClip(codec, pattern);
        if (m_clip.empty())
            return ::testing::AssertionFailure() << "ffmpeg made no clip";
        args.insert(args.end(), {"--media", m_clip});
        m_device = std::make_unique<LiveDevice>(args);
        return m_device->login();
    }

    ::testing::AssertionResult open(RemoteLivePlayer &player, int stream = 1)
    {
        RemotePlayerParam param;
        param.streamId = stream;
        player.setup(m_device->sessionId, param);
        if (const int r = player.open(); r != 0)
            return ::testing::AssertionFailure() << "open: " << r;
        return ::testing::AssertionSuccess();
    }

    size_t count(int cmd) const { return m_device->commands(cmd).size(); }

    TempFolder m_folder;
    std::string m_clip;
    std::unique_ptr<LiveDevice> m_device;
};

TEST_F(LivePlayer, PlayPauseStatusAndTheStreamFactsOfTheSession)
{
    ASSERT_TRUE(startDevice({"--fps", "50"}));
    RemoteLivePlayer player;
    ASSERT_TRUE(open(player));
    EXPECT_EQ(player.open(), -505);
    int32_t status = 0;
    EXPECT_EQ(player.getPlayStatus(&status), 0);
    EXPECT_EQ(status, 1);
    const struct {
        int (RemoteLivePlayer::*op)();
        int result;
        int status;
    } steps[] = {
        {&RemoteLivePlayer::pause, -6, 1}, // a stopped player does not pause
        {&RemoteLivePlayer::play, 0, 3},   {&RemoteLivePlayer::play, 0, 3},
        {&RemoteLivePlayer::pause, 0, 2},  {&RemoteLivePlayer::pause, 0, 2},
        {&RemoteLivePlayer::play, 0, 3},
    };
    for (const auto &step : steps) {
        EXPECT_EQ((player.*step.op)(), step.result);
        player.getPlayStatus(&status);
        EXPECT_EQ(status, step.status);
    }
    ASSERT_TRUE(eventually([&] { return player.session()->width() != 0; }));
    int32_t value = 0, width = 0, height = 0;
    EXPECT_EQ(player.getCurrentEncodeType(&value), 0);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(player.getCurrentFrameRate(&value), 0);
    EXPECT_EQ(value, 50);
    EXPECT_EQ(player.getCurrentBitRate(&value), 0);
    EXPECT_GT(value, 0);
    EXPECT_EQ(player.getPictureSize(&width, &height), 0);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);
    EXPECT_EQ(player.getCurrentStreamId(&value), 0);
    EXPECT_EQ(value, 1);
    // The key-frame request reaches the device for this player's stream.
    EXPECT_EQ(player.makeKeyFrame(), 0);
    const auto requests = m_device->commands(13001);
    const auto keyFrames = m_device->commands(13006);
    ASSERT_EQ(keyFrames.size(), 1u);
    EXPECT_EQ(servicetest::attr(keyFrames[0], "ConsumerId"), std::to_string(requests.back()["consumer"].asInt()));
    EXPECT_EQ(servicetest::attr(keyFrames[0], "CameraId"), "1");
    player.close();
    player.getPlayStatus(&status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(player.play(), -503);
    EXPECT_EQ(sessionThreads(), 0u);
}

TEST_F(LivePlayer, ValueRangesAndSoundOnTheFakeSpeaker)
{
    ASSERT_TRUE(startDevice({}));
    RemoteLivePlayer player;
    ASSERT_TRUE(open(player));
    ASSERT_EQ(player.play(), 0);
    int32_t b = 0, c = 0, h = 0, s = 0;
    // Contrast 101 stops after the brightness was set; hue and saturation keep their values.
    EXPECT_EQ(player.setVideoEffect(60, 101, 10, 20), -8);
    EXPECT_EQ(player.getVideoEffect(&b, &c, &h, &s), 0);
    EXPECT_EQ(std::vector<int32_t>({b, c, h, s}), std::vector<int32_t>({60, 50, 50, 50}));
    EXPECT_EQ(player.setVideoEffect(-1, 0, 0, 0), -8);
    EXPECT_EQ(player.setVideoEffect(0, 100, 30, 70), 0);
    EXPECT_EQ(player.getVideoEffect(&b, &c, &h, &s), 0);
    EXPECT_EQ(std::vector<int32_t>({b, c, h, s}), std::vector<int32_t>({0, 100, 30, 70}));
    EXPECT_EQ(player.setVolume(101), -8);
    EXPECT_EQ(player.setVolume(-1), -8);
    // Sound plays the device's audio on the (fake) speaker; the device audio starts once.
    FakeSoundCard card;
    ASSERT_TRUE(eventually([&] { return player.session()->connected(); }));
    EXPECT_EQ(player.setVolume(50), 0);
    EXPECT_EQ(player.playSound(), 0);
    EXPECT_EQ(player.playSound(), 0);
    uint8_t on = 0;
    EXPECT_EQ(player.isOnSound(&on), 0);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(player.setVolume(100), 0);
    int32_t volume = 0;
    EXPECT_EQ(player.getVolume(&volume), 0);
    EXPECT_EQ(volume, 100);
    // The simulator's n-th frame is 160 A-law bytes; its channel flag is 1, so the player's
    // default channel mode plays the first half of each.
    // The speaker gets whole blocks: silence while the queue runs short, else queued sound.
    std::string sound;
    ASSERT_TRUE(eventually([&] {
        card.advance(1000);
        const std::string played = card.played();
        sound.clear();
        for (size_t b = 0; b + 1000 <= played.size(); b += 1000)
            if (played.find_first_not_of('\0', b) < b + 1000)
                sound += played.substr(b, 1000);
        return sound.size() >= 3000;
    }));
    bool found = false;
    for (int n0 = 0; n0 < 5000 && !found; ++n0) {
        std::string expected;
        for (int n = n0; expected.size() < sound.size(); ++n)
            for (int i = 0; i < 80; ++i) {
                const int16_t s = g711::alawToLinear(static_cast<uint8_t>(((i * 7 + n * 13) & 0x7F) ^ 0x55));
                expected += static_cast<char>(s & 0xFF);
                expected += static_cast<char>((s >> 8) & 0xFF);
            }
        found = expected.compare(0, sound.size(), sound) == 0;
    }
    EXPECT_TRUE(found) << "the speaker played something else than the device's audio";
    EXPECT_EQ(player.stopSound(), 0);
    EXPECT_EQ(player.isOnSound(&on), 0);
    EXPECT_EQ(on, 0);
    EXPECT_FALSE(card.playbackOpen());
    EXPECT_EQ(count(13008), 1u);
}

TEST_F(LivePlayer, ARefusedStreamKeepsThePlayerOpenAndCheckedOperationsAnswer503)
{
    for (const std::string fault : {"refuse=-508:13003", "refuse=-502:13001"}) {
        SCOPED_TRACE(fault);
        ASSERT_TRUE(startDevice({"--fault", fault}));
        RemoteLivePlayer player;
        ASSERT_TRUE(open(player));
        ASSERT_TRUE(eventually([&] { return player.session()->lastControllerResult() != 0; }));
        int32_t value = 0;
        const struct {
            const char *name;
            std::function<int()> op;
            int result;
        } ops[] = {
            {"play", [&] { return player.play(); }, -503},
            {"pause", [&] { return player.pause(); }, -503},
            {"snapshot", [&] { return player.snapShot("x.jpg", "JPG"); }, -503},
            {"key frame", [&] { return player.makeKeyFrame(); }, -503},
            {"size", [&] { return player.getPictureSize(&value, &value); }, -503},
            {"effect", [&] { return player.setVideoEffect(1, 1, 1, 1); }, -503},
            {"zoom", [&] { return player.zoomInVideoEx(0, 0, 10, 10); }, -503},
            {"status", [&] { return player.getPlayStatus(&value); }, 0},
            {"draw mode", [&] { return player.setDrawVideoMode(2); }, 0},
        };
        for (const auto &op : ops)
            EXPECT_EQ(op.op(), op.result) << op.name;
        EXPECT_TRUE(player.isOpened());
        player.close();
    }
}

TEST_F(LivePlayer, AFailedOpenLeavesNoThreadSessionOrConsumer)
{
    ASSERT_TRUE(startDevice({}));
    RemoteLivePlayer player;
    RemotePlayerParam param;
    player.setup(m_device->sessionId + 1000, param); // no such login
    EXPECT_EQ(player.open(), -503);
    EXPECT_EQ(player.session(), nullptr);
    EXPECT_FALSE(player.isOpened());
    EXPECT_EQ(sessionThreads(), 0u);
    EXPECT_EQ(count(12005), 0u);
    // The same player opens on a real login afterwards and closes cleanly.
    ASSERT_TRUE(open(player));
    EXPECT_TRUE(eventually([] { return sessionThreads() == 1u; }));
    EXPECT_EQ(player.session()->findConsumer(1), &player.player());
    player.close();
    EXPECT_EQ(sessionThreads(), 0u);
}

TEST_F(LivePlayer, TheNotifyWindowOfAnOpenPlayerReachesItsSession)
{
    ASSERT_TRUE(startDevice({}));
    NotifyRecorder posted;
    RemoteLivePlayer player;
    ASSERT_TRUE(open(player));
    ASSERT_TRUE(eventually([&] { return player.session()->lastNotifiedState() == 18; }));
    EXPECT_TRUE(posted.all().empty()); // no window yet
    EXPECT_EQ(player.setNotifyWindow(0x3c00007, 0x9001, 5), 0);
    // A broken data path: state 9, then a new login and the stream again.
    ASSERT_TRUE(m_device->sim.control(R"({"do": "close-data"})"));
    ASSERT_TRUE(posted.waitFor({9, 1, 18}));
    for (const Posted &p : posted.all()) {
        EXPECT_EQ(p.window, 0x3c00007u);
        EXPECT_EQ(p.message, 0x9001u);
        EXPECT_EQ(p.lParam, 5);
    }
}

// No decoder thread takes a frame: the queued frames grow old, whole groups go, and the window
// is told once (state 19) while the count grows.
TEST_F(LivePlayer, AViewThatCannotKeepUpTellsItsWindowOnce)
{
    ASSERT_TRUE(startDevice({}));
    struct NoPool
    {
        NoPool() { DecoderThreadRes::setThreadsEnabled(false); }
        ~NoPool() { DecoderThreadRes::setThreadsEnabled(true); }
    } noPool;
    NotifyRecorder posted;
    RemoteLivePlayer player;
    EXPECT_EQ(player.setNotifyWindow(0x3c00007, 0x9001, 5), 0);
    ASSERT_TRUE(open(player));
    ASSERT_EQ(player.play(), 0);
    EXPECT_EQ(player.droppedFrames(), 0);
    // The count grows before the window is told (the dropping thread counts, then posts): the
    // telling is waited for, then a later drop, after which a second telling would show.
    const auto told = [&] {
        const std::vector<int64_t> s = posted.states();
        return std::count(s.begin(), s.end(), 19);
    };
    ASSERT_TRUE(eventually([&] { return player.droppedFrames() > 10 && told() > 0; }));
    const int64_t droppedWhenTold = player.droppedFrames();
    ASSERT_TRUE(eventually([&] { return player.droppedFrames() > droppedWhenTold; }));
    const std::vector<int64_t> states = posted.states();
    EXPECT_EQ(std::count(states.begin(), states.end(), 19), 1);
    EXPECT_EQ(std::count(states.begin(), states.end(), 20), 0);
    for (const Posted &p : posted.all())
        EXPECT_EQ(p.lParam, 5);
    player.close();
}

TEST_F(LivePlayer, CallerThreadsBesideTheSessionThreadAndThePool)
{
    ASSERT_TRUE(startDevice({"--fps", "50"}));
    RemoteLivePlayer player;
    ASSERT_TRUE(open(player));
    ASSERT_EQ(player.play(), 0);
    std::atomic<bool> stop{false};
    std::atomic<int> snapshots{0}, reopened{0};
    const std::string shot = m_folder.path() + "/t.jpg";
    std::vector<std::thread> callers;
    callers.emplace_back([&] {
        // Each play of a paused live player drops what was queued and the frames up to the
        // next key frame, and the smooth-mode decoder hands a frame out once the frame after
        // it arrived: a played stretch must hold a key frame and its successor (the clip has
        // a key frame every 25 frames, 0.5 s at 50 fps), or nothing is ever decoded to snap.
        while (!stop) {
            player.play();
            std::this_thread::sleep_for(150ms);
            player.pause();
            std::this_thread::sleep_for(20ms);
        }
    });
    callers.emplace_back([&] {
        while (!stop)
            if (player.snapShot(shot.c_str(), "JPG") == 0)
                ++snapshots;
    });
    callers.emplace_back([&] {
        int32_t w = 0, h = 0;
        for (uint32_t n = 1; !stop; ++n) {
            player.setNotifyWindow(0, n, n);
            player.getPictureSize(&w, &h);
            player.getCurrentBitRate(&w);
        }
    });
    callers.emplace_back([&] {
        // A reopened stream starts at a key frame; a close deletes the picture, so the
        // player stays open for longer than a key-frame interval.
        while (!stop) {
            std::this_thread::sleep_for(1000ms);
            player.close();
            if (player.open() == 0 && player.play() == 0)
                ++reopened;
        }
    });
    // At least 1.5 s of it, and until a snapshot and a reopen succeeded (slow under sanitizers).
    const auto begin = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - begin < 1500ms ||
           ((snapshots == 0 || reopened == 0) && std::chrono::steady_clock::now() - begin < 20s))
        std::this_thread::sleep_for(20ms);
    stop = true;
    for (std::thread &t : callers)
        t.join();
    EXPECT_GT(snapshots, 0);
    EXPECT_GT(reopened, 0);
    player.close();
    EXPECT_TRUE(eventually([] { return sessionThreads() == 0u; }));
}

// A file recorder for the test: counts frames, fails the frame it is told to.
class TestFileRecorder : public ILiveFileRecorder
{
public:
    bool setRecordFile(const std::string &path) override { return file = path, true; }
    void setRecordFormat(int f) override { format = f; }
    void setFileHeader(const uint8_t *, int) override {}
    bool startRecord() override { return ++starts, running = true; }
    void stopRecord() override { running = false; }
    int getRecordStatus() override { return running ? 1 : 0; }
    void setNotifyWindow(uint64_t w, uint32_t, int64_t) override { window = w; }
    int inputFrame(AVData *) override { return ++frames == failAt ? -1 : 0; }

    std::string file;
    int format = 0;
    int starts = 0;
    std::atomic<bool> running{false};
    std::atomic<int> frames{0};
    std::atomic<int> failAt{-1};
    uint64_t window = 0;
};

TEST_F(LivePlayer, RecorderConsumerRules)
{
    ASSERT_TRUE(startDevice({"--fps", "50"}));
    RemoteLivePlayer player;
    int32_t status = 0;
    // The library's own file recorder: not recording before a start.
    EXPECT_EQ(player.getRecordStatus(&status), 0);
    EXPECT_EQ(status, 2);
    auto owned = std::make_unique<TestFileRecorder>();
    TestFileRecorder &file = *owned;
    player.recorder().setFileRecorder(std::move(owned));
    EXPECT_EQ(player.setRecordFile("\xC2\xBC\xCF\xF1.ts", 4), 0); // "录像" in code page 936
    EXPECT_EQ(file.file, "\xE5\xBD\x95\xE5\x83\x8F.ts");
    EXPECT_EQ(file.format, 4);
    EXPECT_EQ(player.startRecord(), 0); // not open: answers yes and records nothing
    ASSERT_TRUE(open(player));
    player.setNotifyWindow(0x77, 0x400, 0);
    EXPECT_EQ(player.startRecord(), 0);
    EXPECT_EQ(file.window, 0x77u);
    EXPECT_EQ(player.session()->findConsumer(2), &player.recorder());
    ASSERT_TRUE(eventually([&] { return file.frames >= 3; }));
    // A failing frame drops the recorder from the session; it is not deleted.
    file.failAt = file.frames + 2;
    ASSERT_TRUE(eventually([&] { return player.session()->findConsumer(2) == nullptr; }));
    const int frozen = file.frames;
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(file.frames, frozen);
    // A new start registers it again.
    EXPECT_EQ(player.startRecord(), 0);
    ASSERT_TRUE(eventually([&] { return file.frames > frozen + 2; }));
    EXPECT_EQ(player.getRecordStatus(&status), 0);
    EXPECT_EQ(status, 1);
    // Close ends the recording.
    player.close();
    EXPECT_FALSE(file.running);
}

// A recording asked while the stream is lost starts as any start does (0), and its status says it
// waits for the stream (3) while its file stays empty and a snapshot answers -503; once the
// stream is back the same recording takes its frames, says it records (1), and the file plays.
TEST_F(LivePlayer, ARecordingStartedWhileTheStreamIsLostWaitsForIt)
{
    ASSERT_TRUE(startDevice({"--fps", "50", "--fault", "refuse=-502:13001"}));
    RemoteLivePlayer player;
    ASSERT_TRUE(open(player));
    ASSERT_TRUE(eventually([&] { return player.session()->lastControllerResult() != 0; }));
    const std::string path = m_folder.path() + "/lost.ts";
    ASSERT_EQ(player.setRecordFile(path.c_str(), 1), 0);
    EXPECT_EQ(player.startRecord(), 0);
    int32_t status = 0;
    EXPECT_EQ(player.getRecordStatus(&status), 0);
    EXPECT_EQ(status, RemoteLivePlayer::kRecordWaitingForStream);
    EXPECT_EQ(player.snapShot((m_folder.path() + "/x.jpg").c_str(), "JPG"), -503);
    const auto fileBytes = [&] {
        struct stat st
        {
        };
        return ::stat(path.c_str(), &st) == 0 ? int64_t(st.st_size) : int64_t(-1);
    };
    std::this_thread::sleep_for(300ms);
    EXPECT_LE(fileBytes(), 0) << "no frame reached the file";

    ASSERT_TRUE(m_device->sim.control(R"({"do": "clear-faults"})"));
    ASSERT_TRUE(eventually([&] { return fileBytes() > 20000; }, 20000ms)) << "the stream never came back";
    EXPECT_EQ(player.getRecordStatus(&status), 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(player.stopRecord(), 0);
    EXPECT_EQ(player.getRecordStatus(&status), 0);
    EXPECT_EQ(status, 2);
    const std::string probed = clips::run(
        "ffprobe -v error -select_streams v -show_entries stream=codec_name -of csv=p=0 '" + path + "'");
    EXPECT_NE(probed.find("h264"), std::string::npos) << probed;
    player.close();
}

// Snapshots of a playing stream in each framing: JPEG and BMP files at the stream's size, named
// in code page 936, within PSNR 30 dB of ffmpeg's picture of the clip.
struct SnapshotCase
{
    const char *codec;
    const char *framing;
};

class LiveSnapshot : public LivePlayer, public ::testing::WithParamInterface<SnapshotCase>
{
};

std::vector<uint8_t> rgbOf(const std::string &file)
{
    const std::string raw = clips::run("ffmpeg -v error -nostdin -i '" + file +
                                       "' -frames:v 1 -f rawvideo -pix_fmt rgb24 -");
    return std::vector<uint8_t>(raw.begin(), raw.end());
}

TEST_P(LiveSnapshot, JpegAndBmpMatchTheClip)
{
    ASSERT_TRUE(startDevice({"--framing", GetParam().framing, "--slice-size", "1000"}, GetParam().codec));
    RemoteLivePlayer player;
    ASSERT_TRUE(open(player));
    ASSERT_EQ(player.play(), 0);
    const std::string base = m_folder.path() + "/\xBF\xEC\xD5\xD5"; // "快照"
    ASSERT_TRUE(eventually([&] { return player.snapShot((base + ".jpg").c_str(), "JPG") == 0; }));
    ASSERT_EQ(player.snapShot((base + ".bmp").c_str(), "BMP"), 0);
    const std::vector<uint8_t> reference = rgbOf(m_clip);
    ASSERT_EQ(reference.size(), 320u * 240u * 3u);
    const std::string utf8 = m_folder.path() + "/\xE5\xBF\xAB\xE7\x85\xA7";
    for (const char *ext : {".jpg", ".bmp"}) {
        SCOPED_TRACE(ext);
        const std::string file = utf8 + ext;
        EXPECT_EQ(clips::run("ffprobe -v error -show_entries stream=codec_name,width,height -of csv=p=0 '" + file + "'"),
                  std::string(ext[1] == 'j' ? "mjpeg" : "bmp") + ",320,240\n");
        EXPECT_GE(clips::psnr(rgbOf(file), reference), 30.0);
    }
    player.close();
}

INSTANTIATE_TEST_SUITE_P(Framings, LiveSnapshot,
                         ::testing::Values(SnapshotCase{"h264", "packet"}, SnapshotCase{"h264", "slice"},
                                           SnapshotCase{"h265", "packet"}, SnapshotCase{"mjpeg", "slice"}),
                         [](const auto &info) {
                             return std::string(info.param.codec) + "_" + info.param.framing;
                         });

} // namespace
