// The plain C program (CClient.c) against the simulator on an Xvfb of its own: it binds all 120
// exports with dlsym, shows the live H.264 stream in a window, saves JPG and BMP snapshots and
// what the window shows, steers the PTZ unit with commands 1 to 42 and logs out. The snapshots
// must open in ffprobe, the BMP and the window must match ffmpeg's decoding of one frame of the
// clip, and the device's request log must hold every PTZ text with its Name, camera id and PTZ
// id as the control table says.
#include "support/DevSim.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// Last: Xlib defines macros (None, Bool) that the headers above use as names.
#include "sdk/media/XDisplays.h"

namespace {
std::string run(const std::string &command, int &status)
{
    FILE *p = popen(command.c_str(), "r");
    std::string output;
    if (!p) {
        status = -1;
        return output;
    }
    char chunk[65536];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, p)) > 0;)
        output.append(chunk, n);
    status = pclose(p);
    return output;
}

// Raw RGB24 frames of a picture or clip, decoded by ffmpeg.
std::string rgb(const std::string &path)
{
    int status = 0;
    return run("ffmpeg -v error -i '" + path + "' -f rawvideo -pix_fmt rgb24 -", status);
}

double psnr(const std::string &a, const char *b, size_t n)
{
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const double d = double(uint8_t(a[i])) - double(uint8_t(b[i]));
        sum += d * d;
    }
    const double mse = sum / double(n);
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// The best PSNR of a picture against any frame of the clip.
double bestPSNR(const std::string &picture, const std::string &frames, size_t frameBytes)
{
    double best = 0;
    if (picture.size() != frameBytes)
        return best;
    for (size_t at = 0; at + frameBytes <= frames.size(); at += frameBytes)
        best = std::max(best, psnr(picture, frames.data() + at, frameBytes));
    return best;
}

TEST(CClientTest, ShowsSnapshotsAndSteersThroughEveryExport)
{
    xtest::PrivateXvfb xvfb;
    char folder[] = "/tmp/cclient-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string dir = folder;
    const std::string clip = dir + "/clip.h264";
    int status = 0;
    run("python3 '" + ::vmtest::sourcePath("tools/devsim/makemedia.py") +
            "' --codec h264 --seconds 1 --fps 25 --size 160x120 '" + clip + "' 2>&1",
        status);
    ASSERT_EQ(0, status);
    testsupport::DevSim sim("127.0.0.1", {"--media", clip, "--size", "160x120", "--fps", "25"});
    ASSERT_TRUE(sim.waitReady()) << sim.error();

    const std::string output = run(std::string(VM_C_CLIENT) + " " + VM_MORVANE_PATH + " " +
                                       std::to_string(sim.port()) + " " + dir + " 2>&1",
                                   status);
    EXPECT_EQ(0, status) << output;
    EXPECT_NE(std::string::npos, output.find("picture 160x120\n")) << output;
    EXPECT_NE(std::string::npos, output.find("OK\n")) << output;

    // Both snapshots are pictures ffprobe reads, of the stream's size.
    for (const std::string name : {"snap.jpg", "snap.bmp"}) {
        const std::string probe = run("ffprobe -v error -select_streams v:0 -show_entries stream=codec_name,width,"
                                      "height -of csv=p=0 '" + dir + "/" + name + "'",
                                      status);
        EXPECT_EQ(0, status) << name;
        EXPECT_NE(std::string::npos, probe.find(",160,120")) << name << ": " << probe;
    }
    const size_t frameBytes = 160 * 120 * 3;
    const std::string frames = rgb(clip);
    ASSERT_GE(frames.size(), frameBytes);
    EXPECT_GE(bestPSNR(rgb(dir + "/snap.bmp"), frames, frameBytes), 30.0);
    // The window shows the picture too (drawn through the renderer's scaler: a looser bound).
    EXPECT_GE(bestPSNR(rgb(dir + "/window.ppm"), frames, frameBytes), 20.0);

    std::vector<std::pair<std::string, std::string>> sent;
    for (const testsupport::Json &e : sim.commands()) {
        if (e["cmd"].asInt() != 14006)
            continue;
        const testsupport::Json &b = e["binary"];
        sent.emplace_back(b["PTZOperation"].asText(), b["Name"].asText());
        EXPECT_EQ(1, b["CameraId"].asInt());
        EXPECT_EQ(1, b["PTZId"].asInt());
    }
    // Command by command (parameter 2 unless the C program says otherwise), channel 1.
    const std::pair<std::string, std::string> expected[] = {
        {"(5,5,3,2,1)", ""}, {"(9,7,1)", ""},   {"(13)", ""},         {"(14)", ""},     {"(25)", ""},
        {"(11)", ""},        {"(12)", ""},      {"(24)", ""},         {"(50)", ""},     {"(37,2,5,6)", ""},
        {"(38,2)", ""},      {"(47)", ""},      {"(49,1,150,225,50)", ""},              {"(30,2,4,6)", ""},
        {"(62)", ""},        {"(61,1,5,2,3,4)", ""},                  {"(15,2,1)", "Gate"},
        {"(16,2,1)", ""},    {"(17,2,1)", ""},  {"(26,2)", ""},       {"(27,2)", "Gate"}, {"(28,2)", ""},
        {"(45,2)", ""},      {"(22,2)", ""},    {"(23,2)", "Gate"},   {"(21,2)", ""},   {"(44,2)", ""},
        {"(31,2)", ""},      {"(32,1,5,10)", ""}, {"(33,2)", "Gate"}, {"(34,2)", ""},   {"(36,2)", ""},
        {"(0)", ""},         {"(39)", ""},      {"(63)", ""},         {"(40)", ""},     {"(41)", ""},
    };
    for (const auto &e : expected)
        EXPECT_NE(sent.end(), std::find(sent.begin(), sent.end(), e)) << e.first << " " << e.second;
    for (const std::string name : {"snap.jpg", "snap.bmp", "window.ppm", "clip.h264"})
        std::remove((dir + "/" + name).c_str());
    ::rmdir(folder);
}
} // namespace
