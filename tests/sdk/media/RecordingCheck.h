// Helpers of the recording tests: the independent MPEG-TS/PS checker (mpeg_check.py) read back
// line by line, and what ffprobe and ffmpeg make of a recorded file.
#ifndef TESTS_SDK_MEDIA_RECORDINGCHECK_H
#define TESTS_SDK_MEDIA_RECORDINGCHECK_H

#include "support/TestEnv.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace recordingtest {

struct CheckedFrame
{
    int streamId = 0;
    bool key = false;
    int64_t time = 0; // DTS (TS) or PTS (PS), 90 kHz
    int64_t size = 0;
    std::string md5;
    int64_t seq = -1, width = -1, height = -1, blockTime = -1;
    int discontinuity = 0;
};

struct Checked
{
    int status = -1;
    std::vector<std::string> errors;
    std::vector<int> pmtVersions;
    std::map<int, int> streams;         // TS: PID -> stream_type
    std::vector<std::vector<int>> maps; // PS: version, then type and id per stream
    std::vector<CheckedFrame> frames;

    std::vector<CheckedFrame> of(int idClass) const
    {
        std::vector<CheckedFrame> out;
        for (const CheckedFrame &f : frames)
            if ((f.streamId & 0xF0) == idClass)
                out.push_back(f);
        return out;
    }
    std::string errorText() const
    {
        std::string out;
        for (const std::string &e : errors)
            out += e + "\n";
        return out;
    }
};

inline std::string shellQuoted(const std::string &s)
{
    return "'" + s + "'";
}

// A file path of exactly length bytes below folder, in folders of 200-byte names (a name may
// have at most 255), which are made; the last name ends in suffix.
inline std::string pathOfLength(const std::string &folder, size_t length, const std::string &suffix = ".ts")
{
    std::string path = folder;
    while (length - path.size() > 255) {
        path += "/" + std::string(200, 'd');
        std::filesystem::create_directories(path);
    }
    const size_t rest = length - path.size() - 1;
    return path + "/" + std::string(rest - suffix.size(), 'f') + suffix;
}

// Runs a command and keeps its standard output and exit status.
inline int runCommand(const std::string &command, std::string &out)
{
    out.clear();
    FILE *p = popen(command.c_str(), "r");
    if (!p)
        return -1;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    const int rc = pclose(p);
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// kind "ts" or "ps"; skip header bytes; allowCut accepts a last packet cut short.
inline Checked check(const std::string &kind, const std::string &path, int skip = 0, bool allowCut = false)
{
    Checked c;
    std::string out;
    c.status = runCommand("python3 " + shellQuoted(vmtest::sourcePath("tests/sdk/media/mpeg_check.py")) + " " + kind + " " +
                              shellQuoted(path) + " --lines --skip " + std::to_string(skip) + (allowCut ? " --allow-cut" : ""),
                          out);
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string tag;
        in >> tag;
        if (tag == "error") {
            c.errors.push_back(line.substr(6));
        } else if (tag == "pmt_version") {
            int v;
            in >> v;
            c.pmtVersions.push_back(v);
        } else if (tag == "stream") {
            int pid, type;
            in >> pid >> type;
            c.streams[pid] = type;
        } else if (tag == "map") {
            std::vector<int> m;
            int v;
            while (in >> v)
                m.push_back(v);
            c.maps.push_back(m);
        } else if (tag == "frame") {
            CheckedFrame f;
            int key;
            in >> f.streamId >> key >> f.time >> f.size >> f.md5 >> f.seq >> f.width >> f.height >> f.blockTime >> f.discontinuity;
            f.key = key != 0;
            c.frames.push_back(f);
        }
    }
    if (c.status != 0 && c.errors.empty())
        c.errors.push_back("checker failed: " + out);
    return c;
}

// "codec,width,height" of the first video stream as ffprobe reports it.
inline std::string probe(const std::string &path, int skip)
{
    std::string out;
    runCommand("ffprobe -v error -skip_initial_bytes " + std::to_string(skip) +
                   " -select_streams v:0 -show_entries stream=codec_name,width,height -of csv=p=0 " + shellQuoted(path) +
                   " 2>/dev/null",
               out);
    // The stream is listed again under the program of a transport stream: the first line.
    out = out.substr(0, out.find('\n'));
    while (!out.empty() && out.back() == ',')
        out.pop_back();
    return out;
}

// One md5 per decoded picture of the first video stream, as ffmpeg -f framemd5 prints them; every
// picture is kept (a live recording stamps frames in decode order, so B frames would otherwise
// be taken for late pictures and dropped).
inline std::vector<std::string> frameMd5(const std::string &path, int skip)
{
    std::string out;
    runCommand("ffmpeg -v error -nostdin -skip_initial_bytes " + std::to_string(skip) + " -i " + shellQuoted(path) +
                   " -map 0:v:0 -fps_mode passthrough -f framemd5 - 2>/dev/null",
               out);
    std::vector<std::string> md5s;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::string md5 = line.substr(line.rfind(',') + 1);
        md5.erase(0, md5.find_first_not_of(' '));
        md5s.push_back(md5);
    }
    return md5s;
}

// Whether got is the source from got's first picture on, wrapping round (a looped live clip),
// leaving out the last `tail` pictures of got (a recording cut mid-stream ends on pictures
// whose reordered neighbours were never recorded).
inline ::testing::AssertionResult followsSource(const std::vector<std::string> &got,
                                                const std::vector<std::string> &source, size_t tail = 0)
{
    if (source.empty() || got.size() <= tail)
        return ::testing::AssertionFailure() << "no pictures";
    const size_t start = size_t(std::find(source.begin(), source.end(), got[0]) - source.begin());
    if (start == source.size())
        return ::testing::AssertionFailure() << "the first picture is none of the source's";
    for (size_t i = 0; i + tail < got.size(); ++i)
        if (got[i] != source[(start + i) % source.size()])
            return ::testing::AssertionFailure() << "picture " << i << " of " << got.size() << " is not source picture "
                                                 << (start + i) % source.size() << " (start " << start << ")";
    return ::testing::AssertionSuccess();
}

} // namespace recordingtest

#endif
