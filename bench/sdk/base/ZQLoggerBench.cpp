// Lines per second through one rotating log file, and through the one-shot writer.
#include "base/ZQLogger.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string makeFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vmlogbenchXXXXXX").string();
    return mkdtemp(pattern.data());
}

// A kept logger with a 1 MiB limit and 4 files: rotation happens every ~20,000 lines.
void BM_RotatingLogLines(benchmark::State &state)
{
    const std::string folder = makeFolder();
    const std::string path = folder + "/bench.log";
    ZQLogger logger;
    logger.init(path.c_str(), 1 << 20, 4);
    for (auto _ : state)
        logger.write("Bench", "short line of text");
    state.SetItemsProcessed(state.iterations());
    // Rotation check: the log and its numbered files only, none beyond its limit by more than a line.
    int files = 0;
    int oversized = 0;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        ++files;
        if (entry.file_size() > (1u << 20) + 64)
            ++oversized;
    }
    state.counters["files"] = files;
    state.counters["oversized"] = oversized;
    state.counters["rotated"] = std::filesystem::exists(path + ".4") ? 1 : 0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RotatingLogLines)->MinTime(2.0);

// The one-shot writer opens, appends and closes for every line.
void BM_WriteLogLines(benchmark::State &state)
{
    const std::string folder = makeFolder();
    const std::string path = folder + "/oneshot.log";
    for (auto _ : state)
        writeLog(path.c_str(), "Bench", "short line of text", 1 << 20, 4);
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteLogLines)->MinTime(2.0);

} // namespace
