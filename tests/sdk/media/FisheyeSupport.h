// Fisheye test helpers: the numpy reference (run by Debian's python, which has
// numpy), PoCL's cache in a temporary folder, synthetic I420 pictures, and
// one-region parameter sets.
#ifndef TESTS_SDK_MEDIA_FISHEYESUPPORT_H
#define TESTS_SDK_MEDIA_FISHEYESUPPORT_H

#include "MediaClips.h"
#include "../base/TempFolder.h"

#include "media/Fisheye.h"
#include "media/FisheyeLayouts.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fisheye_test {

// Carries data between the C++ tests and the Python reference and supplies the pictures, parameter
// sets and lens they share. Requests are JSON lines put together as strings, reference() pipes
// them through the script in one run, and jsonInt and jsonText pick single values out of the
// answers. Maps and pictures travel as raw files through readRaw and writeRaw, in the machine's
// byte order.
inline std::string python()
{
    return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

// Falls back to the current folder, so without VM_SOURCE_DIR the tests must be started from the
// source root.
inline std::string script()
{
    const char *root = std::getenv("VM_SOURCE_DIR");
    return std::string(root ? root : ".") + "/tests/sdk/media/fisheye_reference.py";
}

// Runs the reference over request lines; one answer line each.
inline std::vector<std::string> reference(const TempFolder &tmp, const std::vector<std::string> &requests)
{
    std::string all;
    for (const std::string &r : requests)
        all += r + "\n";
    // The name is fixed, so a second call with the same folder overwrites the first one's
    // requests.
    TempFolder::write(tmp.path("requests.json"), all);
    std::istringstream lines(clips::run(python() + " " + script() + " < " + tmp.path("requests.json")));
    std::vector<std::string> out;
    std::string line;
    // The number of lines is not checked here; callers compare it with the number of requests.
    while (std::getline(lines, line))
        out.push_back(line);
    return out;
}

// Takes the first match and expects exactly one space after the colon. The 4 skips two quotes, the
// colon and the space. A missing key gives -9999, which no caller takes for success.
inline int jsonInt(const std::string &line, const std::string &key)
{
    const size_t at = line.find("\"" + key + "\": ");
    return at == std::string::npos ? -9999 : std::atoi(line.c_str() + at + key.size() + 4);
}

// Ends at the next quote, so the value must not hold an escaped one. A text with a line break is
// cut there: the two characters \n in the answer become one real line end, and what follows is
// dropped.
inline std::string jsonText(const std::string &line, const std::string &key)
{
    const size_t at = line.find("\"" + key + "\": \"");
    if (at == std::string::npos)
        return "";
    const size_t begin = at + key.size() + 5;
    std::string text = line.substr(begin, line.find('"', begin) - begin);
    const size_t nl = text.find("\\n");
    return nl == std::string::npos ? text : text.substr(0, nl) + "\n";
}

// A missing file gives an empty vector, and leftover bytes are dropped: 10 bytes read as int32
// give 2 values.
template <class T> std::vector<T> readRaw(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<T> out(bytes.size() / sizeof(T));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(T));
    return out;
}

inline void writeRaw(const std::string &path, const std::vector<uint8_t> &bytes)
{
    // The temporary stream closes at the end of this statement, so the file is complete before
    // another process reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

// The values have no names, so their order is the contract with the script; the same goes for
// regionJson.
inline std::string lensJson(const FisheyeLens &l)
{
    return "[" + std::to_string(l.radius) + ", " + std::to_string(l.centreX) + ", " + std::to_string(l.centreY) + ", " +
           std::to_string(l.width) + ", " + std::to_string(l.height) + "]";
}

inline std::string regionJson(const DewarpRegion &r)
{
    std::ostringstream s;
    // Nine digits bring a float back exactly: 0.3f is sent as 0.300000012.
    s.precision(9);
    s << "[" << r.mode << ", " << r.aimX << ", " << r.aimY << ", " << r.pan << ", " << r.tilt << ", " << r.zoom << ", "
      << r.outX << ", " << r.outY << ", " << r.outWidth << ", " << r.outHeight << "]";
    return s.str();
}

// PoCL keeps its kernel cache in a temporary folder shared by the test
// processes of a run (PoCL reads the setting once per process, and compiling
// the program costs seconds).
struct PoclCache
{
    PoclCache()
    {
        // Runs once per process. The user id in the name keeps users apart, and the folder is not
        // removed, so later runs find the compiled kernels.
        static const std::string dir = [] {
            const auto d = std::filesystem::temp_directory_path() / ("vm_pocl_cache_" + std::to_string(getuid()));
            std::filesystem::create_directories(d);
            return d.string();
        }();
        setenv("POCL_CACHE_DIR", dir.c_str(), 1);
    }
};

// A tight I420 picture (planes one after another).
struct Picture
{
    int32_t width = 0, height = 0;
    std::vector<uint8_t> bytes;
    // Chroma sizes round up for odd pictures. 96x72 takes 6912 + 2 * 1728 = 10368 bytes.
    Picture(int32_t w, int32_t h, uint8_t fill = 0)
        : width(w), height(h), bytes(size_t(w) * size_t(h) + 2 * size_t((w + 1) / 2) * size_t((h + 1) / 2), fill)
    {
    }
    // Points into bytes without copying, so the view is valid as long as the Picture lives and the
    // vector is not resized.
    FisheyePicture view()
    {
        FisheyePicture p;
        p.y = bytes.data();
        p.u = p.y + size_t(width) * size_t(height);
        p.v = p.u + size_t((width + 1) / 2) * size_t((height + 1) / 2);
        p.yStride = width, p.uvStride = (width + 1) / 2;
        p.width = width, p.height = height;
        return p;
    }
    // Smooth gradients with some noise: every bilinear weight matters.
    void pattern(unsigned seed)
    {
        // The standard fixes this generator's output, so a seed gives the same picture with every
        // library.
        std::mt19937 rng(seed);
        const FisheyePicture p = view();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                p.y[y * p.yStride + x] = uint8_t((x * 7 + y * 3 + int(rng() % 32)) & 255);
        for (int y = 0; y < (height + 1) / 2; ++y)
            for (int x = 0; x < p.uvStride; ++x) {
                // U follows x and V follows y, so swapped planes or axes would show.
                p.u[y * p.uvStride + x] = uint8_t((x * 5 + int(rng() % 16)) & 255);
                p.v[y * p.uvStride + x] = uint8_t((y * 9 + int(rng() % 16)) & 255);
            }
    }
};

inline DewarpParam single(int mount, int32_t outW, int32_t outH, const DewarpRegion &r)
{
    // Zeroes the other region slots, which a bytewise comparison of parameter sets relies on.
    DewarpParam p{};
    p.mountMode = mount;
    p.outWidth = outW, p.outHeight = outH;
    p.regionCount = 1;
    p.regions[0] = r;
    return p;
}

// A centred circle touching the top and bottom edges: for 1920x1080, radius 540 around (960, 540).
inline void lensFor(Fisheye &f, int32_t w, int32_t h)
{
    f.setLens(h / 2, w / 2, h / 2, w, h);
}

} // namespace fisheye_test

#endif
