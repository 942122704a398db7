// The audio controller and talk exports against the simulator's talk road: the common opening
// of each, frames read in the interface's layout (untouched on silence), -505/-503/-7/-6,
// closes that send 35036/35032 only for open channels, written frames reaching the device byte
// for byte, and the talk's start and stop with the fake sound card.
#include "api/Morvane.h"
#include "support/DevSim.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {
using testsupport::DevSim;
using testsupport::Json;

class AudioExports : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_EQ(0, SDK_Init()); }

    void start(std::vector<std::string> args = {})
    {
        char pattern[] = "/tmp/audio-exports-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        folder = pattern;
        args.insert(args.end(), {"--talk-file", folder + "/talk.bin"});
        sim = std::make_unique<DevSim>("127.0.0.1", args);
        ASSERT_TRUE(sim->waitReady()) << sim->error();
        LoginInfo info;
        std::memset(&info, 0, sizeof info);
        std::strncpy(info.Address, "127.0.0.1", sizeof info.Address - 1);
        info.Port = uint16_t(sim->port());
        info.IPProtoVer = 1;
        std::memcpy(info.UserName, "admin", 5);
        std::memcpy(info.Password, "admin", 5);
        info.DeviceType = 1;
        ASSERT_EQ(0, SDK_Login(&login, &info, 1000));
    }
    void TearDown() override
    {
        if (login)
            SDK_Logout(login);
        sim.reset();
        if (!folder.empty())
            std::system(("rm -rf " + folder).c_str());
    }
    size_t count(int cmd)
    {
        size_t n = 0;
        for (Json &e : sim->commands())
            n += e["cmd"].asInt() == cmd;
        return n;
    }
    size_t talkFrames()
    {
        size_t n = 0;
        for (Json &e : sim->requests())
            n += e.has("talk_frame");
        return n;
    }

    std::string folder;
    std::unique_ptr<DevSim> sim;
    int login = 0;
};

bool waitFor(const std::function<bool()> &done, int timeoutMs = 5000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

RecordFrameInfo audioFrame(unsigned char *bytes, int length, int codec)
{
    RecordFrameInfo f;
    std::memset(&f, 0, sizeof f);
    f.FrameTag = 1;
    f.MediaType = 2;
    f.Codec = codec;
    f.Data = bytes;
    f.DataLength = length;
    return f;
}

} // namespace

TEST_F(AudioExports, CommonOpening)
{
    start();
    int audio = 0;
    ASSERT_EQ(0, SDK_AudioController_OpenAudio(login, 1, 102, &audio));
    RecordFrameInfo frame;
    const std::vector<std::pair<const char *, std::function<int(int)>>> onController = {
        {"Read", [&](int h) { return SDK_AudioController_Read(h, &frame); }},
        {"OpenPlayer", [](int h) { return SDK_AudioController_OpenPlayer(h, 1, 102); }},
        {"Write", [](int h) { return SDK_AudioController_Write(h, RecordFrameInfo{}); }},
        {"ClosePlayer", [](int h) { return SDK_AudioController_ClosePlayer(h); }},
        {"CloseAudio", [](int h) { return SDK_AudioController_CloseAudio(h); }},
        {"InterPhone_Stop", [](int h) { return SDK_RemoteInterPhone_Stop(h); }},
    };
    for (const auto &[name, call] : onController) {
        SCOPED_TRACE(name);
        EXPECT_EQ(-4, call(0));
        EXPECT_EQ(-3, call(10000));
        EXPECT_EQ(-4, call(login));
    }
    int out = 0;
    EXPECT_EQ(-4, SDK_AudioController_OpenAudio(0, 1, 102, &out));
    EXPECT_EQ(-3, SDK_AudioController_OpenAudio(10000, 1, 102, &out));
    EXPECT_EQ(-4, SDK_AudioController_OpenAudio(audio, 1, 102, &out));
    // The talk start has no -3 step: any handle that is no login answers -4.
    for (int h : {0, 10000, audio})
        EXPECT_EQ(-4, SDK_RemoteInterPhone_Start(h, 102, 2, &out)) << h;
    EXPECT_EQ(0, SDK_AudioController_CloseAudio(audio));
    EXPECT_EQ(-3, SDK_AudioController_CloseAudio(audio));
}

TEST_F(AudioExports, ReadGivesTheDevicesFramesAndLeavesTheStructOnSilence)
{
    // Plain frames and MPEG-TS frames give the caller the same fields and bytes.
    for (const int pack : {1, 2}) {
        SCOPED_TRACE("pack format " + std::to_string(pack));
        start({"--fault", "audio-stop=3", "--talk-pack", std::to_string(pack)});
        int audio = 0;
        ASSERT_EQ(0, SDK_AudioController_OpenAudio(login, 2, 102, &audio));
        RecordFrameInfo frame;
        std::memset(&frame, 0x5A, sizeof frame);
        std::vector<std::string> payloads;
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(0, SDK_AudioController_Read(audio, &frame)) << i;
            EXPECT_EQ(frame.FrameTag, 1);
            EXPECT_EQ(frame.MediaType, 2);
            EXPECT_EQ(frame.Codec, 102);
            EXPECT_EQ(frame.SequenceNo, i);
            EXPECT_EQ(frame.TimeStamp, i * 20000);
            EXPECT_EQ(frame.DataLength, 160);
            ASSERT_NE(frame.Data, nullptr);
            EXPECT_EQ(frame.ChannelFlag, 0);
            for (unsigned char b : frame.NotWritten)
                EXPECT_EQ(b, 0x5A);
            payloads.emplace_back(reinterpret_cast<char *>(frame.Data), size_t(frame.DataLength));
        }
        const std::vector<std::string> sent = sim->microphoneFrames();
        ASSERT_GE(sent.size(), 3u);
        EXPECT_EQ(payloads, std::vector<std::string>(sent.begin(), sent.begin() + 3));
        RecordFrameInfo before;
        std::memcpy(&before, &frame, sizeof frame);
        EXPECT_EQ(-213, SDK_AudioController_Read(audio, &frame));
        EXPECT_EQ(0, std::memcmp(&before, &frame, sizeof frame));
        EXPECT_EQ(0, SDK_AudioController_CloseAudio(audio));
        SDK_UnInit(); // the close's end (its commands to the device) has run
        EXPECT_EQ(1u, count(35036));
        TearDown();
        login = 0;
        folder.clear();
    }
}

TEST_F(AudioExports, UnknownPackFormatIsRefused)
{
    start({"--talk-pack", "3"});
    int audio = 0;
    ASSERT_EQ(0, SDK_AudioController_OpenAudio(login, 1, 102, &audio));
    RecordFrameInfo frame;
    EXPECT_EQ(-6, SDK_AudioController_Read(audio, &frame));
    SDK_AudioController_CloseAudio(audio);
}

TEST_F(AudioExports, WriteAndTheTwoCloses)
{
    start({"--fault", "refuse=-506:35034"});
    int audio = 0;
    // A failed open keeps the handle; its close sends nothing.
    EXPECT_EQ(-506, SDK_AudioController_OpenAudio(login, 1, 102, &audio));
    RecordFrameInfo frame;
    EXPECT_EQ(-503, SDK_AudioController_Read(audio, &frame));
    unsigned char bytes[160];
    for (int i = 0; i < 160; ++i)
        bytes[i] = static_cast<unsigned char>(255 - i);
    EXPECT_EQ(-503, SDK_AudioController_Write(audio, audioFrame(bytes, 160, 102)));
    EXPECT_EQ(0, SDK_AudioController_ClosePlayer(audio));
    EXPECT_EQ(0u, count(35032));
    ASSERT_EQ(0, SDK_AudioController_OpenPlayer(audio, 1, 102));
    EXPECT_EQ(-505, SDK_AudioController_OpenPlayer(audio, 1, 102));
    RecordFrameInfo video = audioFrame(bytes, 160, 102);
    video.MediaType = 1;
    EXPECT_EQ(-7, SDK_AudioController_Write(audio, video));
    EXPECT_EQ(-7, SDK_AudioController_Write(audio, audioFrame(bytes, 160, 103)));
    std::string sent;
    for (int i = 0; i < 4; ++i) {
        bytes[0] = static_cast<unsigned char>(i);
        ASSERT_EQ(0, SDK_AudioController_Write(audio, audioFrame(bytes, 160, 102)));
        sent.append(reinterpret_cast<char *>(bytes), 160);
    }
    ASSERT_TRUE(waitFor([&] { return talkFrames() == 4; }));
    std::ifstream in(folder + "/talk.bin", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), sent);
    EXPECT_EQ(0, SDK_AudioController_ClosePlayer(audio));
    EXPECT_EQ(1u, count(35032));
    ASSERT_EQ(0, SDK_AudioController_OpenPlayer(audio, 1, 102)); // opens again
    // CloseAudio ends the controller: its open talk channel goes without 35032.
    EXPECT_EQ(0, SDK_AudioController_CloseAudio(audio));
    SDK_UnInit(); // the close's end (its commands to the device) has run
    EXPECT_EQ(1u, count(35032));
    EXPECT_EQ(0u, count(35036));
}

// Through the library's own sound devices: ALSA's "null" PCM (unpaced: the microphone gives
// silence as fast as it is read) and a PCM name that does not exist.
TEST_F(AudioExports, TalkStartAndStop)
{
    start();
    setenv("MORVANE_SOUND_CAPTURE", "null", 1);
    setenv("MORVANE_SOUND_PLAYBACK", "null", 1);
    int talk = 0;
    ASSERT_EQ(0, SDK_RemoteInterPhone_Start(login, 102, 2, &talk));
    ASSERT_TRUE(waitFor([&] { return talkFrames() > 0; }));
    EXPECT_EQ(0, SDK_RemoteInterPhone_Stop(talk));
    EXPECT_EQ(-3, SDK_RemoteInterPhone_Stop(talk));
    SDK_UnInit(); // the close's end (its commands to the device) has run
    EXPECT_EQ(1u, count(35032));
    setenv("MORVANE_SOUND_CAPTURE", "no-such-pcm", 1);
    ASSERT_EQ(-603, SDK_RemoteInterPhone_Start(login, 102, 2, &talk));
    EXPECT_EQ(0, SDK_RemoteInterPhone_Stop(talk)); // the failed start kept its handle
    SDK_UnInit(); // the close's end (its commands to the device) has run
    EXPECT_EQ(2u, count(35032));
    unsetenv("MORVANE_SOUND_CAPTURE");
    unsetenv("MORVANE_SOUND_PLAYBACK");
}
