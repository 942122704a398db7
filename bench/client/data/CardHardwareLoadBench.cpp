// The start-up load of 100,000 employees with cards and 1,000 doors through the card and
// hardware data modules (rows read and turned into records) on the embedded SQLite database,
// against a raw "SELECT *" of the same rows through Qt SQL in the same run.
//   build/bench/bench_CardHardwareLoadBench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include "BenchApp.h"
#include "BenchEmployees.h"
#include "data/TDataOp.h"
#include "data/TDataSystem.h"
#include "data/TMDCard.h"
#include "data/TMDHardware.h"
#include "foundation/DateTimeValue.h"

namespace {

// Fills a temporary database with employees and doors once, then times two ways of reading the
// same rows. BM_LoadThroughDataModules gets open queries from the card and hardware modules and
// has readEmployees() and readDoors() turn each row into a record. BM_RawSelectAll reads each
// column of both tables without making records. Both compare the number of rows read with the
// constants here, so a short read is reported as an error and not as a good time.
constexpr int kEmployees = 100000;
constexpr int kDoors = 1000;

struct Installation
{
    // FillBenchEmployees() commits a transaction of its own, so the doors get a second one after
    // it. The false leaves the employees without access levels, which this load does not read.
    Installation()
    {
        app = StartBenchApp(dir.path());
        if (!GetDataSystem()->Connect())
            qFatal("no database");
        QSqlDatabase db = GetDataSystem()->ADOConnection();
        FillBenchEmployees(db, kEmployees, false);
        db.transaction();
        QSqlQuery d(db);
        d.prepare(QStringLiteral(
            "insert into TDoor (ControlID, DoorName, DoorAddress, OpenTime) values (?, ?, ?, 5)"));
        // Four doors to a controller, with addresses from 1 to 4: i = 5 gives controller 2 and
        // address 2, and the last, i = 999, controller 250 and address 4.
        for (int i = 0; i < kDoors; ++i) {
            d.bindValue(0, 1 + i / 4);
            d.bindValue(1, QStringLiteral("Door %1").arg(i));
            d.bindValue(2, 1 + i % 4);
            if (!d.exec())
                qFatal("door insert failed");
        }
        db.commit();
    }
    QCoreApplication *app = nullptr;
    QTemporaryDir dir;
};

// The first benchmark to call this pays for the filling, before its timed loop; later calls return
// the same object.
Installation &installation()
{
    static Installation *i = new Installation;
    return *i;
}

// Reads the employee rows into records the way the employee manager does.
int readEmployees(QSqlQuery &q)
{
    // Column positions are looked up by name once per query, so the loop reads by number and does
    // not search names for each of the 100,000 rows. The query must be open and still stand before
    // its first row, or that row is missed.
    const QSqlRecord r = q.record();
    const int id = r.indexOf(QStringLiteral("EmployeeID")), code = r.indexOf(QStringLiteral("EmployeeCode")),
              name = r.indexOf(QStringLiteral("EmployeeName")), cardNo = r.indexOf(QStringLiteral("CardNo")),
              pin = r.indexOf(QStringLiteral("pin")), enable = r.indexOf(QStringLiteral("EmpEnable")),
              dept = r.indexOf(QStringLiteral("DeptID")), job = r.indexOf(QStringLiteral("JobID")),
              regDate = r.indexOf(QStringLiteral("RegDate")), endDate = r.indexOf(QStringLiteral("EndDate")),
              deleted = r.indexOf(QStringLiteral("Deleted")), note1 = r.indexOf(QStringLiteral("Note1"));
    int n = 0;
    while (q.next()) {
        REmployee e;
        e.EmployeeID = q.value(id).toInt();
        e.EmployeeCode = q.value(code).toString();
        e.EmployeeName = q.value(name).toString();
        e.CardNo = q.value(cardNo).toString();
        e.PIN = q.value(pin).toString();
        e.EmpEnable = q.value(enable).toBool();
        e.DeptID = q.value(dept).toInt();
        e.JobID = q.value(job).toInt();
        e.RegDate = TDataOp::TimeOf(q.value(regDate));
        e.EndDate = TDataOp::TimeOf(q.value(endDate));
        e.Deleted = q.value(deleted).toBool();
        e.Note1 = q.value(note1).toString();
        // Makes the compiler treat the finished record as used; otherwise it could drop work whose
        // result nobody reads.
        benchmark::DoNotOptimize(e);
        ++n;
    }
    return n;
}

// Works like readEmployees() for the five door columns and returns the number of rows, which the
// caller checks.
int readDoors(QSqlQuery &q)
{
    const QSqlRecord r = q.record();
    const int id = r.indexOf(QStringLiteral("DoorID")), ctl = r.indexOf(QStringLiteral("ControlID")),
              name = r.indexOf(QStringLiteral("DoorName")), addr = r.indexOf(QStringLiteral("DoorAddress")),
              open = r.indexOf(QStringLiteral("OpenTime"));
    int n = 0;
    while (q.next()) {
        RDoor d;
        d.DoorID = q.value(id).toInt();
        d.ControlID = q.value(ctl).toInt();
        d.DoorName = q.value(name).toString();
        d.Address = q.value(addr).toInt();
        d.OpenTime = q.value(open).toInt();
        benchmark::DoNotOptimize(d);
        ++n;
    }
    return n;
}

void BM_LoadThroughDataModules(benchmark::State &state)
{
    installation();
    TMDCard *card = GetMDCard();
    TMDHardware *hw = GetMDHardware();
    for (auto _ : state) {
        // The queries are opened inside the loop, so running the SQL is timed together with
        // reading the rows.
        std::optional<QSqlQuery> emps = card->GetEmpDataSet(false);
        std::optional<QSqlQuery> doors = hw->GetDoorDataSet(0);
        // The order matters: both queries are tested before either is dereferenced. The counts
        // also show that the 0 passed to GetDoorDataSet() yields all 1,000 doors and not those of
        // one controller.
        if (!emps || !doors || readEmployees(*emps) != kEmployees || readDoors(*doors) != kDoors)
            state.SkipWithError("load failed");
    }
    // Employees and doors count alike as items, 101,000 per iteration. BM_RawSelectAll uses the
    // same number, so the two rates can be compared directly.
    state.SetItemsProcessed(state.iterations() * (kEmployees + kDoors));
}
BENCHMARK(BM_LoadThroughDataModules)->Iterations(5)->Unit(benchmark::kMillisecond);

// The same rows through a raw "SELECT *", every value read once.
void BM_RawSelectAll(benchmark::State &state)
{
    installation();
    QSqlDatabase db = GetDataSystem()->ADOConnection();
    for (auto _ : state) {
        int rows = 0;
        for (const char *table : {"TEmployee", "TDoor"}) {
            QSqlQuery q(db);
            // Lets Qt drop each row once it is passed, so the reference does not pay for a row
            // cache.
            q.setForwardOnly(true);
            if (!q.exec(QStringLiteral("SELECT * FROM ") + QLatin1String(table)))
                state.SkipWithError("select failed");
            // The number of columns is known after exec() and is read once per table.
            const int columns = q.record().count();
            while (q.next()) {
                for (int c = 0; c < columns; ++c)
                    benchmark::DoNotOptimize(q.value(c));
                ++rows;
            }
        }
        // The count covers both tables together and starts at 0 in each iteration.
        if (rows != kEmployees + kDoors)
            state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * (kEmployees + kDoors));
}
BENCHMARK(BM_RawSelectAll)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
