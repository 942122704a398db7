#include "base/OSMutex.h"

#include <cerrno>

namespace {
// What a lock call's answer rc leaves: 0 when the lock is the caller's (also one whose owner ended
// while holding it: made consistent, its depth starts again), its depth and owner counted; else -2.
int taken(int rc, pthread_mutex_t &handle, int &depth, std::atomic<pthread_t> &owner)
{
    if (rc == EOWNERDEAD) {
        pthread_mutex_consistent(&handle);
        depth = 0;
    } else if (rc != 0) {
        return -2;
    }
    if (depth++ == 0)
        owner.store(pthread_self(), std::memory_order_relaxed);
    return 0;
}
} // namespace

OSMutex::OSMutex() : m_key(0), m_owner(pthread_t()), m_depth(0)
{
    create();
}

OSMutex::~OSMutex()
{
    close();
}

int OSMutex::create()
{
    if (isValid())
        return -1;
    pthread_mutexattr_t attr;
    if (pthread_mutexattr_init(&attr) != 0)
        return -3;
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST);
    const int rc = pthread_mutex_init(&m_handle, &attr);
    pthread_mutexattr_destroy(&attr);
    if (rc != 0)
        return -3;
    m_key.store(ValidKey, std::memory_order_release);
    return 0;
}

int OSMutex::lock()
{
    if (!isValid())
        return -2;
    if (taken(pthread_mutex_lock(&m_handle), m_handle, m_depth, m_owner) != 0)
        return -2;
    return isValid() ? 0 : -2;
}

int OSMutex::tryLock()
{
    if (!isValid())
        return -2;
    const int rc = pthread_mutex_trylock(&m_handle);
    if (rc == EBUSY)
        return -1;
    if (taken(rc, m_handle, m_depth, m_owner) != 0)
        return -2;
    return isValid() ? 0 : -2;
}

int OSMutex::unlock()
{
    if (!isValid())
        return -2;
    if (!pthread_equal(m_owner.load(std::memory_order_relaxed), pthread_self()) || m_depth == 0)
        return 0;
    if (--m_depth == 0)
        m_owner.store(pthread_t(), std::memory_order_relaxed);
    pthread_mutex_unlock(&m_handle);
    return 0;
}

void OSMutex::close()
{
    if (isValid())
        pthread_mutex_destroy(&m_handle);
    m_key.store(0, std::memory_order_release);
}

bool OSMutex::isValid() const
{
    return m_key.load(std::memory_order_acquire) == ValidKey;
}

uint32_t OSMutex::key() const
{
    return m_key.load(std::memory_order_acquire);
}
