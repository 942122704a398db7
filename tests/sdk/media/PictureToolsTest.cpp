// The picture adjustment against a Python script of its formulas, and the JPEG
// writer's name rules, a full disk and a file ffprobe reads back.
#include "../base/TempFolder.h"
#include "MediaClips.h"

#include "media/JpegWriter.h"
#include "media/adjustPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

namespace {

// Checks the adjustment and the writer against other programs. Each adjustment case runs here
// first and is also appended to one JSON request; the script then gets them all in a single run
// and answers with a line per case, so results and answers must keep the same order. Pictures from
// the writer are read back with ffprobe and ffmpeg. Planes are compared as text, so a mismatch
// prints them whole.
std::string list(const std::vector<uint8_t> &v)
{
    std::ostringstream o;
    o << '[';
    for (size_t i = 0; i < v.size(); ++i)
        o << (i ? "," : "") << int(v[i]);
    o << ']';
    return o.str();
}

// Finds the array by text search, not with a JSON parser: the key must be followed by a colon, one
// space and the bracket, as Python's json.dumps writes it by default.
std::vector<uint8_t> parseList(const std::string &json, const std::string &key)
{
    std::vector<uint8_t> out;
    size_t at = json.find("\"" + key + "\": [");
    at = json.find('[', at) + 1;
    const size_t end = json.find(']', at);
    std::istringstream in(json.substr(at, end - at));
    std::string item;
    while (std::getline(in, item, ','))
        out.push_back(uint8_t(std::stoi(item)));
    return out;
}

TEST(AdjustPicture, MatchesTheFormulasScript)
{
    constexpr int W = 16, H = 8;
    std::mt19937 rng(7);
    std::vector<uint8_t> y(W * H), u(W * H / 4), v(W * H / 4);
    for (auto *plane : {&y, &u, &v})
        for (auto &b : *plane)
            b = uint8_t(rng());
    // Random bytes may miss the edges, so both ends of the range and both sides of the threshold
    // are set by hand.
    y[0] = 0, y[1] = 126, y[2] = 127, y[3] = 255;
    struct Case {
        PictureAdjustParams p;
    } cases[] = {
        {{1.0, 1.0, 0, 1.0, 1.0, 0}},   // neutral
        {{1.2, 1.0, 0, 1.0, 1.0, 0}},   // contrast
        {{1.0, 0.6, 0, 1.0, 1.0, 0}},   // darker
        {{1.0, 1.0, 90, 1.0, 1.0, 0}},  // hue
        {{1.0, 1.0, 216, 1.0, 1.0, 0}}, // hue from a low level
        {{1.0, 1.0, 0, 1.8, 1.0, 0}},   // saturation above 1: clamped
        {{1.0, 1.0, 0, 0.4, 1.0, 0}},   // saturation below 1: low bits
        {{1.0, 1.0, 0, 1.0, 2.2, 0}},   // gamma
        {{1.0, 1.5, 0, 1.0, 1.0, 1}},   // threshold
    };
    TempFolder tmp;
    // VM_SOURCE_DIR must be set: getenv gives null otherwise, and a std::string cannot be made
    // from that.
    const std::string script = std::string(std::getenv("VM_SOURCE_DIR")) + "/tests/sdk/media/adjust_reference.py";
    std::vector<std::vector<uint8_t>> ours;
    std::ostringstream req;
    req << '[';
    for (const Case &c : cases) {
        std::vector<uint8_t> oy(W * H), ou(W * H / 4), ov(W * H / 4);
        // V comes before U in both plane lists, while the results and the JSON keep the order Y,
        // U, V.
        const PicturePlane src[3] = {{y.data(), W, H, W}, {v.data(), W / 2, H / 2, W / 2}, {u.data(), W / 2, H / 2, W / 2}};
        const PicturePlane dst[3] = {{oy.data(), W, H, W}, {ov.data(), W / 2, H / 2, W / 2}, {ou.data(), W / 2, H / 2, W / 2}};
        adjustPicture(c.p, src, dst);
        // Three planes per case: case i sits at 3i to 3i + 2, so the threshold case, index 8, is
        // at 24 to 26.
        ours.insert(ours.end(), {oy, ou, ov});
        req << (&c == cases ? "" : ",") << "{\"params\": {\"contrast\": " << c.p.contrast
            << ", \"brightness\": " << c.p.brightness << ", \"hue\": " << c.p.hue << ", \"saturation\": " << c.p.saturation
            << ", \"gamma\": " << c.p.gamma << ", \"mode\": " << c.p.mode << "}, \"y\": " << list(y)
            << ", \"u\": " << list(u) << ", \"v\": " << list(v) << "}";
        // This case also has brightness 1.5: were luma multiplied by it before the compare, 126
        // would become 189 and not come out as 0.
        if (c.p.mode == 1) {
            EXPECT_EQ(oy[1], 0);   // 126 is below 127
            EXPECT_EQ(oy[2], 255); // 127 is not
            EXPECT_EQ(ou[0], 128);
            EXPECT_EQ(ov[5], 128);
        }
    }
    req << ']';
    TempFolder::write(tmp.path("req.json"), req.str());
    std::istringstream lines(clips::run("python3 " + script + " < " + tmp.path("req.json")));
    std::string line;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Stops at a missing answer, which would leave nothing to parse for this case.
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(list(ours[3 * i]), list(parseList(line, "y"))) << "case " << i;
        EXPECT_EQ(list(ours[3 * i + 1]), list(parseList(line, "u"))) << "case " << i;
        EXPECT_EQ(list(ours[3 * i + 2]), list(parseList(line, "v"))) << "case " << i;
    }
}

TEST(JpegWriter, NameRulesAndFailures)
{
    TempFolder tmp;
    std::vector<uint8_t> rgb(8 * 4 * 3, 200);
    struct Case {
        std::string name;
        bool ok;
    } cases[] = {
        {"", false},
        {std::string(261, 'n'), false},
        {"/dev/full", false},
        {tmp.path("missing/dir/a.jpg"), false},
        {tmp.path("ok.jpg"), true},
        {tmp.path("\xe6\x8a\x93\xe6\x8b\x8d.jpg"), true}, // a UTF-8 name
    };
    // /dev/full can be opened but refuses the data with "no space", perhaps only when buffers are
    // flushed, so the writer has to notice more than a failed open.
    for (const Case &c : cases)
        EXPECT_EQ(JpegWriter().write(c.name.c_str(), rgb.data(), 8, 4), c.ok) << c.name;
    std::error_code ec;
    EXPECT_FALSE(std::filesystem::exists(std::string(261, 'n'), ec));
}

TEST(JpegWriter, FileIsAJpegOfThePictureWithinPsnr)
{
    TempFolder tmp;
    // a picture with structure: ffmpeg's test pattern as rgb24
    const std::string raw = clips::run(
        "ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=96x64 -frames:v 1 -pix_fmt rgb24 -f rawvideo -");
    // 18432 bytes; any other size means ffmpeg did not deliver the picture.
    ASSERT_EQ(raw.size(), size_t(96 * 64 * 3));
    std::vector<uint8_t> rgb(raw.begin(), raw.end());
    ASSERT_TRUE(JpegWriter().write(tmp.path("p.jpg").c_str(), rgb.data(), 96, 64));
    EXPECT_EQ(clips::run("ffprobe -v error -show_entries stream=codec_name,width,height -of csv=p=0 " + tmp.path("p.jpg")),
              "mjpeg,96,64\n");
    const std::string back = clips::run("ffmpeg -v error -nostdin -i " + tmp.path("p.jpg") +
                                        " -sws_flags bicubic -pix_fmt rgb24 -f rawvideo -");
    EXPECT_GE(clips::psnr(rgb, std::vector<uint8_t>(back.begin(), back.end())), 30.0);
}

} // namespace
