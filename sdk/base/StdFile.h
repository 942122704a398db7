// A file over the C standard I/O functions, opened with the library's open flags.
#ifndef MORVANE_BASE_STDFILE_H
#define MORVANE_BASE_STDFILE_H

#include <cstdint>
#include <cstdio>

// Open flags shared by StdFile and WinFile.
enum FileOpenFlag {
    FileRead = 0x01,
    FileWrite = 0x02,
    FileReadWrite = 0x04,
    FileCreate = 0x20,
    FileTruncate = 0x40,
    FileShare = 0x80,
};

class StdFile
{
public:
    StdFile();
    virtual ~StdFile();
    StdFile(const StdFile &) = delete;
    StdFile &operator=(const StdFile &) = delete;

    // False for a null path, flags that give no mode or a file that does not open.
    bool open(const char *path, int flags);
    // True when nothing was open or fclose succeeded; closed afterwards in both cases.
    bool close();
    bool flush();
    // The count written, or -1 (null bytes, no file, stream error).
    int write(const void *bytes, int count);
    // Size of the open file in bytes, -1 when none is open.
    int64_t size() const;
    bool isOpen() const { return m_file != nullptr; }

    // The standard I/O mode of a set of open flags, null when they give none.
    static const char *modeOf(int flags);

protected:
    FILE *m_file;
};

#endif
