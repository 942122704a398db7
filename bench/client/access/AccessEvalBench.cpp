// Rights of many employees on 1,000 doors: the evaluation (levels, area walkers, controller
// steps, afresh for every pair) against a plain loop over precomputed masks of the same pairs.
// The full pass of 100,000 employees x 1,000 doors is extrapolated from a fixed sample of 100
// employees x every door; a second installation of 10,000 employees shows that the cost per
// employee does not grow with the number of employees. Items per pair and the ratio are the
// numbers to compare (counters "s/pair" and "full pass s").
//   build/bench/bench_AccessEvalBench
#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "../data/BenchApp.h"
#include "access/TAllAccess.h"
#include "access/TAllDev.h"
#include "access/TAllEmployee.h"
#include "controllers/TAllArea.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllDoorTimer.h"
#include "controllers/TAllKVControl.h"
#include "data/ProgramFlags.h"
#include "data/TDataSystem.h"
#include "data/TUser.h"

namespace {

// Fills a temporary database with areas, controllers, doors and nested levels, then times
// GetAccessData() for a fixed set of employee and door pairs. load() grows one installation that
// all runs share: hardware and managers are made on the first call, employees are added up to the
// size asked for, and the employee cache is then rebuilt. samplePairs() takes its employees from
// that cache, so it has to run after load(). BM_Evaluate times the evaluation itself, while
// BM_PlainMasks evaluates the same pairs before timing and then just sums the stored results. Both
// report the same counters, so their figures can be set side by side.
constexpr int kControllers = 250; // 4 doors each: 1,000 doors
constexpr int kLevels = 60;
// Spread evenly over the cache by samplePairs(). 100 employees x 1,000 doors make 100,000 pairs
// per iteration, a thousandth of the full pass.
constexpr int kSample = 100;
constexpr qint64 kFullEmployees = 100000;

// Aborts the run on the first failed insert, since a partly filled database would give timings for
// a smaller installation.
void exec(QSqlQuery &q)
{
    if (!q.exec())
        qFatal("insert failed");
}

// Areas, 250 controllers with 4 doors and 4 time zones each, 60 levels (40 door items each,
// each containing the previous one).
void buildHardware()
{
    // All rows go in under one transaction. Without it each of the several thousand inserts would
    // be committed by itself.
    QSqlDatabase db = GetDataSystem()->ADOConnection();
    db.transaction();
    QSqlQuery q(db);
    for (int a = 1; a <= 20; ++a) {
        q.prepare("insert into TArea (AreaID, UpAreaID, AreaName) values (?, ?, ?)");
        q.addBindValue(a);
        // Areas 1 to 4 are roots, the other 16 hang below them four by four: area 5 gets (5 - 1) /
        // 4 = 1, area 20 gets 19 / 4 = 4.
        q.addBindValue(a <= 4 ? 0 : (a - 1) / 4);
        q.addBindValue(QStringLiteral("Area %1").arg(a));
        exec(q);
    }
    // Both numbers run on across controllers, so door a of controller c has the ID (c - 1) * 4 + a
    // + 1. The item code below and addEmployees() rely on this to get from a door back to its
    // controller.
    int door = 0, zone = 0;
    for (int c = 1; c <= kControllers; ++c) {
        q.prepare("insert into TControl (ControlID, AreaID, Name, Type, ByIP) values (?, ?, ?, 2, TRUE)");
        q.addBindValue(c);
        q.addBindValue(c % 21); // 0 and every area
        q.addBindValue(QStringLiteral("C%1").arg(c));
        exec(q);
        for (int a = 0; a < 4; ++a) {
            q.prepare("insert into TDoor (DoorID, ControlID, DoorName, DoorAddress) values (?, ?, 'D', ?)");
            q.addBindValue(++door);
            q.addBindValue(c);
            q.addBindValue(a);
            exec(q);
            for (int z = 0; z < 4; ++z) {
                q.prepare("insert into TDoorTime (ID, DoorID, Item) values (?, ?, ?)");
                q.addBindValue(++zone);
                q.addBindValue(door);
                q.addBindValue(z);
                exec(q);
            }
        }
    }
    int item = 0;
    for (int l = 1; l <= kLevels; ++l) {
        q.prepare("insert into TACCESS (AccessID, AccessName) values (?, ?)");
        q.addBindValue(l);
        q.addBindValue(QStringLiteral("L%1").arg(l));
        exec(q);
        for (int k = 0; k < 40; ++k) {
            // Picks a door and works back to its controller. Level 1, k = 0 gives door 1 + 37 = 38
            // and controller 1 + 37 / 4 = 10, whose doors are 37 to 40. Within a level k * 13
            // stays below 1,000 (39 * 13 = 507), so its 40 doors are all different.
            const int d = 1 + (l * 37 + k * 13) % (kControllers * 4), c = 1 + (d - 1) / 4;
            q.prepare("insert into TAccessItems (ID, AccessID, AreaID, ControlID, DoorID, TzItem, Type) "
                      "values (?, ?, ?, ?, ?, ?, 0)");
            q.addBindValue(++item);
            q.addBindValue(l);
            q.addBindValue(c % 21);
            q.addBindValue(c);
            q.addBindValue(d);
            q.addBindValue(k % 4);
            exec(q);
        }
        // An item of type 1 names another level in AccessNID instead of a door. Level 1 has none,
        // which ends the chain; level 60 reaches all the others through 59, 58 and so on, the
        // deepest nesting an evaluation meets here.
        if (l > 1) {
            q.prepare("insert into TAccessItems (ID, AccessID, AccessNID, Type) values (?, ?, ?, 1)");
            q.addBindValue(++item);
            q.addBindValue(l);
            q.addBindValue(l - 1);
            exec(q);
        }
    }
    db.commit();
}

// Employees from..to: odd ones use a level, even ones six own items (one naming a level).
void addEmployees(int from, int to)
{
    // The range includes both ends and must not overlap an earlier one, because the IDs are given
    // explicitly. load() ensures this by starting at have + 1.
    QSqlDatabase db = GetDataSystem()->ADOConnection();
    db.transaction();
    QSqlQuery q(db);
    for (int e = from; e <= to; ++e) {
        q.prepare("insert into TEmployee (EmployeeID, EmployeeCode, CardNo, ACCESSID) values (?, ?, ?, ?)");
        q.addBindValue(e);
        q.addBindValue(QStringLiteral("E%1").arg(e));
        q.addBindValue(QString::number(100000 + e));
        // Odd employees get the levels 2, 4 to 60 (employee 59 gets 1 + 59 = 60, employee 61 gets
        // 2). The even ones get -1 here and their rows in TEmpAccess below.
        q.addBindValue(e % 2 ? 1 + e % kLevels : -1);
        exec(q);
        if (e % 2 == 0)
            for (int k = 0; k < 6; ++k) {
                // Same door arithmetic as in buildHardware(): employee 2 with k = 0 gets door 1 +
                // 14 = 15 on controller 1 + 14 / 4 = 4.
                const int d = 1 + (e * 7 + k * 101) % (kControllers * 4), c = 1 + (d - 1) / 4;
                q.prepare("insert into TEmpAccess (EmployeeID, AreaID, ControlID, DoorID, TZItem, Type, AccessNID) "
                          "values (?, ?, ?, ?, ?, ?, ?)");
                q.addBindValue(e);
                q.addBindValue(c % 21);
                q.addBindValue(c);
                q.addBindValue(d);
                q.addBindValue(k % 4);
                // The sixth row is the one naming a level: type 1 with the level in AccessNID. For
                // employee 2 that is level 3.
                q.addBindValue(k == 5 ? 1 : 0);
                q.addBindValue(k == 5 ? 1 + e % kLevels : 0);
                exec(q);
            }
    }
    db.commit();
}

// Also tells load() whether the hardware and managers exist already: null means that nothing has
// been set up.
QCoreApplication *app = nullptr;
std::unique_ptr<QTemporaryDir> dir;

// The installation with n employees loaded (employees are only ever added).
void load(int n)
{
    // Highest employee ID inserted so far. A request for fewer employees returns with the larger
    // installation still loaded, so a smaller size has to be benchmarked before a larger one.
    static int have = 0;
    if (!app) {
        dir = std::make_unique<QTemporaryDir>();
        app = StartBenchApp(dir->path());
        if (!GetDataSystem()->Connect())
            qFatal("no database");
        // The rows are written before the managers below are created. The hardware does not change
        // afterwards, so these managers are made once, unlike the employee cache.
        buildHardware();
        RUser u;
        u.UserID = 1;
        SetCurUser(new TUser(u));
        AllArea = new TAllArea();
        AllKVControl = TBListClass<TKVControl *>::Create<TAllKVControl>();
        AllDoor = TBListClass<TDoor *>::Create<TAllDoor>();
        AllDoorTimer = TBListClass<TDoorTimer *>::Create<TAllDoorTimer>();
        AllAccess = TAllAccess::Create();
    }
    if (have >= n)
        return;
    addEmployees(have + 1, n);
    // The global is set to null before the old cache is destroyed, so it never points to a deleted
    // object. Employee pointers taken from the old cache must not be used after this.
    delete std::exchange(AllEmployee, nullptr);
    AllEmployee = TAllEmployee::Create();
    have = n;
}

// One question to the evaluation: this employee at this door address of this controller. Emp comes
// from AllEmployee, so a list of pairs must not be kept across a load() that replaces the cache.
struct Pair
{
    const TEmployee *Emp;
    qint32 ControlID, Address;
};

std::vector<Pair> samplePairs()
{
    std::vector<Pair> pairs;
    // With 10,000 employees the step is 100 and the positions are 0, 100 to 9,900; with 100,000 it
    // is 1,000. The cache must hold at least kSample employees, or the positions run past its end.
    const int step = std::max(1, AllEmployee->Count() / kSample);
    for (int i = 0; i < kSample; ++i)
        for (int c = 1; c <= kControllers; ++c)
            for (int a = 0; a < 4; ++a)
                pairs.push_back({AllEmployee->Items(i * step), c, a});
    return pairs;
}

void BM_Evaluate(benchmark::State &state)
{
    load(int(state.range(0)));
    const std::vector<Pair> pairs = samplePairs();
    quint64 sink = 0;
    for (auto _ : state) {
        // One evaluation object serves all pairs of a pass and is made anew for the next, so no
        // pass starts with what an earlier one left in it.
        TAcsEval ev;
        for (const Pair &p : pairs)
            sink += quint32(p.Emp->GetAccessData(p.ControlID, p.Address, &ev));
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * qint64(pairs.size()));
    state.counters["s/pair"] = benchmark::Counter(double(state.iterations() * pairs.size()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The counter holds the share of a full pass that was done; rate and invert together turn it
    // into seconds per full pass. Two iterations are 200,000 of 100,000,000 pairs, or 0.002, so
    // 0.4 s measured would show as 200 s.
    state.counters["full pass s"] = benchmark::Counter(double(state.iterations() * pairs.size()) /
                                                           double(kFullEmployees * kControllers * 4),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The smaller size comes first because load() can only grow the installation.
BENCHMARK(BM_Evaluate)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same pairs answered from precomputed masks.
void BM_PlainMasks(benchmark::State &state)
{
    load(int(state.range(0)));
    const std::vector<Pair> pairs = samplePairs();
    // masks[i] belongs to pairs[i]. It is filled before the timed loop by the very call that
    // BM_Evaluate times, in the same order.
    std::vector<qint32> masks;
    {
        TAcsEval ev;
        for (const Pair &p : pairs)
            masks.push_back(p.Emp->GetAccessData(p.ControlID, p.Address, &ev));
    }
    quint64 sink = 0;
    // Adding ControlID makes the loop read the pairs as well as the masks. The sum has no meaning;
    // it keeps the reads from being optimized away.
    for (auto _ : state)
        for (size_t i = 0; i < pairs.size(); ++i)
            sink += quint32(masks[i]) + quint32(pairs[i].ControlID);
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * qint64(pairs.size()));
    state.counters["s/pair"] = benchmark::Counter(double(state.iterations() * pairs.size()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["full pass s"] = benchmark::Counter(double(state.iterations() * pairs.size()) /
                                                           double(kFullEmployees * kControllers * 4),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainMasks)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
