// Rotating log files.
//
// Each line is the local time "YYYY-MM-DD hh:mm:ss", ",[", the log name, "] ",
// the text and a line feed. A file that has reached its size limit is moved
// aside to "<path>.<n>" before the next line; n cycles from 1 to the file count
// for a logger kept across lines. A missing folder drops the line silently.
#ifndef MORVANE_BASE_ZQLOGGER_H
#define MORVANE_BASE_ZQLOGGER_H

#include "base/OSMutex.h"
#include "base/StdFile.h"

#include <string>
#include <sys/types.h>

class ZQLogger : public StdFile
{
public:
    static constexpr uint32_t InitialisedMark = 0x99887766;

    ZQLogger();
    ~ZQLogger() override;

    void init(const char *path, int sizeLimit, int fileCount);
    void write(const char *name, const char *text);

    // "<path>.<rotation index + 1>".
    std::string rotatedName() const;

private:
    bool openLog();
    bool rotate();

    std::string m_path;
    int m_fileCount;
    int m_sizeLimit;
    int m_rotationIndex;
    OSMutex m_mutex;
    uint32_t m_mark;
    // The open file's identity, so that a file moved or removed by another
    // writer is reopened by its path.
    dev_t m_device;
    ino_t m_inode;
};

// One line through a logger made for it: a full file always moves to "<path>.1".
void writeLog(const char *path, const char *name, const char *text, int sizeLimit, int fileCount);

// The folder "log" beside the running executable, and a file in it.
std::string libraryLogFolder();
std::string libraryLogPath(const std::string &fileName);
// Creates that folder when it is missing (once per process; a folder that cannot be made is
// left alone, and its lines are dropped). Called before the library's first thread starts.
void ensureLibraryLogFolder();

#endif
