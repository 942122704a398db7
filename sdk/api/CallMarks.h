#pragma once
// Per-thread marks of the objects an export is using right now (hazard pointers): a look-up
// writes only its own thread's cache line, and a close waits until no other thread marks the
// object it took out of the handle table. Records are never freed; a finished thread's record
// is reused by the next thread.

#include <atomic>

namespace callmarks {

constexpr int kMarksPerThread = 4;

struct alignas(64) Record
{
    std::atomic<const void *> marks[kMarksPerThread];
    std::atomic<bool> taken{true};
    // Export calls the thread is inside (EndGate): the process's end waits for them.
    std::atomic<int> calls{0};
    Record *next = nullptr;
    Record()
    {
        for (auto &m : marks)
            m.store(nullptr, std::memory_order_relaxed);
    }
};

// The calling thread's record (taken on first use, given back when the thread ends).
Record &mine();

// Blocks until no thread other than the caller marks object.
void waitUntilUnmarked(const void *object);

// How many export calls all threads are inside (every record's calls).
int callsUnderWay();

} // namespace callmarks
