#include "base/WinFile.h"

#include "base/StdFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

WinFile::WinFile() : m_fd(-1), m_mode(0), m_open(false)
{
}

WinFile::~WinFile()
{
    close();
}

bool WinFile::open(const char *utf8Path, int flags)
{
    if (!utf8Path)
        return false;
    close();
    int mode = O_RDONLY;
    if (flags & FileReadWrite)
        mode = O_RDWR;
    else if (flags & FileWrite)
        mode = O_WRONLY;
    if (flags & FileCreate) {
        mode |= O_CREAT;
        if (flags & FileTruncate)
            mode |= O_TRUNC;
    }
    m_mode = mode | O_CLOEXEC;
    const int fd = ::open(utf8Path, m_mode, 0644);
    if (fd < 0)
        return false;
    m_fd = fd;
    m_open = true;
    return true;
}

bool WinFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_open = false;
    return true;
}

int WinFile::write(const void *bytes, int count)
{
    if (!bytes || m_fd < 0 || count < 0)
        return -1;
    const char *p = static_cast<const char *>(bytes);
    int left = count;
    while (left > 0) {
        const ssize_t n = ::write(m_fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            close();
            return -1;
        }
        p += n;
        left -= static_cast<int>(n);
    }
    return count;
}
