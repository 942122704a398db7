#pragma once

// Readers that never wait, for data replaced whole by one writer (read-copy-update): a reader
// counts itself in the current epoch on a cache line that its thread alone writes, reads the
// published copy and leaves; the writer publishes a new copy, then Synchronize waits until
// every reader that could still hold the old one has left (the epoch flipped twice, each old
// count drained), after which the old copy and whatever only it named may go.

#include <array>
#include <atomic>

class ReaderEpochs
{
public:
    // Reader: enter before loading the published copy, leave with what Enter gave.
    std::atomic<int> *Enter();
    void Leave(std::atomic<int> *ACount);
    // Writer (one at a time): after publishing a new copy.
    void Synchronize();

    // Threads that own a slot of their own (the first 64 alive at once); the rest share one.
    static constexpr int OwnedSlots = 64;

private:
    struct alignas(64) Slot
    {
        std::array<std::atomic<int>, 2> Count{};
    };
    // This thread's slot: its own while it lives, or the shared one.
    static int SlotOfThisThread();

    std::array<Slot, OwnedSlots + 1> FSlots{};
    alignas(64) std::atomic<int> FEpoch{0};
};
