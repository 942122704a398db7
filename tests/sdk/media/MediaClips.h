// Test clips made at test time with ffmpeg, cut into access units with
// libavformat, and the references the decoders are held to (framemd5 lines and
// raw frames converted by ffmpeg itself).
#ifndef TESTS_SDK_MEDIA_MEDIACLIPS_H
#define TESTS_SDK_MEDIA_MEDIACLIPS_H

#include "../base/TempFolder.h"
#include "media/IDecoder.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/md5.h>
}

#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace clips {

struct Clip
{
    const char *name;
    const char *encoder; // ffmpeg output options
    const char *extension;   // also the muxer's name
    const char *pixelFormat; // the clip's own layout
    bool nativeI420;         // handed out as it is (framemd5) or converted (PSNR)
    int codecCode;           // the frame record's codec code
};

// 160x120, 30 frames, a key frame every 10 with its parameter sets.
inline const std::vector<Clip> &table()
{
    static const std::vector<Clip> t = {
        {"h264-baseline", "-c:v libx264 -profile:v baseline -pix_fmt yuv420p -x264-params keyint=10:min-keyint=10:scenecut=0:repeat-headers=1:log-level=error", "h264", "yuv420p", true, 1},
        {"h264-high-b", "-c:v libx264 -profile:v high -bf 2 -pix_fmt yuv420p -x264-params keyint=10:min-keyint=10:scenecut=0:repeat-headers=1:log-level=error", "h264", "yuv420p", true, 1},
        {"h265-8bit", "-c:v libx265 -pix_fmt yuv420p -x265-params keyint=10:min-keyint=10:scenecut=0:repeat-headers=1:log-level=error", "hevc", "yuv420p", true, 7},
        {"h265-10bit", "-c:v libx265 -pix_fmt yuv420p10le -x265-params keyint=10:min-keyint=10:scenecut=0:repeat-headers=1:log-level=error", "hevc", "yuv420p10le", false, 7},
        {"mjpeg-420", "-c:v mjpeg -pix_fmt yuvj420p -q:v 3", "mjpeg", "yuvj420p", false, 2},
        {"mjpeg-422", "-c:v mjpeg -pix_fmt yuvj422p -q:v 3", "mjpeg", "yuvj422p", false, 2},
        {"mpeg4", "-c:v mpeg4 -g 10 -q:v 3", "m4v", "yuv420p", true, 0},
    };
    return t;
}

inline const Clip &byName(const std::string &name)
{
    for (const Clip &c : table())
        if (name == c.name)
            return c;
    throw std::runtime_error("no clip " + name);
}

constexpr int kWidth = 160, kHeight = 120, kFrames = 30;

inline std::string run(const std::string &command)
{
    std::string out;
    FILE *p = popen(command.c_str(), "r");
    if (!p)
        throw std::runtime_error("cannot run " + command);
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    if (pclose(p) != 0)
        throw std::runtime_error("failed: " + command);
    return out;
}

// The folder that keeps the clips: shared by the test processes of a run, so
// each clip is encoded once (written aside and renamed into place).
inline const std::string &folder()
{
    static const std::string path = [] {
        const auto dir = std::filesystem::temp_directory_path() / ("vm_media_clips_" + std::to_string(getuid()));
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    return path;
}

// Runs command writing into a temporary name, then links it in as path. The
// first process to finish wins; a later one keeps the first file, so a clip and
// the references made from it always belong together (encoders need not be
// deterministic).
inline void makeOnce(const std::string &path, const std::string &commandWithTarget)
{
    if (std::filesystem::exists(path))
        return;
    const std::string tmp = path + ".part" + std::to_string(getpid());
    std::string command = commandWithTarget;
    command.replace(command.find("@OUT@"), 5, tmp);
    run(command);
    std::error_code ignored;
    std::filesystem::create_hard_link(tmp, path, ignored);
    std::filesystem::remove(tmp, ignored);
}

inline std::string make(const Clip &c, int width = kWidth, int height = kHeight, int frames = kFrames)
{
    const std::string path = folder() + "/" + c.name + "-" + std::to_string(width) + "x" + std::to_string(height) +
                             "-" + std::to_string(frames) + "-" +
                             std::to_string(std::hash<std::string>{}(c.encoder) % 1000000) + "." + c.extension;
    // The test pattern comes in even sizes: odd ones are scaled from the next even one.
    makeOnce(path, "ffmpeg -v error -nostdin -f lavfi -i testsrc2=size=" + std::to_string(width + width % 2) + "x" +
                       std::to_string(height + height % 2) + ":rate=25 -vf scale=" + std::to_string(width) + ":" +
                       std::to_string(height) + " -frames:v " + std::to_string(frames) + " " + c.encoder +
                       " -f " + c.extension +
                       " -y @OUT@");
    return path;
}

struct AccessUnit
{
    std::vector<uint8_t> bytes;
    bool key;
};

inline std::vector<AccessUnit> cut(const std::string &path)
{
    AVFormatContext *fc = nullptr;
    if (avformat_open_input(&fc, path.c_str(), nullptr, nullptr) < 0)
        throw std::runtime_error("cannot open " + path);
    avformat_find_stream_info(fc, nullptr);
    std::vector<AccessUnit> out;
    AVPacket *p = av_packet_alloc();
    while (av_read_frame(fc, p) >= 0) {
        out.push_back({std::vector<uint8_t>(p->data, p->data + p->size), (p->flags & AV_PKT_FLAG_KEY) != 0});
        av_packet_unref(p);
    }
    av_packet_free(&p);
    avformat_close_input(&fc);
    return out;
}

// One md5 per picture, as "ffmpeg -f framemd5" prints it at the clip's own layout.
inline std::vector<std::string> frameMd5(const std::string &path)
{
    std::vector<std::string> out;
    makeOnce(path + ".framemd5", "ffmpeg -v error -nostdin -i " + path + " -f framemd5 -y @OUT@");
    const std::string text = TempFolder::read(path + ".framemd5");
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = text.find('\n', pos);
        const std::string line = text.substr(pos, end - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        if (line.empty() || line[0] == '#')
            continue;
        out.push_back(line.substr(line.rfind(',') + 1));
        out.back().erase(0, out.back().find_first_not_of(' '));
    }
    return out;
}

// The picture packed without strides (Y, U, V).
inline std::vector<uint8_t> pack(const DecodedPicture &p, int w, int h)
{
    std::vector<uint8_t> out;
    out.reserve(size_t(w) * h * 3 / 2);
    for (int r = 0; r < h; ++r)
        out.insert(out.end(), p.y + size_t(r) * p.yStride, p.y + size_t(r) * p.yStride + w);
    for (int r = 0; r < h / 2; ++r)
        out.insert(out.end(), p.u + size_t(r) * p.uStride, p.u + size_t(r) * p.uStride + w / 2);
    for (int r = 0; r < h / 2; ++r)
        out.insert(out.end(), p.v + size_t(r) * p.vStride, p.v + size_t(r) * p.vStride + w / 2);
    return out;
}

inline std::string md5(const std::vector<uint8_t> &bytes)
{
    uint8_t sum[16];
    av_md5_sum(sum, bytes.data(), int(bytes.size()));
    char hex[33];
    for (int i = 0; i < 16; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", sum[i]);
    return hex;
}

// ffmpeg's own conversion of every picture: frames of size bytes each.
inline std::vector<std::vector<uint8_t>> converted(const std::string &path, const std::string &options, size_t size)
{
    std::string tag = options;
    for (char &ch : tag)
        if (ch == ' ' || ch == '-')
            ch = '_';
    makeOnce(path + tag + ".raw", "ffmpeg -v error -nostdin -i " + path + " " + options + " -f rawvideo -y @OUT@");
    const std::string raw = TempFolder::read(path + tag + ".raw");
    std::vector<std::vector<uint8_t>> out;
    for (size_t at = 0; at + size <= raw.size(); at += size)
        out.emplace_back(raw.begin() + long(at), raw.begin() + long(at + size));
    return out;
}

inline double psnr(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b)
{
    if (a.size() != b.size() || a.empty())
        return 0;
    double se = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = double(a[i]) - double(b[i]);
        se += d * d;
    }
    if (se == 0)
        return 99;
    return 10 * std::log10(255.0 * 255.0 * double(a.size()) / se);
}

} // namespace clips

#endif
