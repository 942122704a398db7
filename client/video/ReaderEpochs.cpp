// Reader epochs: per-thread counts in two epochs, a writer that flips and drains each.
#include "video/ReaderEpochs.h"

#include <cstdint>
#include <thread>

namespace {
// Slots taken by living threads, one bit each.
std::atomic<std::uint64_t> Taken{0};

struct SlotClaim
{
    SlotClaim()
    {
        std::uint64_t bits = Taken.load(std::memory_order_relaxed);
        for (;;) {
            if (bits == ~std::uint64_t(0))
                return; // all owned: the shared slot
            const int free = __builtin_ctzll(~bits);
            if (Taken.compare_exchange_weak(bits, bits | (std::uint64_t(1) << free), std::memory_order_acq_rel)) {
                Index = free;
                return;
            }
        }
    }
    ~SlotClaim()
    {
        if (Index < ReaderEpochs::OwnedSlots)
            Taken.fetch_and(~(std::uint64_t(1) << Index), std::memory_order_acq_rel);
    }
    int Index = ReaderEpochs::OwnedSlots;
};
} // namespace

int ReaderEpochs::SlotOfThisThread()
{
    // A plain thread-local read on every call; the claim (with its release at thread exit) is
    // made on the first.
    thread_local int slot = -1;
    if (slot < 0) {
        thread_local SlotClaim claim;
        slot = claim.Index;
    }
    return slot;
}

std::atomic<int> *ReaderEpochs::Enter()
{
    const int slot = SlotOfThisThread();
    const int epoch = FEpoch.load(std::memory_order_seq_cst);
    std::atomic<int> *count = &FSlots[slot].Count[epoch];
    // Sequentially consistent: the count is in place before the reader loads the copy, so a
    // writer that published after that load finds it. Only this thread writes its own slot.
    if (slot < OwnedSlots)
        count->store(count->load(std::memory_order_relaxed) + 1, std::memory_order_seq_cst);
    else
        count->fetch_add(1, std::memory_order_seq_cst);
    return count;
}

void ReaderEpochs::Leave(std::atomic<int> *ACount)
{
    if (ACount >= &FSlots[OwnedSlots].Count[0])
        ACount->fetch_sub(1, std::memory_order_release);
    else
        ACount->store(ACount->load(std::memory_order_relaxed) - 1, std::memory_order_release);
}

void ReaderEpochs::Synchronize()
{
    // Twice: a reader that read the epoch before a flip may count itself in the old one after
    // the writer looked; the second round waits for it.
    for (int round = 0; round < 2; ++round) {
        const int old = FEpoch.load(std::memory_order_relaxed);
        FEpoch.store(old ^ 1, std::memory_order_seq_cst);
        for (Slot &s : FSlots)
            while (s.Count[old].load(std::memory_order_acquire) != 0)
                std::this_thread::yield();
    }
}
