#include "base/ZQMutex.h"

#include <cstdio>
#include <stdexcept>

namespace {
// The mutex header's own name and lines, used where no caller place is given.
const char *const HeaderName = "ZQMutex.h";
constexpr int DefaultLockLine = 34;
constexpr int DefaultUnlockLine = 35;
constexpr int ScopedUnlockLine = 71;
} // namespace

ZQMutex::ZQMutex() : m_mutex(new OSMutex)
{
    // A failed first creation gets a second attempt.
    m_mutex->create();
}

ZQMutex::~ZQMutex()
{
    m_mutex->close();
    delete m_mutex;
    m_mutex = nullptr;
}

int ZQMutex::create()
{
    return m_mutex->create();
}

bool ZQMutex::isValid() const
{
    return m_mutex && m_mutex->isValid();
}

void ZQMutex::fail(const char *file, int line) const
{
    char text[256] = {};
    snprintf(text, sizeof text, "Mutex(0x%lx) not initialized(Key=%x),lock at line %d of %s ",
             static_cast<unsigned long>(reinterpret_cast<uintptr_t>(this)), m_mutex ? m_mutex->key() : 0u,
             line, file ? file : "");
    throw std::runtime_error(text);
}

int ZQMutex::lock(const char *file, int line)
{
    if (!isValid())
        fail(file, line);
    m_mutex->lock();
    return 0;
}

bool ZQMutex::tryLock(const char *file, int line)
{
    if (!isValid())
        fail(file, line);
    return m_mutex->tryLock() == 0;
}

int ZQMutex::unlock(const char *file, int line)
{
    if (!isValid())
        fail(file, line);
    m_mutex->unlock();
    return 0;
}

int ZQMutex::lock()
{
    return lock(HeaderName, DefaultLockLine);
}

int ZQMutex::unlock()
{
    return unlock(HeaderName, DefaultUnlockLine);
}

ScopedMutexLock::ScopedMutexLock(ZQMutex *mutex, const char *file, int line) : m_mutex(mutex)
{
    m_mutex->lock(file, line);
}

ScopedMutexLock::~ScopedMutexLock()
{
    try {
        m_mutex->unlock(HeaderName, ScopedUnlockLine);
    } catch (...) {
        // A mutex that was locked above stays valid; nothing to report here.
    }
}
