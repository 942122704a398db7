// ResetVideoTimer from 8 threads over 256 devices through the handle table while another thread
// (the UI thread's part) keeps removing and re-adding devices, against the same look-ups in an
// unsynchronised table that nobody changes. Goal: within 3x of it and under 200 ns a call.
#include "video/TVideoBase.h"
#include "video/TVideoHandleTable.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

constexpr int Devices = 256;

class BenchDevice : public TVideoBase
{
public:
    using TVideoBase::TVideoBase;
    ~BenchDevice() override { LeaveHandleTable(); }
    void UseHandle(qint32 h) { SetRealHandle(h); }
};

struct Fleet
{
    Fleet()
    {
        for (int i = 0; i < Devices; ++i) {
            RCameraInfo info;
            info.VideoID = i + 1;
            auto *d = TVideoBase::Make<BenchDevice>(nullptr, info);
            d->UseHandle(i + 1);
            devices.emplace_back(d);
            plain[i + 1].push_back(d);
        }
    }
    std::vector<std::unique_ptr<BenchDevice>> devices;
    std::unordered_map<qint32, std::vector<TVideoBase *>> plain;
};

Fleet &TheFleet()
{
    static Fleet fleet;
    return fleet;
}

std::atomic<bool> Churning{false};
std::thread Churner;

// The UI thread's share: a device leaves the table and comes back, every 50 microseconds.
void StartChurn()
{
    Churning = true;
    Churner = std::thread([] {
        int i = 0;
        while (Churning.load(std::memory_order_relaxed)) {
            BenchDevice *d = TheFleet().devices[size_t(i % Devices)].get();
            TVideoHandleTable::Instance().Remove(d);
            d->UseHandle((i % Devices) + 1);
            ++i;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
}

void StopChurn()
{
    Churning = false;
    if (Churner.joinable())
        Churner.join();
}

void BM_HandleTable(benchmark::State &state)
{
    TheFleet();
    if (state.thread_index() == 0)
        StartChurn();
    qint32 h = qint32(state.thread_index() * 31);
    for (auto _ : state) {
        h = (h + 7) % Devices;
        benchmark::DoNotOptimize(TVideoHandleTable::Instance().ResetVideoTimer(h + 1));
    }
    if (state.thread_index() == 0)
        StopChurn();
}

void BM_UnsynchronisedTable(benchmark::State &state)
{
    Fleet &fleet = TheFleet();
    qint32 h = qint32(state.thread_index() * 31);
    for (auto _ : state) {
        h = (h + 7) % Devices;
        auto it = fleet.plain.find(h + 1);
        const bool found = it != fleet.plain.end() && !it->second.empty();
        if (found)
            it->second.front()->ResetVideoTimer();
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(BM_UnsynchronisedTable)->Threads(8)->UseRealTime();
BENCHMARK(BM_HandleTable)->Threads(8)->UseRealTime();
