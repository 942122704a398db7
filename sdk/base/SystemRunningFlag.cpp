#include "base/SystemRunningFlag.h"

#include "base/ZQLogger.h"

#include <atomic>
#include <cstdio>

namespace {
std::atomic<bool> systemRunning{true};
constexpr int ThreadLogSizeLimit = 10240;
} // namespace

ThreadLogPaths &threadLogPaths()
{
    // Never destroyed: threads stopped during static destruction still log.
    static ThreadLogPaths *paths = new ThreadLogPaths;
    return *paths;
}

void setSystemRunningFlag(bool flag, const std::string &reason)
{
    printf("\n~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~setSystemRunningFlag~~~~~~~~~~~~~~~~~~~~~~~~~~~ Flag=%d "
           "Reason=%s\n",
           flag ? 1 : 0, reason.c_str());
    fflush(stdout);
    if (!flag)
        writeLog(threadLogPaths().reboot.c_str(), "SystemStop", reason.c_str(), ThreadLogSizeLimit, 2);
    systemRunning.store(flag, std::memory_order_relaxed);
}

bool getSystemRunningFlag()
{
    return systemRunning.load(std::memory_order_relaxed);
}

void writeThreadException(const std::string &text)
{
    writeLog(threadLogPaths().threadException.c_str(), "ThreadException", text.c_str(), ThreadLogSizeLimit,
             1);
}
