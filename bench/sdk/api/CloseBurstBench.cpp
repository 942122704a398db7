// A burst of 250 live players opened and closed against tools/devsim over loopback, through the
// exports only, each run in a fresh child process: the slowest Close, the Logout after them, the
// time SDK_UnInit takes and the time from the child's exit call to the process's end (all in ms;
// "-" where a case has none). Cases:
// the simulator answering or frozen (SIGSTOP after the opens), SDK_UnInit before the exit or not;
// and an exit while a second thread opens and closes in a loop. Three runs per case; prints one
// row per run and writes nothing else (bench/results/close-burst*.txt hold the runs kept).
#include "sdk/api/CloseBurstChild.h"
#include "support/DevSim.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
struct BenchCase
{
    const char *name;
    closeburst::Run run;
};

const BenchCase kCases[] = {
    {"answering, exit", {false, 250, false, false}},
    {"answering, UnInit, exit", {false, 250, false, true}},
    {"frozen, exit", {false, 250, true, false}},
    {"frozen, UnInit, exit", {false, 250, true, true}},
    {"open/close loop, exit", {true, 0, false, false}},
};

// The parent's limit per run: a run that takes longer is cut and shown as such.
constexpr int kLimitMs = 180000;

std::string ms(long value)
{
    return value < 0 ? std::string("-") : std::to_string(value);
}
} // namespace

int main(int argc, char **argv)
{
    closeburst::runChildIfAsked(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    apitest::Clip clip(25);
    if (!clip.made()) {
        std::fprintf(stderr, "no clip (ffmpeg?)\n");
        return 1;
    }
    std::printf("%-26s %4s %14s %10s %10s %10s %7s\n", "case", "run", "slowest Close", "Logout", "UnInit", "to end", "status");
    for (const BenchCase &c : kCases) {
        for (int run = 0; run < runs; ++run) {
            // A fresh simulator per run: a frozen one is not reused.
            testsupport::DevSim sim("127.0.0.1", {"--media", clip.path(), "--fps", "25", "--size", "160x120"});
            if (!sim.waitReady()) {
                std::fprintf(stderr, "simulator: %s\n", sim.error().c_str());
                return 1;
            }
            const closeburst::Timings t = closeburst::runParent(c.run, sim.port(), sim.pid(), kLimitMs);
            sim.signal(SIGCONT);
            std::printf("%-26s %4d %14s %10s %10s %10s %7s\n", c.name, run + 1, ms(t.slowestCloseMs).c_str(),
                        ms(t.logoutMs).c_str(), ms(t.uninitMs).c_str(), t.ended ? ms(t.endMs).c_str() : ">limit",
                        t.ended ? std::to_string(t.status).c_str() : "killed");
            std::fflush(stdout);
        }
    }
    return 0;
}
