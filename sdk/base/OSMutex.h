// The operating-system mutex under ZQMutex, the reference registry and the logs.
//
// Recursive for its owner; when the owner ends while holding it, the next
// locker obtains it (a robust pthread mutex). A validity key tells whether
// the mutex was created and not yet closed.
#ifndef MORVANE_BASE_OSMUTEX_H
#define MORVANE_BASE_OSMUTEX_H

#include <atomic>
#include <cstdint>
#include <pthread.h>

class OSMutex
{
public:
    static constexpr uint32_t ValidKey = 0x55AA55AA;

    OSMutex();
    ~OSMutex();
    OSMutex(const OSMutex &) = delete;
    OSMutex &operator=(const OSMutex &) = delete;

    // -1 when already valid, -3 when the system refuses, else 0.
    int create();
    // -2 when not valid (also when closed while waiting), else 0.
    int lock();
    // 0 when taken at once (also again by its owner), -1 when another thread holds it, -2 when
    // not valid.
    int tryLock();
    // -2 when not valid, else 0 (a release by a non-owner is refused by the system).
    int unlock();
    void close();
    bool isValid() const;
    uint32_t key() const;

private:
    pthread_mutex_t m_handle;
    std::atomic<uint32_t> m_key;
    // The owning thread and its lock depth, so that a release by another
    // thread is refused before it reaches the system.
    std::atomic<pthread_t> m_owner;
    int m_depth;
};

#endif
