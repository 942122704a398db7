#pragma once

// A lock for data read from many threads and changed rarely by one: each reading thread counts
// itself on a cache line of its own (one uncontended atomic add, no shared line bounced between
// readers); a writer raises its flag, waits until every count is zero, changes, lowers the flag.
// Writers go first: a reader that sees the flag steps back and waits.

#include <array>
#include <atomic>
#include <mutex>

class ReadMostlyLock
{
public:
    void lock_shared();
    void unlock_shared();
    void lock();
    void unlock();

private:
    static constexpr int Shards = 16;
    struct alignas(64) Shard
    {
        std::atomic<int> Readers{0};
    };
    static int ShardOfThisThread();

    std::array<Shard, Shards> FShards{};
    alignas(64) std::atomic<bool> FWriting{false};
    std::mutex FWriters;
};
