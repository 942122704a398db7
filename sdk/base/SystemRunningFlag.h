// The process-wide flag that lets the library's thread loops go on running.
//
// Set when the library is loaded; setSystemRunningFlag writes it, and the
// library's unload hook clears it. Every GThread loop reads it before each pass,
// so clearing it ends every loop after its current pass.
#ifndef MORVANE_BASE_SYSTEMRUNNINGFLAG_H
#define MORVANE_BASE_SYSTEMRUNNINGFLAG_H

#include <string>

#include "base/ZQLogger.h"

// Prints the flag banner with the reason to standard output; when the flag is
// false, also writes the reason to the reboot log ("SystemStop"); then stores it.
void setSystemRunningFlag(bool flag, const std::string &reason);
bool getSystemRunningFlag();

// Clears the flag without banner or reboot log: an unload is a normal end, not a
// stop after a failure, and nothing may be created while the library goes away.
void clearSystemRunningFlagForUnload();

// Where the thread-exception and reboot logs are written: the library's log
// folder beside the executable. A line is dropped when that folder does not exist.
struct ThreadLogPaths
{
    std::string threadException = libraryLogPath("ThreadException.log");
    std::string reboot = libraryLogPath("Reboot.log");
};
ThreadLogPaths &threadLogPaths();

// One line under the name "ThreadException" in the thread-exception log.
void writeThreadException(const std::string &text);

#endif
