// Recording through the live player exports against the device simulator: TS (format 1) and PS
// (format 4) files from H.264 and H.265 streams pass the independent checker, ffprobe reports the
// codec and size and ffmpeg decodes the source's pictures from the first I frame on; the status,
// the path limit and a path in a missing folder. Video controllers in stream modes 2 (MPEG-TS)
// and 4 (MPEG-PS) deliver bytes that pass the same checks, and each mode's frames carry the
// discontinuity mark and the information block where the library has them.
#include "api/Morvane.h"
#include "sdk/api/ApiTestKit.h"
#include "support/DevSim.h"

#include "../media/RecordingCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {
using namespace recordingtest;
using testsupport::DevSim;

using apitest::waitFor;

class RecordExports : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(0, SDK_Init()); }

    void SetUp() override
    {
        char pattern[] = "/tmp/record-exports-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        m_folder = pattern;
    }
    void TearDown() override
    {
        if (m_player)
            SDK_RemoteLivePlayer_Close(m_player);
        if (m_login)
            SDK_Logout(m_login);
        m_sim.reset();
        std::filesystem::remove_all(m_folder);
    }

    // A device streaming a one-second clip of the codec at 50 frames a second, logged in, and
    // (withPlayer) a live player open on it.
    void openOn(const std::string &codec, bool withPlayer = true, int packFormat = 1)
    {
        m_clip = m_folder + "/clip." + codec;
        const std::string make = "python3 " + shellQuoted(vmtest::sourcePath("tools/devsim/makemedia.py")) + " --codec " +
                                 codec + " --seconds 1 --fps 25 --size 160x120 " + shellQuoted(m_clip) + " >/dev/null 2>&1";
        ASSERT_EQ(0, std::system(make.c_str()));
        m_sim = std::make_unique<DevSim>("127.0.0.1",
                                         std::vector<std::string>{"--media", m_clip, "--fps", "50", "--size", "160x120",
                                                                  "--pack-format", std::to_string(packFormat)});
        ASSERT_TRUE(m_sim->waitReady()) << m_sim->error();
        LoginInfo info;
        std::memset(&info, 0, sizeof info);
        std::strncpy(info.Address, "127.0.0.1", sizeof info.Address - 1);
        info.Port = uint16_t(m_sim->port());
        info.IPProtoVer = 1;
        std::memcpy(info.UserName, "admin", 5);
        std::memcpy(info.Password, "admin", 5);
        info.DeviceType = 1;
        ASSERT_EQ(0, SDK_Login(&m_login, &info, 1000));
        if (!withPlayer)
            return;
        LivePlayerParam param;
        std::memset(&param, 0, sizeof param);
        param.ChannelId = 1;
        param.StreamId = 1;
        param.TransferType = 2;
        ASSERT_EQ(0, SDK_RemoteLivePlayer_Open(m_login, param, &m_player));
    }

    int status()
    {
        int s = 0;
        EXPECT_EQ(0, SDK_RemoteLivePlayer_GetRecordStatus(m_player, &s));
        return s;
    }

    std::string m_folder, m_clip;
    std::unique_ptr<DevSim> m_sim;
    int m_login = 0;
    int m_player = 0;
};

TEST_F(RecordExports, RecordsTsAndPsThatPlayersOpen)
{
    const struct
    {
        const char *codec;
        const char *probe;
    } codecs[] = {{"h264", "h264,160,120"}, {"h265", "hevc,160,120"}};
    for (const auto &c : codecs) {
        SCOPED_TRACE(c.codec);
        openOn(c.codec);
        const std::vector<std::string> source = frameMd5(m_clip, 0);
        ASSERT_EQ(25u, source.size());
        for (const int format : {1, 4}) {
            SCOPED_TRACE(format);
            const std::string kind = format == 1 ? "ts" : "ps";
            const std::string path = m_folder + "/live-" + c.codec + "." + kind;
            ASSERT_EQ(0, SDK_RemoteLivePlayer_SetRecordFile(m_player, path.c_str(), format));
            EXPECT_EQ(2, status());
            ASSERT_EQ(0, SDK_RemoteLivePlayer_StartRecord(m_player));
            EXPECT_EQ(1, status());
            // Until the file holds more than the clip once over.
            ASSERT_TRUE(waitFor([&] {
                std::error_code ignored;
                return std::filesystem::file_size(path, ignored) > 60000;
            }));
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            ASSERT_EQ(0, SDK_RemoteLivePlayer_StopRecord(m_player));
            EXPECT_EQ(2, status());

            const Checked checked = check(kind, path);
            ASSERT_EQ(0, checked.status) << checked.errorText();
            ASSERT_FALSE(checked.frames.empty());
            EXPECT_TRUE(checked.frames[0].key);
            EXPECT_EQ(c.probe, probe(path, 0));
            const std::vector<std::string> decoded = frameMd5(path, 0);
            ASSERT_GT(decoded.size(), source.size());
            EXPECT_TRUE(followsSource(decoded, source, 4)) << "the last pictures may lack reordered neighbours";
        }
        SDK_RemoteLivePlayer_Close(m_player);
        SDK_Logout(m_login);
        m_player = m_login = 0;
    }
}

TEST_F(RecordExports, PathLimitMissingFolderAndStatus)
{
    openOn("h264");
    const std::string kept = pathOfLength(m_folder, 511);
    ASSERT_EQ(511u, kept.size());
    ASSERT_EQ(0, SDK_RemoteLivePlayer_SetRecordFile(m_player, kept.c_str(), 1));
    EXPECT_EQ(-8, SDK_RemoteLivePlayer_SetRecordFile(m_player, (kept + "x").c_str(), 4))
        << "512 bytes: refused, never cut";
    ASSERT_EQ(0, SDK_RemoteLivePlayer_StartRecord(m_player));
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(kept) && std::filesystem::file_size(kept) > 0; }));
    ASSERT_EQ(0, SDK_RemoteLivePlayer_StopRecord(m_player));
    const Checked checked = check("ts", kept);
    EXPECT_EQ(0, checked.status) << "the old path and format stayed: " << checked.errorText();

    ASSERT_EQ(0, SDK_RemoteLivePlayer_SetRecordFile(m_player, (m_folder + "/no/such/folder.ts").c_str(), 1));
    EXPECT_EQ(-6, SDK_RemoteLivePlayer_StartRecord(m_player));
    EXPECT_EQ(2, status());
    EXPECT_EQ(-4, SDK_RemoteLivePlayer_SetRecordFile(m_player, nullptr, 1));
}
// Collects what a video controller delivers: the bytes of frames in the asked pack format.
struct Delivered
{
    int packFormat;
    std::mutex lock;
    std::string bytes;
    int frames = 0;
    int otherFormat = 0;

    static void onFrame(int, AVFrameInfo *frame, SDKUserData user)
    {
        Delivered &d = *reinterpret_cast<Delivered *>(user);
        std::lock_guard<std::mutex> guard(d.lock);
        if (frame->FrameTag == d.packFormat) {
            d.bytes.append(reinterpret_cast<const char *>(frame->Data), size_t(frame->DataLength));
            ++d.frames;
        } else {
            ++d.otherFormat;
        }
    }
    int count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return frames;
    }
};

TEST_F(RecordExports, VideoControllerStreamModesDeliverCheckedStreams)
{
    const struct
    {
        const char *codec;
        int mode;
        const char *probe;
        // 2: the device sends transport stream packets: passed on in mode 2, taken out and
        // packaged again in mode 4.
        int packFormat;
    } cases[] = {{"h264", 2, "h264,160,120", 1},
                 {"h265", 4, "hevc,160,120", 1},
                 {"h264", 2, "h264,160,120", 2},
                 {"h264", 4, "h264,160,120", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.codec) + " mode " + std::to_string(c.mode) + " pack format " +
                     std::to_string(c.packFormat));
        openOn(c.codec, false, c.packFormat);
        const std::vector<std::string> source = frameMd5(m_clip, 0);
        Delivered delivered;
        delivered.packFormat = c.mode;
        int video = 0;
        ASSERT_EQ(0, SDK_VideoController_Open(m_login, 1, 1, c.mode, &video));
        ASSERT_EQ(0, SDK_VideoController_SetAVDataCallback(video, &Delivered::onFrame, SDKUserData(&delivered)));
        ASSERT_EQ(0, SDK_VideoController_StartVideo(video));
        ASSERT_TRUE(waitFor([&] { return delivered.count() >= 30; }));
        EXPECT_EQ(0, SDK_VideoController_StopVideo(video));
        EXPECT_EQ(0, SDK_VideoController_Close(video));
        EXPECT_EQ(0, delivered.otherFormat);

        const std::string kind = c.mode == 2 ? "ts" : "ps";
        const std::string path = m_folder + "/controller-" + c.codec + "." + kind;
        std::ofstream(path, std::ios::binary) << delivered.bytes;
        const Checked checked = check(kind, path);
        ASSERT_EQ(0, checked.status) << checked.errorText();
        ASSERT_GE(checked.frames.size(), 30u);
        EXPECT_TRUE(checked.frames[0].key) << "the controller waits for a key frame";
        if (c.mode == 2 && c.packFormat == 1) {
            EXPECT_EQ(1, checked.frames[0].discontinuity);
        }
        EXPECT_EQ(c.probe, probe(path, 0));
        EXPECT_TRUE(followsSource(frameMd5(path, 0), source, 4));
        SDK_Logout(m_login);
        m_login = 0;
    }
}

// The marks of each delivered frame, in order.
struct Marks
{
    struct Frame
    {
        int frameType, discontinuity, privateLength, blockWidth, blockHeight;
    };
    std::mutex lock;
    std::vector<Frame> frames;

    static void onFrame(int, AVFrameInfo *frame, SDKUserData user)
    {
        Marks &m = *reinterpret_cast<Marks *>(user);
        Frame f{frame->FrameType, frame->Discontinuity, frame->PrivateDataLength, -1, -1};
        // The information block: height at byte 7, width at byte 9, least significant first.
        if (frame->PrivateData && frame->PrivateDataLength >= 11) {
            const unsigned char *b = frame->PrivateData;
            f.blockHeight = b[7] | b[8] << 8;
            f.blockWidth = b[9] | b[10] << 8;
        }
        std::lock_guard<std::mutex> guard(m.lock);
        m.frames.push_back(f);
    }
    int count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return int(frames.size());
    }
};

TEST_F(RecordExports, FramesCarryTheirDiscontinuityAndInformationBlock)
{
    const struct
    {
        int mode, packFormat;
        bool firstMarked; // the first frame after the key-frame wait
        bool keyBlock;    // video I frames carry the 28-byte information block
    } cases[] = {
        {2, 1, true, true},   // packaged here: the block is the one written into the packets
        {4, 1, true, false},  // program streams have no information block
        {1, 2, false, true},  // taken out of the device's packets with the block they carry
        {1, 1, false, false}, // plain frames carry none
        {2, 2, false, false}, // passed on as the device's packets, the block inside them
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " pack format " + std::to_string(c.packFormat));
        openOn("h264", false, c.packFormat);
        Marks marks;
        int video = 0;
        ASSERT_EQ(0, SDK_VideoController_Open(m_login, 1, 1, c.mode, &video));
        ASSERT_EQ(0, SDK_VideoController_SetAVDataCallback(video, &Marks::onFrame, SDKUserData(&marks)));
        ASSERT_EQ(0, SDK_VideoController_StartVideo(video));
        ASSERT_TRUE(waitFor([&] { return marks.count() >= 60; }));
        EXPECT_EQ(0, SDK_VideoController_StopVideo(video));
        EXPECT_EQ(0, SDK_VideoController_Close(video));
        SDK_Logout(m_login);
        m_login = 0;

        std::lock_guard<std::mutex> guard(marks.lock);
        int keys = 0;
        for (size_t i = 0; i < marks.frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            const Marks::Frame &f = marks.frames[i];
            EXPECT_EQ(c.firstMarked && i == 0 ? 1 : 0, f.discontinuity);
            // Repackaged TS frames keep the source frame type; passed-on packets have none.
            const bool key = f.frameType == 1;
            keys += key;
            if (c.keyBlock && key) {
                EXPECT_EQ(28, f.privateLength);
                EXPECT_EQ(160, f.blockWidth);
                EXPECT_EQ(120, f.blockHeight);
            } else {
                EXPECT_EQ(0, f.privateLength);
            }
        }
        if (c.firstMarked) {
            EXPECT_EQ(1, marks.frames[0].frameType) << "the wait ends at an I frame";
        }
        if (c.keyBlock) {
            EXPECT_GE(keys, 2) << "a one-second clip at 50 frames a second: an I frame each loop";
        }
    }
}
} // namespace
