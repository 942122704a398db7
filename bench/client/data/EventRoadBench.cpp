// The event road from the database to a handler, against a raw 250 ms poll of the same table
// that calls the handler directly, in the same run on the same rows:
//   - per-row poll work: one poll pass over new rows (read and fill) vs the raw read of them;
//   - insert-to-handler latency: rows written one by one by a second connection, both roads
//     running at once, medians compared;
//   - throughput: a burst of rows through poller and dispatcher, against the pacing of the
//     dispatcher's hand-overs (at most MaxHandOver records per hand-over, a hand-over every
//     HandOverMs or every pass of two 1 ms sleeps at idle priority, measured in this run, if
//     that is longer).
// Each on two roads: employees from the table rows (no statement per row), and the program's
// own road, the employee cache with photos in the database: each shown employee's photo and row
// reloaded, and a row whose card the cache does not know reloaded by card (every fourth row).
// The timer's passes read those rows ahead on the poller's reader thread (once per employee and
// card in a pass) and the fill takes them; BM_PollRows's one-pass call reloads them on the
// caller's connection, as the poller did on the user-interface thread before.
// Goal: at least 400 rows/s through poller and dispatcher on PostgreSQL with that road on
// (road_rows_per_s of BM_InsertToHandler/1/1/...; goal_met 1).
//   - after an outage (BM_AfterOutage, PostgreSQL with scripts/testenv's VELMORA_TEST_PGCLUSTER):
//     a private server stopped for 20 s under 10 rows/s written one by one (held back and written
//     as soon as the server is back, as the server program does), on the employee cache road.
//     recovered_after_ms: from how long after the server's return on every row reached the
//     handler within 1 s of when it was due. Goal: under 10 s (goal_met 1).
//   - drawn (BM_DrawnRoad): the road as the operator sees it, into a shown map window (offscreen
//     unless QT_QPA_PLATFORM says otherwise) with the live event list, the door and the
//     controller object, under a steady feed of FeedRate rows/s committed 10 at a time for
//     FeedSeconds, then a burst of BurstRows committed at once; beside it, in the same run, a bare
//     read of the same rows every 250 ms on a connection and thread of its own. A row is shown
//     at the first paint of the list after the map's handler had it; lag is from its commit.
//     Goal: at least 1,000 rows/s shown with every row of the steady feed within 1 s of its
//     commit, each row handed to the map once and in order (goal_met 1). lookup_*_per_row: the
//     reader thread's reads ahead of the fill, statements and time per card event read.
//   - with cameras (BM_CameraRoad/<engine>/<cameras>): 0, 4 and 16 live Oskel cameras through
//     the real libMorvane.so on tools/devsim (720p), 200 rows/s for 30 s, every row a picture of
//     every camera: rows shown per second, lag, the event loop's longest gap and the captures
//     (needs QT_QPA_PLATFORM=xcb on a display). Goal: at least 195 rows/s, p99 lag at most 1 s,
//     no gap over 200 ms, every capture done within 60 s of the feed's end.
// SQLite always; PostgreSQL when VELMORA_TEST_PGHOST, _PGPORT, _PGDATABASE and _PGUSER are set.
//   build/bench/bench_EventRoadBench
//   build/bench/bench_EventRoadBench --benchmark_filter=Drawn --benchmark_out=x.csv --benchmark_out_format=csv
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <unistd.h>

#include "BenchApp.h"
#include "access/TAllEmployee.h"
#include "access/TDevLookupEmployees.h"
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
#include "maps/TAllMapObject.h"
#include "maps/TMapBEventLive.h"
#include "maps/TMapBObject.h"
#include "mapui/TFrmMapItem.h"
#include "maps/TXMitemObject.h"
#include "platform/IdlePriority.h"
#include "platform/ProgramPath.h"
#include "video/TAllVideoDev.h"
#include "video/TDeviceWorker.h"
#include "video/TEventCaptures.h"
#include "video/TMapBVideo.h"
#include "video/TVOskel.h"
#include "video/TVideoFrame.h"
#include "video/TVideoOskel.h"
#include "video/VideoSteps.h"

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

// Controllers and doors from the rows; employees from the employee cache (AllEmployee), as the
// program's managers answer.
class TCacheLookup : public TDevLookupRows
{
public:
    using TDevLookupRows::TDevLookupRows;
    const REmployee *GetEmployeeByIndex(qint32 ID) const override
    {
        return FEmployees.GetEmployeeByIndex(ID);
    }
    const REmployee *GetEmployeeByCard(const QString &Card) const override
    {
        return FEmployees.GetEmployeeByCard(Card);
    }
    const REmployee *RefreshEmpFrmDBbyCard(const QString &CardNo) override
    {
        return FEmployees.RefreshEmpFrmDBbyCard(CardNo);
    }
    void RefreshPhoto(qint32 EmployeeID) override { FEmployees.RefreshPhoto(EmployeeID); }
    REmpRows::RNeeds EmpRowsNeeded() const override { return FEmployees.EmpRowsNeeded(); }
    const REmployee *RefreshEmpFrmRowsbyCard(const QString &CardNo, const REmpRows &Rows) override
    {
        return FEmployees.RefreshEmpFrmRowsbyCard(CardNo, Rows);
    }
    void RefreshPhotoFrom(qint32 EmployeeID, const REmpRows &Rows) override
    {
        FEmployees.RefreshPhotoFrom(EmployeeID, Rows);
    }
    void FreePhoto(qint32 EmployeeID) override { FEmployees.FreePhoto(EmployeeID); }

private:
    TDevLookupEmployees FEmployees;
};

QByteArray benchPhoto()
{
    QImage img(120, 160, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPEG");
    return bytes;
}

// A fresh installation on one engine: one controller with a door, employees with cards, the
// administrator logged in; with Road, every employee has a photo in the database and the
// employee cache answers the look-up.
struct Installation
{
    explicit Installation(int DBType, bool Road = false) : Engine(DBType), CacheRoad(Road)
    {
        static QTemporaryDir dir;
        // Widgets: the drawn road shows a map window.
        static QCoreApplication *app = [] {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            auto *a = new QApplication(BenchArgc(), BenchArgv());
            SetUpBenchApp(dir.path());
            return a;
        }();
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
        if (CacheRoad) {
            const QByteArray photo = benchPhoto();
            for (int i = 1; i <= kEmployees; ++i)
                Card->EditEmployeePhoto(i, photo);
            RRunConfig run = GetConfig()->RunConfig();
            run.ShowEmpPhoto = true;
            GetConfig()->SetRunConfig(run);
            AllEmployee = TAllEmployee::Create(Card.get());
            Lookup = std::make_unique<TCacheLookup>(GetDataSystem());
        } else {
            Lookup = std::make_unique<TDevLookupRows>(GetDataSystem());
        }
        Writer = GetDBLink()->AddDatabase(GetDBLink()->DBConif(), QStringLiteral("writer"), 10);
        if (!Writer.open())
            qFatal("no writer connection");
    }
    ~Installation()
    {
        Lookup.reset();
        delete std::exchange(AllEmployee, nullptr);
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
        // On the cache road every fourth card is held by nobody: the road reloads it by card.
        const QString card = CacheRoad && i % 4 == 3 ? QString::number(9000 + i % kEmployees)
                                                     : QString::number(1000 + 1 + i % kEmployees);
        return InsertCardEvent(Writer, DoorID, ControlID, card, DateTimeValue::Now(), 11, QString());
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
    bool CacheRoad;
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
    Installation inst(int(state.range(0)), state.range(1) != 0);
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
    Installation inst(int(state.range(0)), state.range(1) != 0);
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

    const int spaced = int(state.range(2)), burst = int(state.range(3));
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
    const double passMs = std::max(measuredPassMs(), double(TEventDsp::HandOverMs));
    const double pacing = TEventDsp::MaxHandOver * 1000.0 / passMs;
    state.counters["road_median_ms"] = median(roadLatency);
    state.counters["raw_median_ms"] = median(rawLatency);
    state.counters["median_diff_ms"] = median(roadLatency) - median(rawLatency);
    state.counters["road_rows_per_s"] = roadRate;
    state.counters["raw_rows_per_s"] = rawRate;
    state.counters["pacing_rows_per_s"] = pacing;
    state.counters["road_vs_pacing"] = roadRate / pacing;
    state.counters["rows_seen"] = double(roadLatency.size());
    state.counters["goal_met"] = roadRate >= 400 ? 1 : 0;
    if (int(roadLatency.size()) < spaced || int(rawLatency.size()) < spaced)
        state.SkipWithError("rows were lost");
}

// Arguments: engine (0 SQLite, 1 PostgreSQL), road (0 rows, 1 employee cache), then extra.
void engines(benchmark::internal::Benchmark *b, std::vector<int64_t> extra)
{
    for (int64_t engine : {0, 1}) {
        if (engine == 1 && !haveServer())
            continue;
        for (int64_t road : {0, 1}) {
            std::vector<int64_t> args{engine, road};
            args.insert(args.end(), extra.begin(), extra.end());
            b->Args(args);
        }
    }
}

BENCHMARK(BM_PollRows)->Apply([](auto *b) { engines(b, {}); })->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertToHandler)
    ->Apply([](auto *b) { engines(b, {240, 1500}); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// What was seen of each row: when it was committed, read by the bare read, handed to the map,
// and shown (the first paint of the list after the map had it).
struct RRowTimes
{
    Clock::time_point Committed, Read, Handed, Shown;
};

// Percentile p (0..1) of the values; 0 when none.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

// Counts the paints of a widget and stamps the rows the map had before each paint.
class TPaintWatch : public QObject
{
public:
    std::function<void()> OnPaint;
    int Paints = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++Paints;
            if (OnPaint)
                OnPaint();
        }
        return QObject::eventFilter(o, e);
    }
};

// A map window that times its repaints (every paint of a window runs inside its update
// request).
class TTimedMapItem : public TFrmMapItem
{
public:
    using TFrmMapItem::TFrmMapItem;
    double PaintMs = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::UpdateRequest)
            return TFrmMapItem::event(e);
        const auto t0 = Clock::now();
        const bool done = TFrmMapItem::event(e);
        PaintMs += ms(Clock::now() - t0);
        return done;
    }
};

// What the drawn roads keep of their rows past the map: each row's stamps, the rows in the
// order the map had them (and how many came twice or out of order), the user-interface
// thread's time in the map objects, and the writer of timed commits.
struct RRoadRows
{
    explicit RRoadRows(Installation &inst) : Inst(inst) {}

    // Writes n rows in commits of perCommit, the k-th commit due at t0 + k * every; the time
    // from t0 to the last commit.
    Clock::duration write(int n, int perCommit, Clock::duration every, std::vector<qint32> &ids)
    {
        const auto t0 = Clock::now();
        for (int k = 0; k * perCommit < n; ++k) {
            std::this_thread::sleep_until(t0 + k * every);
            std::vector<qint32> batch;
            Inst.Writer.transaction();
            for (int i = k * perCommit; i < std::min(n, (k + 1) * perCommit); ++i)
                batch.push_back(Inst.insert(i));
            Inst.Writer.commit();
            const auto t = Clock::now();
            std::lock_guard<std::mutex> g(Lock);
            for (qint32 id : batch)
                Rows[id].Committed = t;
            ids.insert(ids.end(), batch.begin(), batch.end());
        }
        return Clock::now() - t0;
    }
    // Every row written handed to the map, once and in order.
    bool onceInOrder() const { return int(Handed.size()) == int(Rows.size()) && Twice == 0 && OutOfOrder == 0; }
    // The counters both roads give of it.
    void count(benchmark::State &state, bool complete) const
    {
        const int written = int(Rows.size());
        state.counters["rows_written"] = written;
        state.counters["rows_handed_once_in_order"] = complete ? double(Handed.size()) : 0;
        // The user-interface thread's share of the drawing: the map objects' work per row (the
        // list's row made, the door's and controller's state).
        state.counters["map_us_per_row"] = written ? MapMs * 1000 / written : 0;
    }

    Installation &Inst;
    std::map<qint32, RRowTimes> Rows;
    std::mutex Lock; // the writer and the bare read stamp from their threads
    QList<qint32> Handed;
    int Twice = 0, OutOfOrder = 0;
    double MapMs = 0;
};

// The shown map window of the drawn roads: the live event list beside the door and its
// controller, as a first start places them (a case's own objects after them), the list's paints
// stamping the rows the map had, and the poller and the dispatcher that hand the rows to it.
struct RRoadMap
{
    // The map objects' numbers of this installation start after Base().
    static int Base() { return 1000 * (1 + Installation::counter); }
    static QList<RMapItemData> Items(const Installation &inst)
    {
        const int base = Base();
        return {
            {base + 1, 0, mdEventLive, 1, 0, QStringLiteral("实时事件")},
            {base + 2, 0, mdControl, 1, inst.ControlID, QString()},
            {base + 3, 0, mdDoor, 1, inst.DoorID, QString()},
        };
    }
    static RMapData Map()
    {
        RMapData map;
        map.MapID = 1;
        map.MapName = QStringLiteral("地图1");
        map.Color = 0x00FFFFFF;
        return map;
    }

    RRoadMap(RRoadRows &rows, const QList<RMapItemData> &items) : Rows(rows), Objects(items), Page(Map())
    {
        TMapBObject::CanMoveRule() = [] { return true; };
        const auto place = [&](int index, int left, int top) {
            Objects.Objects()[index]->MoveMapObject(QPoint(left, top));
        };
        place(0, 430, 10);
        place(1, 10, 10);
        place(2, 10, 120);
    }
    // Shows the window at the size the case gave it and watches the list's paints.
    void show()
    {
        Page.ShowObjects(&Objects);
        Page.show();
        Live = static_cast<TMapBEventLive *>(Objects.Objects()[0]);
        Live->List()->viewport()->installEventFilter(&ListWatch);
        ListWatch.OnPaint = [this] {
            const auto now = Clock::now();
            std::lock_guard<std::mutex> g(Rows.Lock);
            for (qint32 id : AwaitingPaint)
                Rows.Rows[id].Shown = now;
            ShownRows += int(AwaitingPaint.size());
            AwaitingPaint.clear();
        };
    }
    // The poller and the dispatcher into the map, from the starting point on.
    void feed()
    {
        Installation &inst = Rows.Inst;
        Dsp = std::make_unique<TEventDsp>(nullptr, inst.Card.get(), inst.Lookup.get());
        Poller = std::make_unique<TEventLiveGet>(REventDsp(), nullptr, inst.Card.get(), inst.Hardware.get(),
                                                 inst.Lookup.get());
        Poller->OnAdd = [this](const REventDsp &r) { Dsp->Add(r); };
        Dsp->OnEventMap = [this](const REventDsp &r) {
            QList<qint32> &handed = Rows.Handed;
            if (!handed.isEmpty() && r.EventID <= handed.last())
                (std::find(handed.begin(), handed.end(), r.EventID) != handed.end() ? Rows.Twice : Rows.OutOfOrder)++;
            handed << r.EventID;
            const auto t0 = Clock::now();
            Objects.EventDsp(r);
            Rows.MapMs += ms(Clock::now() - t0);
            std::lock_guard<std::mutex> g(Rows.Lock);
            Rows.Rows[r.EventID].Handed = Clock::now();
            AwaitingPaint.push_back(r.EventID);
        };
        runUntil([] { return false; }, 2 * TEventLiveGet::Interval); // the starting point
    }

    RRoadRows &Rows;
    TAllMapObject Objects;
    TTimedMapItem Page;
    TMapBEventLive *Live = nullptr;
    TPaintWatch ListWatch;
    std::vector<qint32> AwaitingPaint;
    int ShownRows = 0;
    std::unique_ptr<TEventDsp> Dsp;
    std::unique_ptr<TEventLiveGet> Poller;
};

void BM_DrawnRoad(benchmark::State &state)
{
    constexpr int FeedRate = 1250, FeedSeconds = 8, PerCommit = 10, BurstRows = 5000;
    Installation inst(int(state.range(0)), state.range(1) != 0);
    SetDevLookup(inst.Lookup.get());
    RRoadRows seen(inst);
    std::map<qint32, RRowTimes> &rows = seen.Rows;
    double steadyRate = 0, burstRate = 0, rawSteadyRate = 0, rawBurstRate = 0;
    std::vector<double> lag, rawLag, burstLag;
    int listPaints = 0, doorPaints = 0, shownRows = 0, listTopID = 0;
    double paintMs = 0, runMs = 0;
    TEventLiveGet::RLookupCost lookups;
    bool listInOrder = true;
    {
        // The map in a map window of a maximised 1366x768 main window's size.
        RRoadMap road(seen, RRoadMap::Items(inst));
        road.Page.resize(1350, 640);
        road.show();
        TPaintWatch doorWatch;
        road.Objects.Objects()[2]->Panel()->installEventFilter(&doorWatch);
        road.feed();
        const qint32 start = road.Poller->LastEvent().EventID;

        // The bare read: the same rows every 250 ms on its own connection and thread.
        QSqlDatabase rawDb = GetDBLink()->AddDatabase(GetDBLink()->DBConif(), QStringLiteral("rawread"), 10);
        if (!rawDb.open())
            qFatal("no connection for the bare read");
        std::atomic<bool> stopRaw{false};
        RawPoll raw;
        raw.Last = start;
        raw.Handler = [&](qint32 id) {
            std::lock_guard<std::mutex> g(seen.Lock);
            rows[id].Read = Clock::now();
        };
        std::thread rawThread([&] {
            while (!stopRaw) {
                raw.pass(rawDb);
                std::this_thread::sleep_for(std::chrono::milliseconds(TEventLiveGet::Interval));
            }
        });

        std::vector<qint32> steadyIDs, burstIDs;
        const auto allShown = [&](const std::vector<qint32> &ids, size_t n) {
            if (ids.size() < n)
                return false;
            std::lock_guard<std::mutex> g(seen.Lock);
            for (qint32 id : ids)
                if (rows[id].Shown == Clock::time_point{} || rows[id].Read == Clock::time_point{})
                    return false;
            return true;
        };
        // The rate of a phase: its rows over the time from its first commit to its last stamp.
        const auto rate = [&](const std::vector<qint32> &ids, Clock::time_point RRowTimes::*at) {
            Clock::time_point first = Clock::time_point::max(), last = Clock::time_point::min();
            for (qint32 id : ids) {
                first = std::min(first, rows[id].Committed);
                last = std::max(last, rows[id].*at);
            }
            return ids.empty() || last <= first ? 0.0 : double(ids.size()) / (ms(last - first) / 1000.0);
        };
        const auto runStart = Clock::now();
        for (auto _ : state) {
            const int steady = FeedRate * FeedSeconds;
            std::thread feed([&] {
                seen.write(steady, PerCommit, std::chrono::microseconds(1000000 * PerCommit / FeedRate), steadyIDs);
            });
            runUntil([&] { return allShown(steadyIDs, size_t(steady)); }, 60000 + FeedSeconds * 1000);
            feed.join();
            runUntil([&] { return allShown(steadyIDs, size_t(steady)); }, 30000);
            std::thread burst([&] { seen.write(BurstRows, BurstRows, Clock::duration(0), burstIDs); });
            burst.join();
            runUntil([&] { return allShown(burstIDs, size_t(BurstRows)); }, 60000);
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents();
        }
        runMs = ms(Clock::now() - runStart);
        paintMs = road.Page.PaintMs;
        lookups = road.Poller->LookupCost();
        stopRaw = true;
        rawThread.join();
        rawDb.close();
        rawDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("rawread"));

        for (qint32 id : steadyIDs) {
            const RRowTimes &t = rows[id];
            if (t.Shown != Clock::time_point{})
                lag.push_back(ms(t.Shown - t.Committed));
            if (t.Read != Clock::time_point{})
                rawLag.push_back(ms(t.Read - t.Committed));
        }
        for (qint32 id : burstIDs)
            if (rows[id].Shown != Clock::time_point{})
                burstLag.push_back(ms(rows[id].Shown - rows[id].Committed));
        steadyRate = rate(steadyIDs, &RRowTimes::Shown);
        rawSteadyRate = rate(steadyIDs, &RRowTimes::Read);
        burstRate = rate(burstIDs, &RRowTimes::Shown);
        rawBurstRate = rate(burstIDs, &RRowTimes::Read);
        listPaints = road.ListWatch.Paints;
        doorPaints = doorWatch.Paints;
        shownRows = road.ShownRows;
        // The list holds the newest rows, newest first, one after another.
        QTreeWidget *list = road.Live->List();
        listTopID = list->topLevelItemCount() ? list->topLevelItem(0)->data(0, Qt::UserRole).toInt() : 0;
        for (int r = 1; r < list->topLevelItemCount(); ++r)
            listInOrder = listInOrder && list->topLevelItem(r)->data(0, Qt::UserRole).toInt() ==
                                             list->topLevelItem(r - 1)->data(0, Qt::UserRole).toInt() - 1;
        listInOrder = listInOrder && !burstIDs.empty() && listTopID == burstIDs.back();
    }
    SetDevLookup(nullptr);
    const bool complete = seen.onceInOrder() && listInOrder;
    seen.count(state, complete);
    state.counters["steady_shown_rows_per_s"] = steadyRate;
    state.counters["steady_raw_rows_per_s"] = rawSteadyRate;
    state.counters["steady_lag_median_ms"] = median(lag);
    state.counters["steady_lag_p99_ms"] = percentile(lag, 0.99);
    state.counters["steady_lag_max_ms"] = percentile(lag, 1.0);
    state.counters["steady_raw_lag_median_ms"] = median(rawLag);
    state.counters["steady_raw_lag_max_ms"] = percentile(rawLag, 1.0);
    state.counters["burst_shown_rows_per_s"] = burstRate;
    state.counters["burst_raw_rows_per_s"] = rawBurstRate;
    state.counters["burst_lag_max_ms"] = percentile(burstLag, 1.0);
    state.counters["list_paints"] = listPaints;
    state.counters["rows_per_list_paint"] = listPaints ? double(shownRows) / listPaints : 0;
    state.counters["door_paints"] = doorPaints;
    // The repaints' share of the user-interface thread.
    state.counters["paint_ms_per_paint"] = listPaints ? paintMs / listPaints : 0;
    state.counters["paint_share"] = runMs > 0 ? paintMs / runMs : 0;
    // The reader thread's look-ups ahead of the fill (the employee cache road): statements and
    // time per card event read.
    state.counters["lookup_statements_per_row"] = lookups.Rows ? double(lookups.Statements) / lookups.Rows : 0;
    state.counters["lookup_us_per_row"] = lookups.Rows ? double(lookups.Micros) / lookups.Rows : 0;
    state.counters["goal_met"] =
        complete && steadyRate >= 1000 && !lag.empty() && percentile(lag, 1.0) <= 1000 ? 1 : 0;
    if (!complete)
        state.SkipWithError("rows were lost, shown twice or out of order");
}

BENCHMARK(BM_DrawnRoad)->Apply([](auto *b) { engines(b, {}); })->Iterations(1)->Unit(benchmark::kMillisecond);

// The source tree (VM_SOURCE_DIR, else three folders above build/bench/bench_X).
QString sourceDir()
{
    if (!env("VM_SOURCE_DIR").isEmpty())
        return env("VM_SOURCE_DIR");
    QDir d(QCoreApplication::applicationDirPath());
    d.cdUp();
    d.cdUp();
    return d.path();
}

// One device simulator streaming a clip (its own process); the port from its ready line.
struct RSim
{
    std::unique_ptr<QProcess> Process;
    int Port = 0;
};
RSim startSim(const QString &clip, const QString &size)
{
    RSim sim;
    sim.Process = std::make_unique<QProcess>();
    sim.Process->setProcessChannelMode(QProcess::SeparateChannels);
    sim.Process->setStandardErrorFile(QProcess::nullDevice());
    sim.Process->start(QStringLiteral("python3"),
                       {sourceDir() + QStringLiteral("/tools/devsim/devsim.py"), QStringLiteral("--port"),
                        QStringLiteral("0"), QStringLiteral("--media"), clip, QStringLiteral("--size"), size,
                        QStringLiteral("--fps"), QStringLiteral("25")});
    if (!sim.Process->waitForStarted(10000) || !sim.Process->waitForReadyRead(30000))
        qFatal("devsim did not start");
    const QByteArray line = sim.Process->readLine();
    const int at = line.indexOf("\"port\"");
    if (at < 0)
        qFatal("devsim: %s", line.constData());
    sim.Port = line.mid(line.indexOf(':', at) + 1).trimmed().split(',').first().split('}').first().trimmed().toInt();
    return sim;
}

// The road with live cameras on the map (BM_CameraRoad/<engine>/<cameras>/<rows per s>): the
// live event list, the door and its controller and N Oskel cameras through the real
// libMorvane.so, each streaming a 720p H.264 clip at 25 fps from tools/devsim (one simulator per
// 4 cameras), in a shown map window on X (QT_QPA_PLATFORM=xcb on scripts/testenv's Xvfb); 200
// (or 20) rows a second in commits of 5 for 30 s, every one taken by every camera (a picture per
// event and camera).
// Rows shown per second, lag from commit to the list's paint (median, p99, max), the longest
// gap between two ticks of a 10 ms timer on the user-interface thread during the feed, and the
// captures: written, skipped past the bound or given up as late, failed, how long after being
// handed over a picture was written (mean, longest), and how long after the feed's end the last
// one was done, and per camera the pictures written a second and those not written (fewest and
// most over the cameras: an even spread keeps them close). N = 0 is the same run without
// cameras.
// Goal: at least 97.5 % of the rows a second shown, p99 lag at most 1 s, no gap over 200 ms,
// every capture done (written, or skipped and counted) within 60 s of the feed's end; while the
// pictures asked stay within 320 a second, every one written within 2 s.
void BM_CameraRoad(benchmark::State &state)
{
    constexpr int FeedSeconds = 30, PerCommit = 5;
    const int cameras = int(state.range(1));
    const int FeedRate = int(state.range(2));
    Installation inst(int(state.range(0)), false);
    if (cameras > 0 && QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("cameras need QT_QPA_PLATFORM=xcb and DISPLAY (scripts/testenv's Xvfb)");
        return;
    }
    SetDevLookup(inst.Lookup.get());
    // The library below the program folder, as the program finds it.
    const QString folder = ProgramPath::Folder();
    const QString lib = folder + u'/' + QString::fromLatin1(TVOskel::LibraryPath);
    QDir().mkpath(QFileInfo(lib).path());
    if (!QFile::exists(lib)) {
        const QString built = env("VM_MORVANE_LIB").isEmpty()
                                  ? QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/VideoDll/Oskel/libMorvane.so")
                                  : env("VM_MORVANE_LIB");
        if (!QFile::link(QFileInfo(built).canonicalFilePath(), lib))
            qFatal("no libMorvane.so at %s", qPrintable(built));
    }
    RegisterVideoKinds();
    if (!AllVideoDev)
        AllVideoDev = new TAllVideoDev;
    RRunConfig run = GetConfig()->RunConfig();
    run.PhotoFileDir = folder + QStringLiteral("/photos%1").arg(Installation::counter);
    GetConfig()->SetRunConfig(run);

    static QTemporaryDir clipDir;
    const QString clip = clipDir.path() + QStringLiteral("/clip720.h264");
    if (cameras > 0 && !QFile::exists(clip) &&
        QProcess::execute(QStringLiteral("python3"),
                          {sourceDir() + QStringLiteral("/tools/devsim/makemedia.py"), QStringLiteral("--codec"),
                           QStringLiteral("h264"), QStringLiteral("--seconds"), QStringLiteral("4"),
                           QStringLiteral("--fps"), QStringLiteral("25"), QStringLiteral("--size"),
                           QStringLiteral("1280x720"), QStringLiteral("--pattern"), QStringLiteral("testsrc"), clip}) != 0)
        qFatal("makemedia.py failed");
    std::vector<RSim> sims;
    for (int i = 0; i < (cameras + 3) / 4; ++i)
        sims.push_back(startSim(clip, QStringLiteral("1280x720")));

    RRoadRows seen(inst);
    std::map<qint32, RRowTimes> &rows = seen.Rows;
    std::vector<double> lag;
    double shownRate = 0, drainedAfterMs = 0, fedRate = 0;
    qint64 longestGap = 0;
    int connected = 0;
    TEventCaptures::RCounts before, after;
    {
        const int base = RRoadMap::Base();
        QList<RMapItemData> items = RRoadMap::Items(inst);
        for (int i = 0; i < cameras; ++i) {
            const qint32 videoID = base + 100 + i;
            RCameraInfo cam;
            cam.VideoID = videoID;
            cam.VideoType = Oskel;
            cam.IP = QStringLiteral("127.0.0.1");
            cam.Port = sims[size_t(i / 4)].Port;
            cam.UserName = QStringLiteral("admin");
            cam.PassWord = QStringLiteral("admin");
            cam.VideoName = QStringLiteral("Cam %1").arg(i + 1);
            cam.Enable = true;
            AllVideoDev->List().append(new TVideoDev(cam));
            const RMapItemData item{base + 10 + i, 0, mdVideo, 1, videoID, QString()};
            TXMitemObject s(item.MapItemID);
            s.SetInt(QStringLiteral("Width"), 200);
            s.SetInt(QStringLiteral("Height"), 130);
            items.append(item);
        }
        RRoadMap road(seen, items);
        TAllMapObject &objects = road.Objects;
        for (int i = 0; i < cameras; ++i)
            objects.Objects()[3 + i]->MoveMapObject(QPoint(10 + (i % 4) * 210, 380 + (i / 4) * 150));
        road.Page.setGeometry(0, 0, 1270, 1000);
        road.show();
        // Every camera live and drawing before the feed.
        objects.StartVideo(true, true);
        std::vector<TVideoOskel *> devices;
        for (int i = 0; i < cameras; ++i)
            devices.push_back(qobject_cast<TVideoOskel *>(static_cast<TMapBVideo *>(objects.Objects()[3 + i])->Frame()->Video()));
        runUntil(
            [&] {
                return std::all_of(devices.begin(), devices.end(),
                                   [](TVideoOskel *d) { return d && d->Connected() && d->PicturesDrawn() > 25; });
            },
            90000);
        for (TVideoOskel *d : devices)
            connected += d && d->Connected() ? 1 : 0;

        road.feed();

        // The event loop's gaps: a 10 ms timer's longest time between two ticks.
        QElapsedTimer sinceTick;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(10);
        bool probing = false;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (probing)
                longestGap = std::max(longestGap, sinceTick.elapsed());
            sinceTick.restart();
        });
        TEventCaptures::ResetLongest();
        before = TEventCaptures::Counts();
        std::vector<qint32> ids;
        for (auto _ : state) {
            const int total = FeedRate * FeedSeconds;
            std::atomic<bool> fed{false};
            std::thread feed([&] {
                const auto took = seen.write(total, PerCommit, std::chrono::microseconds(1000000 * PerCommit / FeedRate), ids);
                fedRate = total / (ms(took) / 1000.0);
                fed = true;
            });
            sinceTick.start();
            probe.start();
            probing = true;
            runUntil([&] { return fed.load(); }, FeedSeconds * 1000 + 60000);
            const auto fedAt = Clock::now();
            feed.join();
            // The rows still on their way, then the captures still waiting.
            const auto allShown = [&] {
                std::lock_guard<std::mutex> g(seen.Lock);
                return std::all_of(ids.begin(), ids.end(),
                                   [&](qint32 id) { return rows[id].Shown != Clock::time_point{}; });
            };
            runUntil(allShown, 60000);
            probing = false;
            runUntil([] { return TEventCaptures::Counts().Waiting == 0; }, 120000);
            drainedAfterMs = ms(Clock::now() - fedAt);
            runUntil([] { return false; }, 200);
        }
        probe.stop();
        after = TEventCaptures::Counts();
        Clock::time_point first = Clock::time_point::max(), last = Clock::time_point::min();
        for (qint32 id : ids) {
            const RRowTimes &t = rows[id];
            if (t.Shown == Clock::time_point{})
                continue;
            lag.push_back(ms(t.Shown - t.Committed));
            first = std::min(first, t.Committed);
            last = std::max(last, t.Shown);
        }
        shownRate = lag.empty() || last <= first ? 0 : double(lag.size()) / (ms(last - first) / 1000.0);
        objects.StartVideo(true, false);
        TDeviceWorker::DrainAll(30000);
    }
    // The pictures on disk by camera: a capture's name ends in "!" + its camera, "-N" after.
    std::map<qint32, int> perCamera;
    for (TVideoDev *d : AllVideoDev->List())
        perCamera[d->Data().VideoID] = 0;
    QDirIterator pictures(run.PhotoFileDir, {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        const QString name = QFileInfo(pictures.next()).completeBaseName();
        const int bang = name.lastIndexOf(u'!');
        if (bang >= 0)
            ++perCamera[name.mid(bang + 1).section(u'-', 0, 0).toInt()];
    }
    int fewest = cameras ? std::numeric_limits<int>::max() : 0, most = 0;
    for (const auto &[id, count] : perCamera) {
        fewest = std::min(fewest, count);
        most = std::max(most, count);
    }
    const int rowsFed = FeedRate * FeedSeconds;
    for (TVideoDev *d : AllVideoDev->List())
        delete d;
    AllVideoDev->List().clear();
    for (RSim &sim : sims) {
        sim.Process->kill();
        sim.Process->waitForFinished(5000);
    }
    SetDevLookup(nullptr);
    const bool complete = seen.onceInOrder();
    const double capturesWritten = double(after.Written - before.Written);
    seen.count(state, complete);
    state.counters["cameras"] = cameras;
    state.counters["cameras_live"] = connected;
    state.counters["fed_rows_per_s"] = fedRate;
    state.counters["shown_rows_per_s"] = shownRate;
    state.counters["lag_median_ms"] = median(lag);
    state.counters["lag_p99_ms"] = percentile(lag, 0.99);
    state.counters["lag_max_ms"] = percentile(lag, 1.0);
    state.counters["longest_gap_ms"] = double(longestGap);
    state.counters["captures_asked"] = double(after.Posted - before.Posted + after.Skipped - before.Skipped);
    state.counters["captures_written"] = capturesWritten;
    state.counters["captures_skipped"] = double(after.Skipped - before.Skipped);
    state.counters["captures_late"] = double(after.Late - before.Late);
    state.counters["captures_failed"] = double(after.Failed - before.Failed);
    state.counters["capture_written_after_mean_ms"] =
        capturesWritten > 0 ? (after.WrittenAfterMsSum - before.WrittenAfterMsSum) / capturesWritten : 0;
    state.counters["capture_written_after_max_ms"] = after.WrittenAfterMsMax;
    state.counters["captures_done_after_feed_ms"] = drainedAfterMs;
    state.counters["rows_per_s_asked"] = FeedRate;
    state.counters["pictures_per_s_per_camera_min"] = double(fewest) / FeedSeconds;
    state.counters["pictures_per_s_per_camera_max"] = double(most) / FeedSeconds;
    state.counters["not_written_per_camera_min"] = cameras ? double(rowsFed - most) : 0;
    state.counters["not_written_per_camera_max"] = cameras ? double(rowsFed - fewest) : 0;
    const bool allPictures = FeedRate * cameras > 320 ||
                             (after.Skipped == before.Skipped && after.Late == before.Late &&
                              after.Failed == before.Failed && after.WrittenAfterMsMax <= 2000 && fewest == rowsFed);
    state.counters["goal_met"] = complete && connected == cameras && shownRate >= FeedRate * 0.975 &&
                                         percentile(lag, 0.99) <= 1000 && longestGap <= 200 &&
                                         drainedAfterMs <= 60000 && allPictures
                                     ? 1
                                     : 0;
    if (!complete)
        state.SkipWithError("rows were lost, shown twice or out of order");
}

void cameraCases(benchmark::internal::Benchmark *b)
{
    for (int64_t engine : {0, 1}) {
        if (engine == 1 && !haveServer())
            continue;
        for (int64_t cameras : {0, 4, 16})
            b->Args({engine, cameras, 200});
        // The site's own pace: 20 events a second, a picture of each by 16 cameras.
        b->Args({engine, 16, 20});
    }
}

BENCHMARK(BM_CameraRoad)->Apply(cameraCases)->Iterations(1)->Unit(benchmark::kMillisecond);

// A private server (scripts/pgcluster) that the benchmark may stop; the installation is made on
// it through VELMORA_TEST_PGHOST while it lives.
struct PrivateServer
{
    PrivateServer()
        : Dir(QStringLiteral("/tmp/velmora-bench-outage-%1").arg(getpid())),
          Tool(env("VELMORA_TEST_PGCLUSTER")), OldHost(env("VELMORA_TEST_PGHOST"))
    {
        if (!run(QStringLiteral("new")))
            qFatal("no private server");
        setenv("VELMORA_TEST_PGHOST", Dir.toLocal8Bit().constData(), 1);
    }
    ~PrivateServer()
    {
        setenv("VELMORA_TEST_PGHOST", OldHost.toLocal8Bit().constData(), 1);
        run(QStringLiteral("drop"));
    }
    bool run(const QString &cmd) const { return QProcess::execute(Tool, {cmd, Dir}) == 0; }
    QString Dir, Tool, OldHost;
};

void BM_AfterOutage(benchmark::State &state)
{
    constexpr int rate = 10, beforeMs = 5000, outageMs = 20000, afterMs = 15000;
    PrivateServer server;
    double recoveredMs = 0, worstLastMs = 0;
    int rowsWritten = 0, rowsSeen = 0, twice = 0;
    {
        Installation inst(1, true);
        TEventDsp dsp(nullptr, inst.Card.get(), inst.Lookup.get());
        TEventLiveGet poller(REventDsp(), nullptr, inst.Card.get(), inst.Hardware.get(), inst.Lookup.get());
        poller.OnAdd = [&](const REventDsp &r) { dsp.Add(r); };
        std::map<qint32, Clock::time_point> shown;
        dsp.OnEventMap = [&](const REventDsp &r) {
            if (!shown.emplace(r.EventID, Clock::now()).second)
                ++twice;
        };
        runUntil([] { return false; }, 2 * TEventLiveGet::Interval); // the starting point

        for (auto _ : state) {
            std::mutex lock;
            std::map<qint32, Clock::time_point> due;
            std::atomic<bool> stop{false};
            const auto t0 = Clock::now();
            // The server program: one row every 100 ms; while the server is away the row is kept
            // and written once it answers again.
            std::thread writer([&] {
                for (int i = 0; !stop; ++i) {
                    const auto at = t0 + std::chrono::milliseconds(i * 1000 / rate);
                    std::this_thread::sleep_until(at);
                    for (;;) {
                        try {
                            const qint32 id = inst.insert(i);
                            std::lock_guard<std::mutex> g(lock);
                            due.emplace(id, at);
                            break;
                        } catch (const std::exception &) {
                            inst.Writer.close();
                            std::this_thread::sleep_for(std::chrono::milliseconds(200));
                            inst.Writer.open();
                        }
                    }
                }
            });
            runUntil([] { return false; }, beforeMs);
            // The server goes and comes back while the event loop goes on turning.
            std::atomic<bool> done{false};
            std::thread([&] {
                server.run(QStringLiteral("stop"));
                done = true;
            }).detach();
            runUntil([&] { return done.load(); }, 30000);
            runUntil([] { return false; }, outageMs);
            done = false;
            std::thread([&] {
                server.run(QStringLiteral("start"));
                done = true;
            }).detach();
            runUntil([&] { return done.load(); }, 30000);
            const auto back = Clock::now();
            runUntil([] { return false; }, afterMs);
            stop = true;
            writer.join();
            {
                std::lock_guard<std::mutex> g(lock);
                runUntil([&] { return shown.size() >= due.size(); }, 20000);
            }
            rowsWritten = int(due.size());
            for (const auto &[id, at] : due) {
                const auto it = shown.find(id);
                if (it == shown.end())
                    continue;
                ++rowsSeen;
                const double late = ms(it->second - at);
                if (late >= 1000)
                    recoveredMs = std::max(recoveredMs, ms(it->second - back));
                if (at > back + std::chrono::milliseconds(afterMs - 3000))
                    worstLastMs = std::max(worstLastMs, late);
            }
        }
    }
    state.counters["rows_written"] = rowsWritten;
    state.counters["rows_seen"] = rowsSeen;
    state.counters["shown_twice"] = twice;
    state.counters["recovered_after_ms"] = recoveredMs;
    state.counters["last_3s_worst_latency_ms"] = worstLastMs;
    state.counters["goal_met"] = recoveredMs < 10000 && worstLastMs < 1000 ? 1 : 0;
    if (rowsSeen < rowsWritten || twice > 0)
        state.SkipWithError("rows were lost or shown twice");
}

// Only with a server and the tool to stop and start a private one.
void withCluster(benchmark::internal::Benchmark *b)
{
    if (haveServer() && !env("VELMORA_TEST_PGCLUSTER").isEmpty())
        b->Args({});
}

BENCHMARK(BM_AfterOutage)->Apply(withCluster)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
