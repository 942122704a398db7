// The audio talk controller against the simulator's talk road: the audio-in channel (35034 with
// its attributes, frames read as sent in both pack formats, damaged MPEG-TS losing only its
// frame, -213 on silence, -505/-503, a refused open leaving no connection, 35036 only when open)
// and the talk channel (35033, -7 for the wrong kind or codec, frames reaching the device byte
// for byte, 35032 only when open); reads and writes on their own threads while the channels are
// closed and opened again.
#include "LiveDevice.h"
#include "services/SDK_AudioController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {
using servicetest::attr;
using servicetest::LiveDevice;

class AudioControllerTest : public ::testing::Test
{
protected:
    void start(std::vector<std::string> args = {})
    {
        char folder[] = "/tmp/audioctl-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        m_folder = folder;
        talkFile = m_folder + "/talk.bin";
        args.insert(args.end(), {"--talk-file", talkFile});
        device = std::make_unique<LiveDevice>(args);
        ASSERT_TRUE(device->login());
        controller = std::make_unique<SDK_AudioController>();
        ASSERT_TRUE(controller->attachSession(device->sessionId));
    }
    void TearDown() override { stop(); }
    void stop()
    {
        controller.reset();
        device.reset();
        if (!m_folder.empty())
            std::system(("rm -rf " + m_folder).c_str());
        m_folder.clear();
    }
    static std::string payload(const AVFrameData &frame)
    {
        return std::string(reinterpret_cast<const char *>(frame.getData()), size_t(frame.getDataLength()));
    }
    size_t count(int cmd) const { return device->commands(cmd).size(); }
    // Log entries of frames the device's speaker read.
    std::vector<testsupport::Json> talkFrames() const
    {
        std::vector<testsupport::Json> out;
        for (testsupport::Json &e : device->sim.requests())
            if (e.has("talk_frame"))
                out.push_back(e["talk_frame"]);
        return out;
    }
    std::vector<testsupport::Json> closedDataConnections() const
    {
        std::vector<testsupport::Json> out;
        for (testsupport::Json &e : device->sim.requests())
            if (e["event"].asText() == "closed" && e["role"].asText() == "data")
                out.push_back(e);
        return out;
    }

    std::string m_folder, talkFile;
    std::unique_ptr<LiveDevice> device;
    std::unique_ptr<SDK_AudioController> controller;
};

template <class Cond> bool eventually(Cond cond, int ms = 5000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace

TEST_F(AudioControllerTest, AudioInChannelReadsTheDevicesFrames)
{
    // Pack format 1 carries the G.711 frame as it is; 2 carries it in MPEG-TS packets (tables
    // before the first frame, every frame's time as PCR, its numbering in the information block).
    for (const int pack : {1, 2}) {
        SCOPED_TRACE("pack format " + std::to_string(pack));
        start({"--talk-pack", std::to_string(pack)});
        AVFrameData frame;
        EXPECT_EQ(controller->readAudio(frame), -503);
        controller->setCameraId(3);
        controller->setCodec(103);
        ASSERT_EQ(controller->openAudio(), 0);
        EXPECT_EQ(controller->openAudio(), -505);
        const auto requests = device->commands(35034);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(attr(requests[0], "CameraId"), "3");
        EXPECT_EQ(attr(requests[0], "EncodeType"), "103");
        EXPECT_EQ(attr(requests[0], "StreamFormat"), "1");
        EXPECT_NE(attr(requests[0], "DataChannelId"), "0");
        EXPECT_EQ(controller->audioConsumerId(), requests[0]["consumer"].asInt());

        // Each read takes the next frame: {read by reference, record with a buffer of its own}.
        struct Read { bool copy; bool buffer; };
        const Read reads[] = {{false, true}, {true, true}, {false, false}, {false, true}, {true, true}};
        for (int n = 0; n < int(std::size(reads)); ++n) {
            SCOPED_TRACE("frame " + std::to_string(n));
            AVFrameData out;
            if (reads[n].buffer) {
                ASSERT_TRUE(out.allocData(6144));
            }
            const int r = reads[n].copy ? controller->readAudioCopy(out) : controller->readAudio(out);
            if (pack == 2 && !reads[n].buffer) {
                // An MPEG-TS frame is always copied out: without a buffer it is refused.
                EXPECT_EQ(r, -2);
                continue;
            }
            ASSERT_EQ(r, 0);
            EXPECT_EQ(out.getSequenceId(), n);
            EXPECT_EQ(out.getTimeStamp(), n * 20000);
            EXPECT_EQ(out.getEncoderType(), 103);
            EXPECT_EQ(out.getMediaType(), 2);
            EXPECT_EQ(out.getPackType(), 1);
            EXPECT_EQ(out.getFrameType(), pack == 2 && n == 0 ? 1 : 2); // TS: random access marks it
            EXPECT_EQ(out.getOwnsData(), reads[n].copy || pack == 2);
            const std::vector<std::string> sent = device->sim.microphoneFrames();
            ASSERT_GT(sent.size(), size_t(n));
            EXPECT_EQ(payload(out), sent[size_t(n)]);
        }
        // A buffer too small refuses the frame and leaves the record as it was.
        AVFrameData small;
        ASSERT_TRUE(small.allocData(100));
        small.setSequenceId(-7);
        EXPECT_EQ(controller->readAudioCopy(small), -2);
        EXPECT_EQ(small.getSequenceId(), -7);
        EXPECT_EQ(small.getDataLength(), 0);

        EXPECT_EQ(controller->closeAudio(), 0);
        EXPECT_EQ(controller->closeAudio(), 0);
        EXPECT_EQ(count(35036), 1u);
        EXPECT_EQ(controller->readAudio(frame), -503);
        ASSERT_EQ(controller->openAudio(), 0); // a closed channel opens again
        controller->closeAudio();
        EXPECT_EQ(count(35036), 2u);
        stop();
    }
}

TEST_F(AudioControllerTest, DamagedTransportStreamLosesOnlyItsFrame)
{
    for (const char *kind : {"cut", "sync"}) {
        SCOPED_TRACE(kind);
        start({"--talk-pack", "2", "--fault", std::string("audio-ts-") + kind + "=2"});
        ASSERT_EQ(controller->openAudio(), 0);
        std::vector<int> results;
        std::vector<int> sequences;
        for (int n = 0; n < 6; ++n) {
            AVFrameData out;
            ASSERT_TRUE(out.allocData(6144));
            results.push_back(controller->readAudioCopy(out));
            if (results.back() == 0) {
                sequences.push_back(out.getSequenceId());
                const std::vector<std::string> sent = device->sim.microphoneFrames();
                ASSERT_GT(sent.size(), size_t(n));
                EXPECT_EQ(payload(out), sent[size_t(n)]) << n;
                EXPECT_EQ(out.getTimeStamp(), n * 20000);
            }
        }
        EXPECT_EQ(results, (std::vector<int>{0, 0, -213, 0, 0, 0}));
        EXPECT_EQ(sequences, (std::vector<int>{0, 1, 3, 4, 5}));
        stop();
    }
}

TEST_F(AudioControllerTest, SilenceAndRefusals)
{
    start({"--fault", "audio-stop=2", "--fault", "refuse=-506:35033"});
    ASSERT_EQ(controller->openAudio(), 0);
    AVFrameData frame;
    ASSERT_EQ(controller->readAudio(frame), 0);
    ASSERT_EQ(controller->readAudio(frame), 0);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(controller->readAudio(frame), -213);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(450));
    // A refused talk open closes its connection at once.
    const size_t closedBefore = closedDataConnections().size();
    EXPECT_EQ(controller->openPlayer(), -506);
    EXPECT_FALSE(controller->talkOpen());
    EXPECT_TRUE(eventually([&] { return closedDataConnections().size() == closedBefore + 1; }));
    EXPECT_EQ(controller->closePlayer(), 0);
    EXPECT_EQ(count(35032), 0u);
}

TEST_F(AudioControllerTest, TalkChannelSendsFramesByteForByte)
{
    start();
    AVFrameData frame;
    std::string payload(160, '\0');
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i * 37 + 5);
    frame.setPackType(1);
    frame.setMediaType(2);
    frame.setEncoderType(102);
    frame.setDataPointer(reinterpret_cast<uint8_t *>(payload.data()), 160);
    EXPECT_EQ(controller->writeAudio(frame), -503);
    ASSERT_EQ(controller->openPlayer(), 0);
    EXPECT_EQ(controller->openPlayer(), -505);
    const auto requests = device->commands(35033);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(attr(requests[0], "DecodeType"), "102");
    EXPECT_NE(attr(requests[0], "DataChannelId"), "0");

    // {media type, codec, pack format}: refused before anything is sent.
    struct Wrong { int media, codec, pack; };
    for (const Wrong &w : {Wrong{1, 102, 1}, Wrong{2, 103, 1}, Wrong{2, 102, 2}}) {
        AVFrameData bad = frame;
        bad.setMediaType(w.media);
        bad.setEncoderType(w.codec);
        bad.setPackType(w.pack);
        EXPECT_EQ(controller->writeAudio(bad), -7) << w.media << "/" << w.codec << "/" << w.pack;
    }
    std::string sent;
    for (int i = 0; i < 5; ++i) {
        payload[0] = static_cast<char>(i);
        frame.setSequenceId(i);
        frame.setTimeStamp(1000000 + i * 20000);
        ASSERT_EQ(controller->writeAudio(frame), 0);
        sent += payload;
    }
    ASSERT_TRUE(eventually([&] { return talkFrames().size() == 5; }));
    const auto frames = talkFrames();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(frames[i]["seq"].asInt(), i);
        EXPECT_EQ(frames[i]["ts_us"].asInt(), 1000000 + i * 20000);
        EXPECT_EQ(frames[i]["codec"].asInt(), 102);
        EXPECT_EQ(frames[i]["media_type"].asInt(), 2);
        EXPECT_EQ(frames[i]["bytes"].asInt(), 160);
    }
    std::ifstream in(talkFile, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), sent);
    EXPECT_EQ(controller->closePlayer(), 0);
    EXPECT_EQ(controller->closePlayer(), 0);
    EXPECT_EQ(count(35032), 1u);
    EXPECT_EQ(controller->writeAudio(frame), -503);
    ASSERT_EQ(controller->openPlayer(), 0); // opens again after its close
}

TEST_F(AudioControllerTest, UnboundControllerAndRefusedAudioIn)
{
    SDK_AudioController unbound;
    EXPECT_EQ(unbound.openAudio(), -4);
    EXPECT_EQ(unbound.openPlayer(), -4);
    start({"--fault", "refuse=-506:35034"});
    const size_t closedBefore = closedDataConnections().size();
    EXPECT_EQ(controller->openAudio(), -506);
    EXPECT_FALSE(controller->audioOpen());
    EXPECT_TRUE(eventually([&] { return closedDataConnections().size() == closedBefore + 1; }));
    EXPECT_EQ(controller->closeAudio(), 0);
    EXPECT_EQ(count(35036), 0u);
}

TEST_F(AudioControllerTest, ReadsAndWritesRaceReopensOfTheirChannels)
{
    // A push-to-talk button closes and opens the talk channel while the capture thread goes on
    // writing; the audio-in channel is reopened under its reader. Each call works on the old
    // channel or the new one or answers -503, never on a sender, receiver or connection that is
    // gone (the address sanitizer's lane reports such a use).
    // A write is over in microseconds: the talk channel is reopened more often to meet one under
    // way. A read waits for its frame.
    struct Row
    {
        const char *name;
        bool talk;
        int reopens;
    };
    for (const Row row : {Row{"talk", true, 100}, Row{"audio in", false, 20}}) {
        SCOPED_TRACE(row.name);
        stop();
        start();
        const auto open = [&] { return row.talk ? controller->openPlayer() : controller->openAudio(); };
        const auto close = [&] { return row.talk ? controller->closePlayer() : controller->closeAudio(); };
        ASSERT_EQ(open(), 0);
        std::atomic<bool> done{false};
        std::atomic<int> succeeded{0};
        std::set<int> codes;
        std::thread user([&] {
            std::string payload(160, '\x55');
            AVFrameData frame;
            if (row.talk) {
                frame.setPackType(1);
                frame.setMediaType(2);
                frame.setEncoderType(102);
                frame.setDataPointer(reinterpret_cast<uint8_t *>(payload.data()), 160);
            } else if (!frame.allocData(6144)) {
                return;
            }
            while (!done) {
                const int r = row.talk ? controller->writeAudio(frame) : controller->readAudioCopy(frame);
                codes.insert(r);
                if (r == 0)
                    ++succeeded;
                if (r != 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        for (int i = 0; i < row.reopens; ++i) {
            const int before = succeeded;
            EXPECT_EQ(close(), 0);
            ASSERT_EQ(open(), 0);
            // The user goes on on the new channel.
            EXPECT_TRUE(eventually([&] { return succeeded > before; })) << "reopen " << i;
        }
        done = true;
        user.join();
        EXPECT_EQ(count(row.talk ? 35032 : 35036), size_t(row.reopens));
        if (row.talk) {
            for (const int r : codes)
                EXPECT_TRUE(r == 0 || r == -503) << "a write answered " << r;
            EXPECT_TRUE(eventually([&] { return talkFrames().size() >= size_t(row.reopens); }));
        }
    }
}
