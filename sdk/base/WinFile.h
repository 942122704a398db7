// A file opened by a UTF-8 path with the library's open flags (StdFile.h),
// written at its current position; a failed write closes it.
#ifndef MORVANE_BASE_WINFILE_H
#define MORVANE_BASE_WINFILE_H

class WinFile
{
public:
    WinFile();
    ~WinFile();
    WinFile(const WinFile &) = delete;
    WinFile &operator=(const WinFile &) = delete;

    // Read (0x01), write (0x02) or read-write (0x04); create (0x20) keeps an
    // existing file's content unless truncate (0x40) is also given.
    bool open(const char *utf8Path, int flags);
    bool close();
    // The count written, or -1 (null bytes, no file, or a failed write, which closes the file).
    int write(const void *bytes, int count);
    bool isOpen() const { return m_open; }

private:
    int m_fd;
    int m_mode;
    bool m_open;
};

#endif
