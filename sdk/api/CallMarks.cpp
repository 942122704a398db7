#include "api/CallMarks.h"

#include <chrono>
#include <thread>

namespace callmarks {
namespace {
std::atomic<Record *> g_records{nullptr};

Record *acquire()
{
    for (Record *r = g_records.load(std::memory_order_acquire); r; r = r->next) {
        bool expected = false;
        if (!r->taken.load(std::memory_order_relaxed) &&
            r->taken.compare_exchange_strong(expected, true, std::memory_order_acquire))
            return r;
    }
    // Never freed: readers of other threads may walk the list at any time.
    auto *r = new Record();
    Record *head = g_records.load(std::memory_order_relaxed);
    do
        r->next = head;
    while (!g_records.compare_exchange_weak(head, r, std::memory_order_release, std::memory_order_relaxed));
    return r;
}

struct Holder
{
    Record *record = acquire();
    ~Holder()
    {
        for (auto &m : record->marks)
            m.store(nullptr, std::memory_order_relaxed);
        record->taken.store(false, std::memory_order_release);
    }
};
} // namespace

Record &mine()
{
    thread_local Holder holder;
    return *holder.record;
}

void waitUntilUnmarked(const void *object)
{
    const Record *self = &mine();
    for (Record *r = g_records.load(std::memory_order_acquire); r; r = r->next) {
        if (r == self)
            continue;
        for (auto &m : r->marks) {
            for (int spin = 0; m.load(std::memory_order_seq_cst) == object; ++spin) {
                if (spin < 64)
                    std::this_thread::yield();
                else
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        }
    }
}
int callsUnderWay()
{
    int sum = 0;
    for (Record *r = g_records.load(std::memory_order_acquire); r; r = r->next)
        sum += r->calls.load(std::memory_order_seq_cst);
    return sum;
}
} // namespace callmarks
