#include "base/StdFile.h"

#include <sys/stat.h>

StdFile::StdFile() : m_file(nullptr)
{
}

StdFile::~StdFile()
{
    close();
}

const char *StdFile::modeOf(int flags)
{
    const int access = flags & (FileRead | FileWrite | FileReadWrite);
    switch (access) {
    case FileRead:
        return "rb";
    case FileWrite:
        return (flags & FileTruncate) ? "wb" : "ab";
    case FileReadWrite:
        if (!(flags & FileCreate))
            return "r+b";
        return (flags & FileTruncate) ? "w+b" : "a+b";
    default:
        return nullptr;
    }
}

bool StdFile::open(const char *path, int flags)
{
    const char *mode = modeOf(flags);
    if (!path || !mode)
        return false;
    FILE *file = fopen(path, mode);
    if (!file)
        return false;
    // A file still open from before would otherwise leak its handle.
    close();
    m_file = file;
    return true;
}

bool StdFile::close()
{
    if (!m_file)
        return true;
    const bool ok = fclose(m_file) == 0;
    m_file = nullptr;
    return ok;
}

bool StdFile::flush()
{
    return m_file && fflush(m_file) == 0;
}

int StdFile::write(const void *bytes, int count)
{
    if (!bytes || !m_file || count < 0)
        return -1;
    const size_t written = fwrite(bytes, 1, static_cast<size_t>(count), m_file);
    if (ferror(m_file))
        return -1;
    return static_cast<int>(written);
}

int64_t StdFile::size() const
{
    if (!m_file)
        return -1;
    struct stat st;
    if (fstat(fileno(m_file), &st) != 0)
        return -1;
    return static_cast<int64_t>(st.st_size);
}
