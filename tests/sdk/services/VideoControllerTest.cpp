// The live video controller against the device simulator: frames pulled one by one and in
// batches in both framings (and sent as transport stream packets), for H.264, H.265 and MJPEG
// clips made at test time, compared with the clip and ffprobe's access units; the key-frame wait
// and a close and open after it; the face stream's stop; two streams on one channel; audio frames; every data-channel fault; and the commands as the
// device logged them.

#include "services/SDK_VideoControllerImpl.h"

#include "LiveDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using servicetest::attr;
using servicetest::LiveDevice;

namespace {
constexpr int kFps = 100;

std::string bytesOf(const AVFrameData &frame)
{
    return std::string(reinterpret_cast<const char *>(frame.getData()), size_t(frame.getDataLength()));
}

struct Received
{
    std::string data;
    int codec, frameType, mediaType, width, height, streamId;
    int64_t timeStamp;
    int packFormat, sequence;
};

Received keep(const AVFrameData &f)
{
    return {bytesOf(f), f.getEncoderType(), f.getFrameType(), f.getMediaType(), f.getWidth(),
            f.getHeight(), f.getAuxValue4(), f.getTimeStamp(), f.getPackType(), f.getSequenceId()};
}

class VideoControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        char folder[] = "/tmp/videoctl-XXXXXX";
        s_folder = mkdtemp(folder);
        for (const char *codec : {"h264", "h265", "mjpeg"})
            s_clips[codec] = servicetest::makeClip(s_folder, codec);
    }
    static void TearDownTestSuite()
    {
        for (auto &clip : s_clips)
            std::remove(clip.second.c_str());
        ::rmdir(s_folder.c_str());
    }

    // Starts a device streaming the clip and opens a controller on channel 1, stream 1.
    void start(const std::string &codec, const std::string &framing, std::vector<std::string> extra = {})
    {
        ASSERT_FALSE(s_clips[codec].empty()) << "ffmpeg could not make the " << codec << " clip";
        std::vector<std::string> args = {"--media",      s_clips[codec], "--framing", framing, "--fps",
                                         std::to_string(kFps), "--slice-size", "1500"};
        args.insert(args.end(), extra.begin(), extra.end());
        device = std::make_unique<LiveDevice>(args);
        ASSERT_TRUE(device->login());
        controller = std::make_unique<SDK_VideoControllerImpl>();
        ASSERT_TRUE(controller->attachSession(device->sessionId));
        controller->setChannelId(1);
        controller->setStreamId(1);
        ASSERT_EQ(0, controller->open());
    }

    // Pulls count frames with readFrame (-213 skipped); stops at another error.
    int pull(std::vector<Received> &out, size_t count, int *dropped = nullptr)
    {
        for (int tries = 0; out.size() < count && tries < 2000; ++tries) {
            AVFrameData frame;
            const int r = controller->readFrame(frame, false, true);
            if (r == -213) {
                if (dropped)
                    ++*dropped;
                continue;
            }
            if (r != 0)
                return r;
            out.push_back(keep(frame));
        }
        return 0;
    }

    int pullBatches(std::vector<Received> &out, size_t count)
    {
        // A slice-framed read returns after each slice head or body: many calls per frame.
        for (int tries = 0; out.size() < count && tries < 50000; ++tries) {
            std::vector<AVFrameData> frames;
            const int r = controller->readFrames(frames, false, true);
            if (r == -213)
                continue;
            if (r != 0)
                return r;
            for (const AVFrameData &f : frames)
                out.push_back(keep(f));
        }
        return 0;
    }

    // Frames 0-19 of the case's clip, compared byte for byte and with ffprobe's packets.
    void expectAccessUnits(const struct AccessUnitCase &c);

    static std::string s_folder;
    static std::map<std::string, std::string> s_clips;
    std::unique_ptr<LiveDevice> device;
    std::unique_ptr<SDK_VideoControllerImpl> controller;
};
std::string VideoControllerTest::s_folder;
std::map<std::string, std::string> VideoControllerTest::s_clips;

struct AccessUnitCase
{
    const char *codec;
    const char *probeFormat;
    const char *framing;
    bool batches;
    int codecCode;
    // 2: the device sends each frame as transport stream packets, taken out again by the
    // controller's TS extractor.
    int packFormat;
};

void VideoControllerTest::expectAccessUnits(const AccessUnitCase &c)
{
    SCOPED_TRACE(std::string(c.codec) + " " + c.framing + (c.batches ? " batches" : " one by one") +
                 " pack format " + std::to_string(c.packFormat));
    ASSERT_NO_FATAL_FAILURE(start(c.codec, c.framing, {"--pack-format", std::to_string(c.packFormat)}));
    ASSERT_EQ(0, controller->startVideo());
    std::vector<Received> frames;
    ASSERT_EQ(0, c.batches ? pullBatches(frames, 20) : pull(frames, 20));
    ASSERT_GE(frames.size(), 20u);
    const std::string clip = servicetest::readFile(s_clips[c.codec]);
    const auto probed = servicetest::probePackets(s_clips[c.codec], c.probeFormat);
    ASSERT_GE(probed.size(), 20u);
    size_t at = 0;
    for (size_t i = 0; i < 20; ++i) {
        const Received &f = frames[i];
        ASSERT_EQ(f.data, clip.substr(at, f.data.size())) << "frame " << i;
        at += f.data.size();
        // ffprobe's HEVC parser keeps the zero byte of a four-byte start code with the
        // unit before; the simulator (like the device) gives it to the next one.
        EXPECT_LE(std::abs(int(f.data.size()) - probed[i].first), 1) << "frame " << i;
        EXPECT_EQ(f.frameType, probed[i].second ? 1 : 2) << "frame " << i;
        EXPECT_EQ(f.codec, c.codecCode);
        EXPECT_EQ(f.mediaType, 1);
        EXPECT_EQ(f.width, 320);
        EXPECT_EQ(f.height, 240);
        EXPECT_EQ(f.streamId, 1);
        EXPECT_EQ(f.timeStamp, int64_t(i) * 1000000 / kFps);
        if (std::string(c.framing) == "packet") {
            // Slice heads carry neither; taken out of packets, the frame is a plain one.
            EXPECT_EQ(f.packFormat, 1);
            EXPECT_EQ(f.sequence, int(i));
        }
    }
    EXPECT_EQ(0, controller->stopVideo());
    EXPECT_EQ(0, controller->close());
}

TEST_F(VideoControllerTest, FramesAreTheClipsAccessUnits)
{
    const AccessUnitCase cases[] = {
        {"h264", "h264", "packet", false, 1, 1}, {"h264", "h264", "slice", false, 1, 1},
        {"h264", "h264", "packet", true, 1, 1},  {"h265", "hevc", "packet", false, 7, 1},
        {"h265", "hevc", "slice", true, 7, 1},   {"mjpeg", "mjpeg", "slice", false, 2, 1},
        {"mjpeg", "mjpeg", "packet", true, 2, 1},
    };
    for (const AccessUnitCase &c : cases)
        ASSERT_NO_FATAL_FAILURE(expectAccessUnits(c));
}

// Frames the device sends as transport stream packets (pack format 2) leave the TS extractor as
// the clip's access units, pulled one by one and in batches.
TEST_F(VideoControllerTest, TransportStreamFramesAreTheClipsAccessUnits)
{
    const AccessUnitCase cases[] = {
        {"h264", "h264", "packet", false, 1, 2},
        {"h264", "h264", "packet", true, 1, 2},
        {"h265", "hevc", "packet", false, 7, 2},
        {"h265", "hevc", "packet", true, 7, 2},
    };
    for (const AccessUnitCase &c : cases)
        ASSERT_NO_FATAL_FAILURE(expectAccessUnits(c));
}

// The stream starts on P frames: readFrame drops exactly those before the first key frame,
// a batch read drops none.
TEST_F(VideoControllerTest, KeyFrameWait)
{
    for (const char *framing : {"packet", "slice"}) {
        SCOPED_TRACE(framing);
        ASSERT_NO_FATAL_FAILURE(start("h264", framing, {"--fault", "start-at=20"}));
        ASSERT_EQ(0, controller->startVideo());
        std::vector<Received> frames;
        ASSERT_EQ(0, pull(frames, 1));
        // Frames 20 to 24 of the clip are P frames; the clip's second key frame is frame 25,
        // the sixth frame sent (time stamp 5 frame periods).
        EXPECT_EQ(frames[0].frameType, 1);
        EXPECT_EQ(frames[0].timeStamp, 5 * 1000000 / kFps);
        EXPECT_FALSE(controller->waitsForKeyFrame());
    }
    ASSERT_NO_FATAL_FAILURE(start("h264", "packet", {"--fault", "start-at=20"}));
    ASSERT_EQ(0, controller->startVideo());
    std::vector<Received> frames;
    ASSERT_EQ(0, pullBatches(frames, 1));
    EXPECT_EQ(frames[0].frameType, 2);
    EXPECT_EQ(frames[0].timeStamp, 0);
}

// Once the wait has ended, closing and opening again does not re-arm it: the new stream's first
// frame, a P frame, reaches a puller.
TEST_F(VideoControllerTest, CloseAndOpenKeepTheEndedKeyFrameWait)
{
    ASSERT_NO_FATAL_FAILURE(start("h264", "packet", {"--fault", "start-at=20"}));
    ASSERT_EQ(0, controller->startVideo());
    std::vector<Received> frames;
    ASSERT_EQ(0, pull(frames, 1));
    ASSERT_EQ(frames[0].frameType, 1);
    EXPECT_EQ(0, controller->stopVideo());
    EXPECT_EQ(0, controller->close());
    ASSERT_EQ(0, controller->open());
    EXPECT_FALSE(controller->waitsForKeyFrame());
    ASSERT_EQ(0, controller->startVideo());
    frames.clear();
    int dropped = 0;
    ASSERT_EQ(0, pull(frames, 1, &dropped));
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(frames[0].frameType, 2);
    EXPECT_EQ(frames[0].timeStamp, 0) << "the first frame the new stream sent";
}

// Stopping the face stream closes the consumer (13005 after the 20083 stop) only when no video
// stream runs on it.
TEST_F(VideoControllerTest, FaceStreamStopClosesTheConsumerOnlyWithoutVideo)
{
    for (const bool withVideo : {false, true}) {
        SCOPED_TRACE(withVideo ? "video started" : "no video stream");
        ASSERT_NO_FATAL_FAILURE(start("h264", "packet"));
        if (withVideo) {
            ASSERT_EQ(0, controller->startVideo());
        }
        ASSERT_EQ(0, controller->startFaceStream(5));
        ASSERT_EQ(0, controller->stopFaceStream());
        // The login, 12005, 13001, then 13003 or (at the end) 13005, and 20083 twice; each request
        // waits for its reply, so nothing is still on its way.
        ASSERT_TRUE(device->sim.waitForCommands(6));
        std::vector<std::string> order;
        for (const auto &entry : device->sim.commands()) {
            const int cmd = int(entry["cmd"].asInt());
            if (cmd == 20083)
                order.push_back("20083 type " + attr(entry, "Type"));
            else if (cmd == 13005)
                order.push_back("13005");
        }
        const std::vector<std::string> expected =
            withVideo ? std::vector<std::string>{"20083 type 1", "20083 type 2"}
                      : std::vector<std::string>{"20083 type 1", "20083 type 2", "13005"};
        EXPECT_EQ(order, expected);
        controller->close();
    }
}

TEST_F(VideoControllerTest, TwoStreamsOnOneChannelAndAudio)
{
    for (const char *framing : {"packet", "slice"}) {
        SCOPED_TRACE(framing);
        ASSERT_NO_FATAL_FAILURE(start("h264", framing, {"--media2", s_clips["mjpeg"]}));
        ASSERT_EQ(0, controller->startVideo());
        controller->setStreamId(2);
        ASSERT_EQ(0, controller->startVideo());
        EXPECT_EQ(controller->streamCount(), 2u);
        std::vector<Received> frames;
        ASSERT_EQ(0, pullBatches(frames, 30));
        std::string one, two;
        int counts[3] = {};
        for (const Received &f : frames) {
            ASSERT_TRUE(f.streamId == 1 || f.streamId == 2);
            EXPECT_EQ(f.codec, f.streamId == 1 ? 1 : 2);
            // Within the clips' first pass (30 frames each): no wrap to the start.
            if (++counts[f.streamId] <= 20)
                (f.streamId == 1 ? one : two) += f.data;
        }
        EXPECT_FALSE(one.empty());
        EXPECT_FALSE(two.empty());
        EXPECT_EQ(one, servicetest::readFile(s_clips["h264"]).substr(0, one.size()));
        EXPECT_EQ(two, servicetest::readFile(s_clips["mjpeg"]).substr(0, two.size()));

        // Audio on the stream: G.711 A-law frames arrive as media type 2, codec 102.
        ASSERT_EQ(0, controller->startAudio());
        EXPECT_EQ(-505, controller->startAudio());
        // Audio starts when the device has taken the request: a loaded machine may need more
        // video frames before the fourth audio frame.
        frames.clear();
        int audio = 0;
        for (size_t want = 20; audio <= 3 && want <= 400; want += 20) {
            ASSERT_EQ(0, pullBatches(frames, want));
            audio = 0;
            for (const Received &f : frames)
                audio += f.mediaType == 2;
        }
        for (const Received &f : frames)
            if (f.mediaType == 2) {
                EXPECT_EQ(f.codec, 102);
                EXPECT_EQ(f.data.size(), 160u);
            }
        EXPECT_GT(audio, 3);
        EXPECT_EQ(0, controller->stopAudio());
        EXPECT_EQ(0, controller->stopAudio()) << "already off: nothing sent";
        EXPECT_EQ(device->commands(13007).size(), 1u);
    }
}

// Each fault of the data channel gives its code, never a stale or partial frame.
TEST_F(VideoControllerTest, DataChannelFaults)
{
    struct Case
    {
        const char *framing;
        const char *fault;
        int frames;  // delivered before the error
        int result;  // 0: the stream goes on
    };
    const Case cases[] = {
        {"packet", "close-mid-frame=3", 3, -212}, {"slice", "close-mid-frame=3", 3, -212},
        {"packet", "bad-packet-head=3", 3, -231}, {"slice", "bad-slice=3", 3, -231},
        {"slice", "drop-last-slice=3", 6, 0},      {"packet", "big-frame=3:4000000", 6, 0},
        {"slice", "big-frame=3:1600000", 3, -231},
    };
    const std::string clip = servicetest::readFile(s_clips["h264"]);
    const auto units = servicetest::probePackets(s_clips["h264"], "h264");
    ASSERT_GT(units.size(), 4u);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.framing) + " " + c.fault);
        ASSERT_NO_FATAL_FAILURE(start("h264", c.framing, {"--fault", c.fault}));
        ASSERT_EQ(0, controller->startVideo());
        std::vector<Received> frames;
        // Past the fault: an error ends the pull early.
        const int result = pullBatches(frames, size_t(c.frames) + (c.result != 0 ? 10 : 0));
        EXPECT_EQ(result, c.result);
        if (c.result != 0) {
            EXPECT_EQ(frames.size(), size_t(c.frames));
            AVFrameData after;
            EXPECT_NE(0, controller->readFrame(after, false, true)) << "nothing after a broken stream";
        }
        size_t at = 0;
        for (size_t i = 0; i < frames.size() && i < size_t(c.frames); ++i) {
            const std::string &data = frames[i].data;
            if (std::string(c.fault).rfind("big-frame", 0) == 0 && i == 3) {
                EXPECT_EQ(data.size(), 4000000u) << "the frame past 3 MiB arrives whole";
                const std::string unit = data.substr(0, data.find_last_not_of('\0') + 1);
                EXPECT_EQ(unit, clip.substr(at, unit.size()));
                at += unit.size();
                continue;
            }
            if (std::string(c.fault).rfind("drop-last-slice", 0) == 0 && i == 3)
                at += size_t(units[3].first); // the frame that lost its last slice
            EXPECT_EQ(data, clip.substr(at, data.size())) << "frame " << i;
            at += data.size();
        }
        controller->close();
    }
}

TEST_F(VideoControllerTest, CommandsAsTheDeviceLogsThem)
{
    ASSERT_NO_FATAL_FAILURE(start("h264", "packet"));
    EXPECT_EQ(-505, controller->open()) << "open while open";
    ASSERT_EQ(0, controller->startVideo());
    const int consumer = controller->getConsumerId();
    const int dataChannel = controller->getDataChannelId();
    ASSERT_GT(consumer, 0);
    EXPECT_EQ(0, controller->makeKeyFrame(0, 0));
    EXPECT_EQ(0, controller->startAudio());
    EXPECT_EQ(0, controller->stopAudio());
    EXPECT_EQ(0, controller->setVideoControl(2, 0, 0));
    EXPECT_EQ(0, controller->setVideoControl(4, 1, 1));
    EXPECT_EQ(0, controller->startAnalysisStream());
    EXPECT_EQ(0, controller->startAnalysisStream()) << "already on: nothing sent";
    EXPECT_EQ(0, controller->stopAnalysisStream());
    EXPECT_EQ(0, controller->startFaceStream(5));
    EXPECT_EQ(0, controller->stopFaceStream());
    EXPECT_EQ(0, controller->keepAliveDataChannel());
    EXPECT_EQ(0, controller->stopVideo());
    ASSERT_TRUE(device->sim.waitForCommands(16)); // the login and 15 requests

    const std::string c = std::to_string(consumer);
    const std::string k = std::to_string(dataChannel);
    const auto channel = device->commands(12005);
    ASSERT_EQ(channel.size(), 1u);
    EXPECT_EQ(channel[0]["sid"].asInt(), 0);
    ASSERT_EQ(channel[0]["records"].items.size(), 2u);
    EXPECT_EQ(channel[0]["records"].items[0]["name"].asText(), "Protocol");
    EXPECT_EQ(channel[0]["records"].items[0]["attrs"]["Type"].asText(), "1");
    EXPECT_EQ(channel[0]["records"].items[1]["name"].asText(), "PackFormat");
    EXPECT_EQ(channel[0]["records"].items[1]["attrs"]["Mode"].asText(), "2");

    struct Expect
    {
        int cmd;
        size_t index;
        const char *field;
        std::string value;
    };
    const Expect expected[] = {
        {13001, 0, "ChannelId", "1"},     {13001, 0, "StreamId", "1"},   {13001, 0, "DataChannelId", k},
        {13001, 0, "Mode", "2"},          {13003, 0, "Id", c},           {13004, 0, "Id", c},
        {13005, 0, "Id", c},              {13006, 0, "CameraId", "1"},   {13006, 0, "StreamId", "1"},
        {13006, 0, "ConsumerId", c},      {13008, 0, "CameraId", "1"},   {13008, 0, "StreamId", "1"},
        {13008, 0, "ConsumerId", c},      {13008, 0, "DataChannelId", k}, {13007, 0, "ConsumerId", c},
        {13007, 0, "DataChannelId", k},   {13010, 0, "ControllType", "2"}, {13010, 0, "ConsumerId", c},
        {13010, 0, "TransferMode", "0"},  {13010, 1, "ControllType", "4"}, {13010, 1, "CameraID", "1"},
        {13010, 1, "StreamID", "1"},      {35048, 0, "Type", "1"},       {35048, 0, "CameraId", "1"},
        {35048, 0, "ConsumerId", c},      {35048, 1, "Type", "2"},       {20083, 0, "Type", "1"},
        {20083, 0, "ConsumerType", "5"},  {20083, 0, "ConsumerId", c},   {20083, 1, "Type", "2"},
        {20083, 1, "ConsumerType", "0"},
    };
    for (const Expect &e : expected) {
        SCOPED_TRACE(std::to_string(e.cmd) + " " + e.field);
        const auto logged = device->commands(e.cmd);
        ASSERT_GT(logged.size(), e.index);
        EXPECT_EQ(attr(logged[e.index], e.field), e.value);
        EXPECT_FALSE(logged[e.index].has("refused"));
    }
    EXPECT_EQ(device->commands(35048).size(), 2u);
    // 13004 then 13005; the stop of the face stream sent no 13005 while the video stream ran.
    const auto all = device->sim.commands();
    std::vector<int> order;
    for (const auto &entry : all)
        if (entry["cmd"].asInt() == 13004 || entry["cmd"].asInt() == 13005)
            order.push_back(int(entry["cmd"].asInt()));
    EXPECT_EQ(order, (std::vector<int>{13004, 13005}));
    // 13011 on the data connection, session id 0, no record.
    const auto keepAlive = device->commands(13011);
    ASSERT_EQ(keepAlive.size(), 1u);
    EXPECT_EQ(keepAlive[0]["role"].asText(), "data");
    EXPECT_EQ(keepAlive[0]["sid"].asInt(), 0);
    EXPECT_TRUE(keepAlive[0]["records"].items.empty());
    EXPECT_FALSE(keepAlive[0].has("error"));
}

TEST_F(VideoControllerTest, StateRules)
{
    ASSERT_NO_FATAL_FAILURE(start("h264", "packet", {"--fault", "refuse=-502:13010"}));
    // Stop without a start: 13004 and 13005 with consumer id 0, result 0, no stream removed.
    bool removed = true;
    EXPECT_EQ(0, controller->stopVideo(&removed));
    EXPECT_FALSE(removed);
    ASSERT_TRUE(device->sim.waitForCommands(4));
    EXPECT_EQ(attr(device->commands(13004).at(0), "Id"), "0");
    // Video control mode 3 re-arms the key-frame wait even when the device refuses it.
    ASSERT_EQ(0, controller->startVideo());
    std::vector<Received> frames;
    ASSERT_EQ(0, pull(frames, 1));
    EXPECT_FALSE(controller->waitsForKeyFrame());
    EXPECT_EQ(-502, controller->setVideoControl(3, 0, 0));
    EXPECT_TRUE(controller->waitsForKeyFrame());
    // The key is "dataChannelId/streamId"; a failed stream request closes the data transfer.
    EXPECT_EQ(controller->streamCount(), 1u);
    controller->close();
    EXPECT_EQ(-503, controller->setVideoControl(2, 0, 0));
    EXPECT_EQ(-503, controller->keepAliveDataChannel());
    AVFrameData frame;
    EXPECT_EQ(-503, controller->readFrame(frame, false, true));
    SDK_VideoControllerImpl unbound;
    EXPECT_EQ(-4, unbound.open());
    EXPECT_EQ(-4, unbound.startVideo());
}
} // namespace
