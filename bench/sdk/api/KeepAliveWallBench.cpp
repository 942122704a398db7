// 64 logins kept alive through the exports, 0, 16 or 48 of them on devices that keep the
// connection open and answer nothing (tools/devsim "silence", switched on after the logins; 16
// logins per simulator): each healthy login's keep-alive interval as its simulator saw them over
// a 12 s window (median over all intervals, and the longest, the window's edges counted), and
// the delay from killing a healthy device (SIGKILL) to its loss report (4098), and from starting
// it again to its restore report (4097). Each case runs in
// a fresh child process at the library's own keep-alive periods. Prints one row per run
// (bench/results/keep-alive-wall.txt holds the runs kept).
#include "sdk/api/KeepAliveWall.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {
// A loss not told within this is shown as such.
constexpr int kLossLimitMs = 150000;

int runChild(int silent)
{
    kawall::Setup setup;
    setup.logins = 64;
    setup.silent = silent;
    setup.lossLimitMs = kLossLimitMs;
    const kawall::Result r = kawall::run(setup, 3600);
    if (!r.error.empty()) {
        std::printf("%6d  error: %s\n", silent, r.error.c_str());
        return 1;
    }
    const std::string loss = r.lossDelayMs < 0 ? ">" + std::to_string(kLossLimitMs) : std::to_string(r.lossDelayMs);
    const std::string restore = r.restoreDelayMs < 0 ? "-" : std::to_string(r.restoreDelayMs);
    std::printf("%6d %8zu %12.0f %10.0f %14zu %10s %7d %12d/%-3d %12.1f %8d %10s\n", silent, r.healthy,
                r.medianIntervalMs, r.maxIntervalMs, r.loginsOverMs, loss.c_str(), r.lossReports, r.silentLost,
                silent, r.reloginsPerSilent, r.addedThreads, restore.c_str());
    std::fflush(stdout);
    // The library's exit work ends what is still under way.
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    std::printf("%6s %8s %12s %10s %14s %10s %7s %16s %12s %8s %10s\n", "silent", "healthy", "median ms", "max ms",
                "over 3.6 s", "loss ms", "4098s", "silent lost", "relogins/s.", "threads", "restore ms");
    std::fflush(stdout);
    for (const int silent : {0, 16, 48}) {
        for (int run = 0; run < runs; ++run) {
            const pid_t child = fork();
            if (child == 0)
                _exit(runChild(silent));
            int status = 0;
            waitpid(child, &status, 0);
        }
    }
    return 0;
}
