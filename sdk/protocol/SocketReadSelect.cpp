#include "protocol/SocketReadSelect.h"

#include <poll.h>

#include <cerrno>
#include <cstdio>

namespace {
constexpr short kReadEvents = POLLIN | POLLRDHUP;
constexpr short kClosedEvents = POLLHUP | POLLERR | POLLNVAL | POLLRDHUP;
} // namespace

SocketReadSelect::SocketReadSelect() = default;

SocketReadSelect::~SocketReadSelect()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    for (int g = 0; g < kGroups; ++g)
        for (int i = 0; i < kGroupSize; ++i)
            m_active[g][i] = 0;
    m_count = 0;
}

bool SocketReadSelect::addSocket(int handle)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    if (m_count > kGroups * kGroupSize - 1)
        return false;
    for (int g = 0; g < kGroups; ++g)
        for (int i = 0; i < m_groupCounts[g]; ++i)
            if (m_active[g][i] && m_handles[g][i] == handle)
                return true;
    for (int g = 0; g < kGroups; ++g) {
        if (m_groupCounts[g] >= kGroupSize)
            continue;
        const int slot = m_groupCounts[g];
        m_handles[g][slot] = handle;
        m_active[g][slot] = 1;
        ++m_groupCounts[g];
        ++m_count;
        return true;
    }
    return false;
}

void SocketReadSelect::removeLocked(int group, int slot)
{
    m_active[group][slot] = 0;
    m_compactionDue = true;
}

void SocketReadSelect::removeSocket(int handle)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    for (int g = 0; g < kGroups; ++g)
        for (int i = 0; i < m_groupCounts[g]; ++i)
            if (m_active[g][i] && m_handles[g][i] == handle) {
                removeLocked(g, i);
                return;
            }
}

void SocketReadSelect::clearSockets()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    for (int g = 0; g < kGroups; ++g) {
        for (int i = 0; i < kGroupSize; ++i)
            m_active[g][i] = 0;
        m_groupCounts[g] = 0;
    }
    m_count = 0;
    m_compactionDue = false;
    m_seenCount = 0;
}

void SocketReadSelect::compact()
{
    for (int g = 0; g < kGroups; ++g) {
        int kept = 0;
        for (int i = 0; i < m_groupCounts[g]; ++i) {
            if (!m_active[g][i])
                continue;
            m_handles[g][kept] = m_handles[g][i];
            m_active[g][kept] = 1;
            ++kept;
        }
        for (int i = kept; i < m_groupCounts[g]; ++i)
            m_active[g][i] = 0;
        m_count -= m_groupCounts[g] - kept;
        m_groupCounts[g] = kept;
    }
    m_compactionDue = false;
}

int SocketReadSelect::waitGroup(int group, int timeoutMs)
{
    pollfd fds[kGroupSize];
    const int n = m_groupCounts[group];
    for (int i = 0; i < n; ++i)
        fds[i] = pollfd{m_handles[group][i], kReadEvents, 0};
    int ready;
    do {
        ready = ::poll(fds, static_cast<nfds_t>(n), timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready == 0)
        return -1;
    if (ready < 0) {
        std::printf("error = %d\n", errno);
        return -1;
    }
    for (int i = 0; i < n; ++i) {
        if (fds[i].revents != 0) {
            m_lastGroup = group;
            m_firstSignalled = i;
            for (int k = 0; k < n; ++k)
                m_seen[k] = fds[k].revents;
            m_seenCount = n;
            return n - i;
        }
    }
    return -1;
}

int SocketReadSelect::waitReadable(int timeoutMs)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    m_lastResult = -1;
    m_seenCount = 0;
    if (m_compactionDue)
        compact();
    for (int g = m_lastGroup + 1; g < kGroups; ++g) {
        if (m_groupCounts[g] == 0)
            continue;
        const int result = waitGroup(g, 0);
        if (result > 0)
            return m_lastResult = result;
    }
    const int last = m_lastGroup;
    for (int g = 0; g <= last; ++g) {
        if (m_groupCounts[g] == 0)
            continue;
        const int result = waitGroup(g, g == last ? timeoutMs : 0);
        if (result > 0)
            return m_lastResult = result;
    }
    return -1;
}

int SocketReadSelect::checkSocket(int index, int &state)
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    state = 0;
    const int g = m_lastGroup;
    const int slot = m_firstSignalled + index;
    if (index < 0 || slot >= m_groupCounts[g])
        return -1;
    const int handle = m_handles[g][slot];
    if (!m_active[g][slot])
        return handle;
    // A socket that the wait saw ready stays so until it is read (only this thread reads it);
    // any other is asked again, for data that arrived since.
    pollfd fd{handle, kReadEvents, slot < m_seenCount ? m_seen[slot] : short(0)};
    if (fd.revents == 0 && ::poll(&fd, 1, 0) <= 0)
        return handle;
    if (fd.revents & kClosedEvents) {
        removeLocked(g, slot);
        state = 1;
    } else if (fd.revents & POLLIN) {
        state = 2;
    }
    return handle;
}

int SocketReadSelect::getCount()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    return m_count;
}

int SocketReadSelect::getLastResult()
{
    ScopedMutexLock lock(&m_lock, __FILE__, __LINE__);
    return m_lastResult;
}
