// The read-mostly lock: per-thread reader counts, a writer flag that readers yield to.
#include "video/ReadMostlyLock.h"

#include <thread>

int ReadMostlyLock::ShardOfThisThread()
{
    static std::atomic<int> next{0};
    thread_local const int shard = next.fetch_add(1, std::memory_order_relaxed) % Shards;
    return shard;
}

void ReadMostlyLock::lock_shared()
{
    Shard &s = FShards[ShardOfThisThread()];
    for (;;) {
        // Counting first and then looking at the flag (both sequentially consistent) means a
        // writer that raised the flag either sees this count or is seen here.
        s.Readers.fetch_add(1, std::memory_order_seq_cst);
        if (!FWriting.load(std::memory_order_seq_cst))
            return;
        s.Readers.fetch_sub(1, std::memory_order_release);
        while (FWriting.load(std::memory_order_acquire))
            std::this_thread::yield();
    }
}

void ReadMostlyLock::unlock_shared()
{
    FShards[ShardOfThisThread()].Readers.fetch_sub(1, std::memory_order_release);
}

void ReadMostlyLock::lock()
{
    FWriters.lock();
    FWriting.store(true, std::memory_order_seq_cst);
    for (Shard &s : FShards)
        while (s.Readers.load(std::memory_order_acquire) != 0)
            std::this_thread::yield();
}

void ReadMostlyLock::unlock()
{
    FWriting.store(false, std::memory_order_release);
    FWriters.unlock();
}
