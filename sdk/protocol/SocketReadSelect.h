#pragma once
// The set of up to 256 sockets on which receiver threads wait for data: four groups of 64, one
// wait covering one group. The groups after the one served last are polled first without
// waiting, and only the group served last is waited on with the caller's time-out, so a busy
// group does not starve the others.
//
// Use: waitReadable, then checkSocket for each index from 0 to its result minus 1. State 2:
// the socket has data (or a connection to accept); 1: it was closed or failed and has been
// removed from the set; 0: nothing for this index.

#include "base/ZQMutex.h"

#include <cstdint>

class SocketReadSelect
{
public:
    static constexpr int kGroups = 4;
    static constexpr int kGroupSize = 64;

    SocketReadSelect();
    ~SocketReadSelect();
    SocketReadSelect(const SocketReadSelect &) = delete;
    SocketReadSelect &operator=(const SocketReadSelect &) = delete;

    // False when the set is full; true (nothing added) when the socket is already in it.
    bool addSocket(int handle);
    // The slot stays counted until the next wait packs its group. Unknown handles are ignored.
    void removeSocket(int handle);
    void clearSockets();
    // The number of candidate slots from the first signalled one, or -1 on time-out, failure
    // or an empty set.
    int waitReadable(int timeoutMs);
    int checkSocket(int index, int &state);

    // Slots in use, removed ones included until the next wait.
    int getCount();
    int getLastResult();

private:
    int waitGroup(int group, int timeoutMs);
    void compact();
    void removeLocked(int group, int slot);

    int m_count = 0;
    ZQMutex m_lock;
    int m_lastResult = -1;
    int m_handles[kGroups][kGroupSize] = {};
    uint8_t m_active[kGroups][kGroupSize] = {};
    bool m_compactionDue = false;
    int m_lastGroup = 0;
    int m_firstSignalled = 0;
    int m_groupCounts[kGroups] = {};
    // What the last successful wait saw on each slot of the last group (m_seenCount slots), so
    // that checkSocket needs no second poll for a socket that wait reported.
    short m_seen[kGroupSize] = {};
    int m_seenCount = 0;
};
