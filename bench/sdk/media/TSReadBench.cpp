// Reading a recorded transport stream: the demultiplexer and the reader's queue (blocks of
// 100 packets pushed, frames taken out) against `ffmpeg -i x.ts -c copy -f null -` on the
// same file in the same run. The file is H.264 from ffmpeg's test source (x264, an access unit
// delimiter per frame) in the library's recording layout, written by tests/sdk/media/ts_writer.py.
// Compare the two bytes_per_second values; the goal is at least ffmpeg's. Both are measured in
// CPU time (this thread's; ffmpeg's user and system time), so a loaded machine does not skew
// the ratio.
#include "domain/records/AVData.h"
#include "media/DecodeTsToAVData.h"
#include "support/TestEnv.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double childrenCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Clip
{
    std::string path;
    std::vector<uint8_t> bytes;
};

const Clip &clip()
{
    static const Clip c = [] {
        Clip out;
        out.path = "/tmp/tsreadbench.ts";
        const std::string h264 = "/tmp/tsreadbench.h264";
        const std::string make =
            "ffmpeg -v error -y -f lavfi -i testsrc=size=1280x720:rate=25 -t 20 -c:v libx264 -preset ultrafast "
            "-b:v 12M -x264-params aud=1:keyint=50 -f h264 " + h264 + " && python3 " +
            vmtest::sourcePath("tests/sdk/media/ts_writer.py") + " clip:" + h264 + " " + out.path + " /dev/null";
        if (std::system(make.c_str()) == 0) {
            std::ifstream in(out.path, std::ios::binary);
            out.bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        return out;
    }();
    return c;
}

void BM_LibraryReader(benchmark::State &state)
{
    const Clip &c = clip();
    if (c.bytes.empty()) {
        state.SkipWithError("no clip (ffmpeg with libx264 needed)");
        return;
    }
    // Blocks of 100 packets: the queue (150 frames) is read out after each, as the caller's
    // thread does while the reader runs; a whole read block at once would overflow it.
    const int block = 100 * 188;
    size_t frames = 0;
    for (auto _ : state) {
        const double start = threadCpuSeconds();
        DecodeTsToAVData reader;
        reader.setSleeper([](int) {});
        AVData record;
        std::unique_ptr<uint8_t[]> payload;
        for (size_t at = 0; at < c.bytes.size(); at += block) {
            const int n = int(std::min(c.bytes.size() - at, size_t(block)));
            reader.push(c.bytes.data() + at, n);
            while (reader.readFrame(record, payload) == 0)
                ++frames;
        }
        state.SetIterationTime(threadCpuSeconds() - start);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(c.bytes.size()));
    state.counters["frames"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_LibraryReader)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_FfmpegCopyToNull(benchmark::State &state)
{
    const Clip &c = clip();
    if (c.bytes.empty()) {
        state.SkipWithError("no clip (ffmpeg with libx264 needed)");
        return;
    }
    const std::string cmd = "ffmpeg -v error -threads 1 -i " + c.path + " -c copy -f null - 2>/dev/null";
    for (auto _ : state) {
        const double start = childrenCpuSeconds();
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        state.SetIterationTime(childrenCpuSeconds() - start);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(c.bytes.size()));
}
BENCHMARK(BM_FfmpegCopyToNull)->Unit(benchmark::kMillisecond)->UseManualTime();
} // namespace
