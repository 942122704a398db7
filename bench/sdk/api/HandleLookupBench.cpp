// The handle check every export opens with: 1,000 live handles looked up by kind, against a
// bare std::map find under one std::mutex (the reference), on 1 and 8 threads. Items per second
// are calls. HandleManagerBorrow is what the exports' calls use (a mark in the thread's own
// record, no lock); HandleManagerLookup is the strong-reference look-up (slot lock and the
// object's reference count). Two ways of sharing: every thread walks all handles, or each
// thread walks a share of its own (a caller thread per object, as a player's own thread does).
#include "api/SDKHandleManager.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {
constexpr int kHandles = 1000;

struct Handles
{
    Handles()
    {
        for (int i = 0; i < kHandles; ++i) {
            int handle = 0;
            manager.allocHandle(&handle);
            manager.registerObject(handle, HandleKind::PTZController, std::make_shared<int>(i));
            values.push_back(handle);
            reference[handle] = std::make_shared<int>(i);
        }
    }
    SDKHandleManager manager;
    std::vector<int> values;
    std::map<int, std::shared_ptr<void>> reference;
    std::mutex referenceLock;
};

Handles &handles()
{
    static Handles *h = new Handles();
    return *h;
}

void HandleManagerLookup(benchmark::State &state)
{
    Handles &h = handles();
    size_t i = size_t(state.thread_index()) * 97;
    for (auto _ : state) {
        std::shared_ptr<int> object;
        const int r = h.manager.find(h.values[i % kHandles], HandleKind::PTZController, object);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(object.get());
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void HandleManagerBorrow(benchmark::State &state)
{
    Handles &h = handles();
    size_t i = size_t(state.thread_index()) * 97;
    for (auto _ : state) {
        Borrowed<int> object;
        const int r = h.manager.borrow(h.values[i % kHandles], HandleKind::PTZController, object);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(object.get());
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void HandleManagerLookupOwnHandles(benchmark::State &state)
{
    Handles &h = handles();
    const size_t share = kHandles / size_t(state.threads());
    const size_t first = size_t(state.thread_index()) * share;
    size_t i = 0;
    for (auto _ : state) {
        std::shared_ptr<int> object;
        const int r = h.manager.find(h.values[first + i], HandleKind::PTZController, object);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(object.get());
        if (++i == share)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void MapUnderMutex(benchmark::State &state)
{
    Handles &h = handles();
    size_t i = size_t(state.thread_index()) * 97;
    for (auto _ : state) {
        std::shared_ptr<void> object;
        {
            std::lock_guard<std::mutex> guard(h.referenceLock);
            auto it = h.reference.find(h.values[i % kHandles]);
            if (it != h.reference.end())
                object = it->second;
        }
        benchmark::DoNotOptimize(object.get());
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(HandleManagerBorrow)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(HandleManagerLookup)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(HandleManagerLookupOwnHandles)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(MapUnderMutex)->Threads(1)->Threads(8)->UseRealTime();
