// The process-wide flag that lets the library's thread loops go on running.
//
// Set when the library is loaded; only setSystemRunningFlag writes it. Every
// GThread loop reads it before each pass, so clearing it (at library unload)
// ends every loop after its current pass.
#ifndef MORVANE_BASE_SYSTEMRUNNINGFLAG_H
#define MORVANE_BASE_SYSTEMRUNNINGFLAG_H

#include <string>

// Prints the flag banner with the reason to standard output; when the flag is
// false, also writes the reason to the reboot log ("SystemStop"); then stores it.
void setSystemRunningFlag(bool flag, const std::string &reason);
bool getSystemRunningFlag();

// Where the thread-exception and reboot logs are written. A line is dropped
// when the log's folder does not exist.
struct ThreadLogPaths
{
    std::string threadException = "./mnt/mtd/log/ThreadException.log";
    std::string reboot = "/mnt/mtd/log/Reboot.log";
};
ThreadLogPaths &threadLogPaths();

// One line under the name "ThreadException" in the thread-exception log.
void writeThreadException(const std::string &text);

#endif
