#include "base/ZQLogger.h"

#include "base/DebugPrint.h"
#include "base/TimeValue.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int AppendFlags = FileWrite | FileCreate; // "ab"

// The local time stamp of the current second, formatted once per second and thread.
// Plain thread-local storage with no destructor: a line written while the library
// is being unloaded must not leave a thread-exit hook pointing into unmapped code.
std::string_view timeStamp()
{
    thread_local time_t lastSecond = -1;
    thread_local char text[24] = {};
    thread_local size_t length = 0;
    const time_t now = time(nullptr);
    if (now != lastSecond) {
        // Time-zone changes are seen from the next second on.
        tm local{};
        localTime(now, &local);
        const int n = snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                               local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        length = n < 0 ? 0 : std::min(static_cast<size_t>(n), sizeof text - 1);
        lastSecond = now;
    }
    return std::string_view(text, length);
}
} // namespace

ZQLogger::ZQLogger()
    : m_fileCount(0), m_sizeLimit(0), m_rotationIndex(0), m_mark(0), m_device(0), m_inode(0)
{
}

ZQLogger::~ZQLogger()
{
    m_mutex.close();
    close();
}

void ZQLogger::init(const char *path, int sizeLimit, int fileCount)
{
    m_path = path ? path : "";
    m_sizeLimit = sizeLimit;
    m_fileCount = fileCount < 1 ? 1 : fileCount;
    m_mark = InitialisedMark;
}

std::string ZQLogger::rotatedName() const
{
    return m_path + "." + std::to_string(m_rotationIndex + 1);
}

bool ZQLogger::openLog()
{
    close();
    if (!StdFile::open(m_path.c_str(), AppendFlags))
        return false;
    struct stat st;
    if (fstat(fileno(m_file), &st) != 0) {
        close();
        return false;
    }
    m_device = st.st_dev;
    m_inode = st.st_ino;
    return true;
}

bool ZQLogger::rotate()
{
    // The file's own size: other writers may append to the same file.
    const int64_t size = StdFile::size();
    if (size < 0)
        return false;
    if (static_cast<uint64_t>(size) < static_cast<uint32_t>(m_sizeLimit))
        return true;
    close();
    const std::string rotated = rotatedName();
    ::remove(rotated.c_str());
    ::rename(m_path.c_str(), rotated.c_str());
    // A failed rename leaves the path in place: the line goes to the same file.
    if (!openLog())
        return false;
    m_rotationIndex = (m_rotationIndex + 1) % m_fileCount;
    return true;
}

void ZQLogger::write(const char *name, const char *text)
{
    std::string line;
    const std::string_view stamp = timeStamp();
    line.reserve(stamp.size() + 8 + 64);
    line.append(stamp)
        .append(",[")
        .append(name ? name : "")
        .append("] ")
        .append(text ? text : "")
        .append("\n");

    if (m_mark != InitialisedMark) {
        debugPrint(3, "ZQLogger.cpp", "Logger is not inition,%s", line.c_str());
        return;
    }

    m_mutex.lock();
    // The file stays open between lines; it is opened again when someone else
    // moved or removed it, as a fresh open by path would see it.
    bool current = false;
    if (m_file) {
        struct stat st;
        current = ::stat(m_path.c_str(), &st) == 0 && st.st_dev == m_device && st.st_ino == m_inode;
    }
    if (!current && !openLog()) {
        m_mutex.unlock();
        return;
    }
    if (!rotate()) {
        m_mutex.unlock();
        return;
    }
    StdFile::write(line.data(), static_cast<int>(line.size()));
    StdFile::flush();
    m_mutex.unlock();
}

void writeLog(const char *path, const char *name, const char *text, int sizeLimit, int fileCount)
{
    ZQLogger logger;
    logger.init(path, sizeLimit, fileCount);
    logger.write(name, text);
}

std::string libraryLogFolder()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "log";
    path[n] = '\0';
    std::string folder(path);
    const size_t slash = folder.rfind('/');
    folder.erase(slash == std::string::npos ? 0 : slash);
    return folder + "/log";
}

std::string libraryLogPath(const std::string &fileName)
{
    return libraryLogFolder() + "/" + fileName;
}

void ensureLibraryLogFolder()
{
    static std::once_flag once;
    std::call_once(once, [] { ::mkdir(libraryLogFolder().c_str(), 0755); });
}
