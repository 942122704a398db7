// The event road from the database to a handler, against a raw 250 ms poll of the same table
// that calls the handler directly, in the same run on the same rows:
//   - per-row poll work: one poll pass over new rows (read and fill) vs the raw read of them;
//   - insert-to-handler latency: rows written one by one by a second connection, both roads
//     running at once, medians compared;
//   - throughput: a burst of rows through poller and dispatcher, against the pacing of the
//     dispatcher's passes (two 1 ms sleeps at idle priority, measured in this run).
// SQLite always; PostgreSQL when VELMORA_TEST_PGHOST, _PGPORT, _PGDATABASE and _PGUSER are set.
//   build/bench/bench_EventRoadBench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <unistd.h>

#include "BenchApp.h"
#include "data/TDBLink.h"
#include "data/TDataOp.h"
#include "data/TDataSystem.h"
#include "data/TDevLookupRows.h"
#include "data/TEventDsp.h"
#include "data/TEventLiveGet.h"
#include "data/TMDCard.h"
#include "data/TMDEvent.h"
#include "data/TMDHardware.h"
#include "data/TUser.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "platform/IdlePriority.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kEmployees = 50;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString env(const char *name)
{
    const char *v = std::getenv(name);
    return v ? QString::fromLocal8Bit(v) : QString();
}

bool haveServer()
{
    return !env("VELMORA_TEST_PGHOST").isEmpty() && !env("VELMORA_TEST_PGPORT").isEmpty() &&
           !env("VELMORA_TEST_PGDATABASE").isEmpty() && !env("VELMORA_TEST_PGUSER").isEmpty();
}

bool serverAdmin(const QString &sql)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("benchadmin"));
        db.setHostName(env("VELMORA_TEST_PGHOST"));
        db.setPort(env("VELMORA_TEST_PGPORT").toInt());
        db.setDatabaseName(env("VELMORA_TEST_PGDATABASE"));
        db.setUserName(env("VELMORA_TEST_PGUSER"));
        ok = db.open() && QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchadmin"));
    return ok;
}

// A fresh installation on one engine: one controller with a door, employees with cards, the
// administrator logged in.
struct Installation
{
    explicit Installation(int DBType) : Engine(DBType)
    {
        static QTemporaryDir dir;
        static QCoreApplication *app = StartBenchApp(dir.path());
        (void)app;
        RDBConfig c;
        c.DBType = DBType;
        c.AccessFile = QStringLiteral("Bench%1.mdb").arg(counter);
        if (DBType == 1) {
            Server = QStringLiteral("vmbench_%1_%2").arg(getpid()).arg(counter);
            serverAdmin(QStringLiteral("drop database if exists %1").arg(Server));
            if (!serverAdmin(QStringLiteral("create database %1").arg(Server)))
                qFatal("cannot create the benchmark database");
            c.SQLServerName = env("VELMORA_TEST_PGHOST") + u',' + env("VELMORA_TEST_PGPORT");
            c.SQLDataBase = Server;
            c.SQLUserCode = env("VELMORA_TEST_PGUSER");
            c.SQLindentify = true;
        }
        ++counter;
        TDBLink(dir.path()).SaveConfig(c);
        FreeDBLink();
        if (!GetDataSystem()->Connect())
            qFatal("no database");
        Hardware = std::make_unique<TMDHardware>(nullptr, GetDataSystem());
        Card = std::make_unique<TMDCard>(nullptr, GetDataSystem());
        RControl ctl;
        ctl.ControlName = QStringLiteral("C1");
        ctl.SerialNo = QStringLiteral("S1");
        Hardware->AddControl(ctl);
        ControlID = ctl.ControlID;
        RDoor door;
        door.ControlID = ControlID;
        door.DoorName = QStringLiteral("D1");
        Hardware->AddDoor(door);
        DoorID = door.DoorID;
        for (int i = 1; i <= kEmployees; ++i) {
            REmployee e;
            e.EmployeeCode = QStringLiteral("E%1").arg(i);
            e.EmployeeName = e.EmployeeCode;
            Card->AddEmployee(e);
            Card->SetEmployeeCard(e.EmployeeID, QString::number(1000 + i), QString(), 0, 0);
        }
        SetCurUser(new TUser(RUser{0, 1, QStringLiteral("admin"), QStringLiteral("admin"), {}, {}}));
        Lookup = std::make_unique<TDevLookupRows>(GetDataSystem());
        Writer = GetDBLink()->AddDatabase(GetDBLink()->DBConif(), QStringLiteral("writer"), 10);
        if (!Writer.open())
            qFatal("no writer connection");
    }
    ~Installation()
    {
        Lookup.reset();
        Card.reset();
        Hardware.reset();
        Writer.close();
        Writer = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        SetCurUser(nullptr);
        delete GetDataSystem();
        FreeDBLink();
        if (!Server.isEmpty())
            serverAdmin(QStringLiteral("drop database if exists %1 with (force)").arg(Server));
    }
    // Writes one card event as the server program does; answers its EventID.
    qint32 insert(int i)
    {
        return InsertCardEvent(Writer, DoorID, ControlID, QString::number(1000 + 1 + i % kEmployees),
                               DateTimeValue::Now(), 11, QString());
    }
    void burst(int rows)
    {
        Writer.transaction();
        for (int i = 0; i < rows; ++i)
            insert(i);
        Writer.commit();
    }

    static inline int counter = 0;
    int Engine;
    QString Server;
    std::unique_ptr<TMDHardware> Hardware;
    std::unique_ptr<TMDCard> Card;
    std::unique_ptr<TDevLookupRows> Lookup;
    QSqlDatabase Writer;
    qint32 ControlID = 0, DoorID = 0;
};

// The reference: read the new rows and call the handler directly.
struct RawPoll
{
    qint32 Last = 0;
    std::function<void(qint32)> Handler;
    int pass(const QSqlDatabase &db)
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("select * from VEvent where EventID > :EventID order by EventID"));
        q.bindValue(QStringLiteral(":EventID"), Last);
        if (!q.exec())
            qFatal("raw poll failed");
        const QSqlRecord r = q.record();
        const int id = r.indexOf(QStringLiteral("EventID")), emp = r.indexOf(QStringLiteral("EmployeeID")),
                  time = r.indexOf(QStringLiteral("EventTime")), card = r.indexOf(QStringLiteral("CardNo")),
                  type = r.indexOf(QStringLiteral("EventType")), ctl = r.indexOf(QStringLiteral("ControlID")),
                  door = r.indexOf(QStringLiteral("DoorID"));
        int rows = 0;
        while (q.next()) {
            REventDsp e;
            e.EventID = q.value(id).toInt();
            e.Emp.EmployeeID = q.value(emp).toInt();
            e.Event.EventTime = TDataOp::TimeOf(q.value(time));
            e.Event.Card = q.value(card).toString();
            e.Event.EventType = quint8(q.value(type).toInt());
            e.Control.ControlID = q.value(ctl).toInt();
            e.Door.DoorID = q.value(door).toInt();
            Last = e.EventID;
            if (Handler)
                Handler(e.EventID);
            ++rows;
        }
        return rows;
    }
};

// Mean time of one dispatcher pass's two 1 ms sleeps at idle priority, measured now.
double measuredPassMs()
{
    double result = 0;
    std::thread([&] {
        SetCurrentThreadIdle();
        const auto t0 = Clock::now();
        constexpr int passes = 300;
        for (int i = 0; i < passes; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        result = ms(Clock::now() - t0) / passes;
    }).join();
    return result;
}

void runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    QTimer tick;
    tick.start(5);
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void BM_PollRows(benchmark::State &state)
{
    Installation inst(int(state.range(0)));
    TEventLiveGet poller(REventDsp(), nullptr, inst.Card.get(), inst.Hardware.get(), inst.Lookup.get(), 3600000);
    int dispatched = 0;
    poller.OnAdd = [&](const REventDsp &) { ++dispatched; };
    poller.PollCardEvents(); // the starting point
    RawPoll raw;
    raw.Last = poller.LastEvent().EventID;
    int handled = 0;
    raw.Handler = [&](qint32) { ++handled; };
    constexpr int rows = 1000;
    std::vector<double> product, reference;
    for (auto _ : state) {
        state.PauseTiming();
        inst.burst(rows);
        state.ResumeTiming();
        auto t0 = Clock::now();
        poller.PollCardEvents();
        product.push_back(ms(Clock::now() - t0));
        state.PauseTiming();
        t0 = Clock::now();
        raw.pass(GetDataSystem()->ADOConnection());
        reference.push_back(ms(Clock::now() - t0));
        state.ResumeTiming();
    }
    if (dispatched != handled)
        state.SkipWithError("the two reads saw different rows");
    state.counters["poll_us_per_row"] = median(product) * 1000 / rows;
    state.counters["raw_us_per_row"] = median(reference) * 1000 / rows;
    state.counters["ratio"] = median(product) / median(reference);
}

void BM_InsertToHandler(benchmark::State &state)
{
    Installation inst(int(state.range(0)));
    TEventDsp dsp(nullptr, inst.Card.get(), inst.Lookup.get());
    TEventLiveGet poller(REventDsp(), nullptr, inst.Card.get(), inst.Hardware.get(), inst.Lookup.get());
    poller.OnAdd = [&](const REventDsp &r) { dsp.Add(r); };
    poller.PollTimer();
    RawPoll raw;
    raw.Last = poller.LastEvent().EventID;
    // The raw read runs on the poller's own ticks, right after it: both see the same rows at
    // the same moments, so the difference is the road's own work and handover.
    QObject::connect(poller.Timer(), &QTimer::timeout, [&] { raw.pass(GetDataSystem()->ADOConnection()); });

    std::mutex lock;
    std::map<qint32, Clock::time_point> written;
    std::map<qint32, Clock::time_point> viaRoad, viaRaw;
    dsp.OnEventMap = [&](const REventDsp &r) { viaRoad.emplace(r.EventID, Clock::now()); };
    raw.Handler = [&](qint32 id) { viaRaw.emplace(id, Clock::now()); };

    const int spaced = int(state.range(1)), burst = int(state.range(2));
    std::vector<double> roadLatency, rawLatency;
    double roadRate = 0, rawRate = 0;
    for (auto _ : state) {
        // Rows one by one at random spacing (mean 75 ms), each committed on its own.
        std::thread writer([&] {
            std::mt19937 rng(7);
            std::uniform_int_distribution<int> gap(0, 150);
            for (int i = 0; i < spaced; ++i) {
                const qint32 id = inst.insert(i);
                const auto t = Clock::now();
                {
                    std::lock_guard<std::mutex> g(lock);
                    written.emplace(id, t);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(gap(rng)));
            }
        });
        runUntil([&] { return int(viaRoad.size()) >= spaced && int(viaRaw.size()) >= spaced; }, 60000);
        writer.join();
        for (const auto &[id, t] : written) {
            if (viaRoad.count(id))
                roadLatency.push_back(ms(viaRoad[id] - t));
            if (viaRaw.count(id))
                rawLatency.push_back(ms(viaRaw[id] - t));
        }
        // A burst, committed at once: how fast the road delivers a backlog.
        viaRoad.clear();
        viaRaw.clear();
        inst.burst(burst);
        runUntil([&] { return int(viaRoad.size()) >= burst && int(viaRaw.size()) >= burst; }, 60000);
        const auto span = [](const std::map<qint32, Clock::time_point> &m) {
            Clock::time_point lo = Clock::time_point::max(), hi = Clock::time_point::min();
            for (const auto &[id, t] : m) {
                lo = std::min(lo, t);
                hi = std::max(hi, t);
            }
            return m.size() > 1 ? ms(hi - lo) / 1000.0 : 0.0;
        };
        roadRate = span(viaRoad) > 0 ? (viaRoad.size() - 1) / span(viaRoad) : 0;
        rawRate = span(viaRaw) > 0 ? (viaRaw.size() - 1) / span(viaRaw) : 0;
    }
    const double passMs = measuredPassMs();
    const double pacing = 1000.0 / passMs;
    state.counters["road_median_ms"] = median(roadLatency);
    state.counters["raw_median_ms"] = median(rawLatency);
    state.counters["median_diff_ms"] = median(roadLatency) - median(rawLatency);
    state.counters["road_rows_per_s"] = roadRate;
    state.counters["raw_rows_per_s"] = rawRate;
    state.counters["pacing_rows_per_s"] = pacing;
    state.counters["road_vs_pacing"] = roadRate / pacing;
    state.counters["rows_seen"] = double(roadLatency.size());
    if (int(roadLatency.size()) < spaced || int(rawLatency.size()) < spaced)
        state.SkipWithError("rows were lost");
}

void engines(benchmark::internal::Benchmark *b, std::vector<int64_t> extra)
{
    std::vector<int64_t> args{0};
    args.insert(args.end(), extra.begin(), extra.end());
    b->Args(args);
    if (haveServer()) {
        args[0] = 1;
        b->Args(args);
    }
}

BENCHMARK(BM_PollRows)->Apply([](auto *b) { engines(b, {}); })->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertToHandler)
    ->Apply([](auto *b) { engines(b, {240, 1500}); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
