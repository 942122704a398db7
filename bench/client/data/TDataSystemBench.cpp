// Operator logins and operation log rows on the embedded SQLite database, against a raw
// prepared INSERT of the same row through Qt SQL in the same run.
//   build/bench/bench_TDataSystemBench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "BenchApp.h"
#include "data/TAllLog.h"
#include "data/TAllUser.h"
#include "data/TDataSystem.h"

namespace {

// One installation in a temporary program folder for the whole run.
struct Installation
{
    Installation()
    {
        // The member initialisers have already created the temporary folder, so its path is valid
        // here. The application object comes first, then the two globals that the benchmarks
        // share.
        app = StartBenchApp(dir.path());
        AllUser = new TAllUser;
        AllLog = new TAllLog(dir.path());
        RUser u;
        u.UserCode = QStringLiteral("bench");
        u.UserName = QStringLiteral("Bench operator");
        u.PassWord = QStringLiteral("correct horse");
        // The string has 60 characters, 8 plus 52, all '0' except a '4' at index 6.
        u.PowerStr = QStringLiteral("00000040") + QString(52, u'0');
        if (!AllUser->AddUser(u))
            qFatal("cannot create the bench account");
        if (!AllUser->Login(QStringLiteral("bench"), QStringLiteral("correct horse")))
            qFatal("cannot log in");
    }
    QCoreApplication *app = nullptr;
    QTemporaryDir dir;
};

Installation &installation()
{
    // The object is built by whichever benchmark calls first and is never deleted, so its
    // destructor does not run during static destruction at exit.
    static Installation *i = new Installation;
    return *i;
}

void BM_Login(benchmark::State &state)
{
    // Called before the loop so that creating the account and the first login stay out of the
    // timing.
    installation();
    for (auto _ : state) {
        if (!AllUser->Login(QStringLiteral("bench"), QStringLiteral("correct horse")))
            state.SkipWithError("login failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Login)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_OperationLogRow(benchmark::State &state)
{
    installation();
    for (auto _ : state) {
        if (!AllLog->AddLog(QStringLiteral("EditDoor"), QStringLiteral("door 12 open time 5 s")))
            state.SkipWithError("log row failed");
    }
    state.SetItemsProcessed(state.iterations());
}
// The fixed count matches BM_RawPreparedInsert, so both add 100000 rows per run and the cost of a
// growing table is spread over equally many inserts.
BENCHMARK(BM_OperationLogRow)->Iterations(100000)->Unit(benchmark::kMicrosecond);

// The same row through a raw prepared statement on the same connection.
void BM_RawPreparedInsert(benchmark::State &state)
{
    installation();
    QSqlQuery q(GetDataSystem()->ADOConnection());
    // Preparing once outside the loop leaves only binding and execution in the timing.
    if (!q.prepare(QStringLiteral("insert into TLog (LogDateTime, UserCode, Event, msg, Result, Computer) "
                                  "values (?, ?, ?, ?, ?, ?)"))) {
        state.SkipWithError("prepare failed");
        return;
    }
    for (auto _ : state) {
        // Positions 0 to 5 follow the column list of the statement. The time is read for each row,
        // so its cost is counted too.
        q.bindValue(0, QDateTime::currentDateTime());
        q.bindValue(1, QStringLiteral("bench"));
        q.bindValue(2, QStringLiteral("EditDoor"));
        q.bindValue(3, QStringLiteral("door 12 open time 5 s"));
        q.bindValue(4, true);
        // A null QString is bound as SQL NULL, not as empty text.
        q.bindValue(5, QString());
        if (!q.exec())
            state.SkipWithError("insert failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawPreparedInsert)->Iterations(100000)->Unit(benchmark::kMicrosecond);

} // namespace
