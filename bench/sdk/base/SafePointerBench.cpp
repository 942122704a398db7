// SafePointer against std::shared_ptr: copy-and-release of one shared object,
// single-threaded and with 8 threads sharing it, and create-and-release of
// objects of one's own on every thread (the registry's own path).
#include "base/SafePointer.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Payload
{
    virtual ~Payload() {}
    int value = 1;
};

SafePointer<Payload> *sharedSafe;
std::shared_ptr<Payload> *sharedStd;

void setUp(const benchmark::State &state)
{
    if (state.thread_index() == 0) {
        sharedSafe = new SafePointer<Payload>(new Payload);
        sharedStd = new std::shared_ptr<Payload>(new Payload);
    }
}

void tearDown(const benchmark::State &state)
{
    if (state.thread_index() == 0) {
        delete sharedSafe;
        delete sharedStd;
    }
}

void BM_SafePointerCopyRelease(benchmark::State &state)
{
    for (auto _ : state) {
        SafePointer<Payload> copy(*sharedSafe);
        benchmark::DoNotOptimize(copy.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SafePointerCopyRelease)->Setup(setUp)->Teardown(tearDown)->Threads(1)->Threads(8)->UseRealTime();

void BM_SharedPtrCopyRelease(benchmark::State &state)
{
    for (auto _ : state) {
        std::shared_ptr<Payload> copy(*sharedStd);
        benchmark::DoNotOptimize(copy.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SharedPtrCopyRelease)->Setup(setUp)->Teardown(tearDown)->Threads(1)->Threads(8)->UseRealTime();

void BM_SafePointerCreateRelease(benchmark::State &state)
{
    for (auto _ : state) {
        SafePointer<Payload> own(new Payload);
        benchmark::DoNotOptimize(own.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SafePointerCreateRelease)->Threads(1)->Threads(8)->UseRealTime();

void BM_SharedPtrCreateRelease(benchmark::State &state)
{
    for (auto _ : state) {
        std::shared_ptr<Payload> own(new Payload);
        benchmark::DoNotOptimize(own.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SharedPtrCreateRelease)->Threads(1)->Threads(8)->UseRealTime();

} // namespace
