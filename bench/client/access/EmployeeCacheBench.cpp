// Loading 100,000 employees into the employee cache (rows read by position, records made,
// placeholders checked, own access rows attached) against the card data module's raw read of
// the same rows (every column of every row through Qt SQL), in the same run, on the embedded
// SQLite database. The goal: the cache load within 2x of the raw read.
//   build/bench/bench_EmployeeCacheBench
#include <benchmark/benchmark.h>

#include <QSqlRecord>
#include <QTemporaryDir>

#include "../data/BenchApp.h"
#include "../data/BenchEmployees.h"
#include "access/TAllEmployee.h"
#include "data/TDataSystem.h"
#include "data/TMDCard.h"

namespace {

constexpr int kEmployees = 100000;

struct Installation
{
    Installation()
    {
        app = StartBenchApp(dir.path());
        if (!GetDataSystem()->Connect())
            qFatal("no database");
        FillBenchEmployees(GetDataSystem()->ADOConnection(), kEmployees, true);
    }
    QCoreApplication *app = nullptr;
    QTemporaryDir dir;
};

Installation &installation()
{
    static Installation *i = new Installation;
    return *i;
}

void BM_RawRead(benchmark::State &state)
{
    installation();
    for (auto _ : state) {
        auto q = GetMDCard()->GetEmpDataSet(false);
        if (!q)
            qFatal("no rows");
        const int columns = q->record().count();
        qint64 n = 0;
        while (q->next()) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(q->value(c));
            ++n;
        }
        if (n != kEmployees)
            qFatal("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CacheLoad(benchmark::State &state)
{
    installation();
    for (auto _ : state) {
        TAllEmployee *m = TAllEmployee::Create();
        if (m->Count() != kEmployees)
            qFatal("employees missing");
        state.PauseTiming();
        delete m;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_CacheLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
