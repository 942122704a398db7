// The library's mutex: an OSMutex behind a validity key, whose lock and unlock
// take the caller's source file and line so that a use of a mutex that was
// never created is reported with its place. ScopedMutexLock holds one for a block.
#ifndef MORVANE_BASE_ZQMUTEX_H
#define MORVANE_BASE_ZQMUTEX_H

#include "base/OSMutex.h"

class ZQMutex
{
public:
    ZQMutex();
    ~ZQMutex();
    ZQMutex(const ZQMutex &) = delete;
    ZQMutex &operator=(const ZQMutex &) = delete;

    int create();
    bool isValid() const;

    // 0, or std::runtime_error when the mutex is not valid.
    int lock(const char *file, int line);
    int unlock(const char *file, int line);
    int lock();
    int unlock();
    // True when taken without waiting (release with unlock); std::runtime_error when not valid.
    bool tryLock(const char *file, int line);

    // The operating-system mutex underneath (null after destruction).
    OSMutex *osMutex() { return m_mutex; }

private:
    [[noreturn]] void fail(const char *file, int line) const;

    OSMutex *m_mutex;
};

class ScopedMutexLock
{
public:
    ScopedMutexLock(ZQMutex *mutex, const char *file, int line);
    ~ScopedMutexLock();
    ScopedMutexLock(const ScopedMutexLock &) = delete;
    ScopedMutexLock &operator=(const ScopedMutexLock &) = delete;

private:
    ZQMutex *m_mutex;
};

#endif
