// The controller managers on the embedded SQLite database: loading 1,000 controllers with
// 32,000 doors, their time zones, 300 areas and 300 departments, against a raw "select *" of
// the same rows; per-event lookups against plain scans over vectors of the IDs; command
// exchanges with an in-process UDP echo against a bare sendto/recvfrom ping-pong.
//   build/bench/bench_ControllerManagersBench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include "../data/BenchApp.h"
#include "controllers/TAllArea.h"
#include "controllers/TAllCOM.h"
#include "controllers/TAllDept.h"
#include "controllers/TAllDoor.h"
#include "controllers/TAllDoorTimer.h"
#include "controllers/TAllKVControl.h"
#include "controllers/TUDPClientSystem.h"
#include "data/TDataOp.h"
#include "data/TDataSystem.h"
#include "data/TMDCard.h"
#include "data/TMDHardware.h"
#include "data/TUser.h"

namespace {

// Builds one installation in a temporary database and times three things on it, each beside a bare
// reference: loading the managers, looking up single objects, and exchanging a command over UDP.
// Installation inserts the rows, sets a user and loads the managers into their global pointers,
// which the lookup benchmarks then read. BM_LoadManagers frees and reloads those same globals and
// ends each iteration with everything loaded, so the benchmarks after it find them filled. The
// lookup pairs draw their keys from lookupKeys() with the same seed, so both sides search for the
// same IDs. The exchange benchmarks talk to one Echo thread on the loopback address.
constexpr int kControllers = 1000, kDoorsEach = 32, kAreas = 300, kDepts = 300;

// The statement is passed as an argument to "%s", so a percent sign inside it is not taken for a
// format code.
void run(QSqlQuery &q, const QString &sql)
{
    if (!q.exec(sql))
        qFatal("%s", qPrintable(sql));
}

// The database rows and the managers over them. The rows are written once by the constructor;
// load() and unload() replace just the managers and can be repeated.
struct Installation
{
    Installation()
    {
        app = StartBenchApp(dir.path());
        if (!GetDataSystem()->Connect())
            qFatal("no database");
        QSqlDatabase db = GetDataSystem()->ADOConnection();
        QSqlQuery q(db);
        db.transaction();
        // Both %1 in the text are replaced by the first arg(), so area 11 becomes (11, 1, 'A11').
        // Areas 1 to 10 are roots, 11 to 110 lie below them, and the rest below those: area 300
        // gets 299 / 10 = 29. The departments form the same tree.
        for (int a = 1; a <= kAreas; ++a)
            run(q, QStringLiteral("insert into TArea (AreaID, UpAreaID, AreaName) values (%1, %2, 'A%1')")
                       .arg(a)
                       .arg(a <= 10 ? 0 : (a - 1) / 10));
        for (int d = 1; d <= kDepts; ++d)
            run(q, QStringLiteral("insert into TDeptA (DeptID, UpDeptID, DeptName) values (%1, %2, 'D%1')")
                       .arg(d)
                       .arg(d <= 10 ? 0 : (d - 1) / 10));
        // Each statement is prepared once and run many times. exec() starts the positions over, so
        // the next addBindValue() fills the first placeholder again; the calls must therefore
        // follow the column order.
        QSqlQuery c(db), dr(db), tz(db);
        c.prepare(QStringLiteral("insert into TControl (ControlID, NetID, AreaID, Name, Serial, Type, ByIP, IP) "
                                 "values (?, 0, ?, ?, ?, 5, true, '10.0.0.1')"));
        dr.prepare(QStringLiteral("insert into TDoor (DoorID, ControlID, DoorAddress, DoorName) values (?, ?, ?, ?)"));
        tz.prepare(QStringLiteral("insert into TDoorTime (DoorID, Item, DoorTimeName, FrmTime, ToTime) values (?, ?, "
                                  "'DoorTime', 0, 0.99)"));
        int doorID = 0;
        for (int i = 1; i <= kControllers; ++i) {
            c.addBindValue(i);
            // Spreads the controllers over the areas 1 to 300: controller 299 goes to area 300 and
            // controller 300 to area 1, so each area has three or four.
            c.addBindValue(i % kAreas + 1);
            c.addBindValue(QStringLiteral("C%1").arg(i));
            c.addBindValue(QStringLiteral("SN%1").arg(i));
            c.exec();
            for (int a = 0; a < kDoorsEach; ++a) {
                ++doorID;
                dr.addBindValue(doorID);
                dr.addBindValue(i);
                dr.addBindValue(a);
                dr.addBindValue(QString::number(a + 1));
                dr.exec();
                // Just the first door of a controller gets time zones, 16 of them. That makes
                // 16,000 rows, the number BM_LoadManagers checks at its end.
                if (a == 0)
                    for (int k = 0; k < 16; ++k) {
                        tz.addBindValue(doorID);
                        tz.addBindValue(k);
                        tz.exec();
                    }
            }
        }
        db.commit();
        RUser u;
        u.UserID = 2;
        auto *user = new TUser(u);
        // Two areas for the current user, the one AreaInUser() is asked about later. The user is
        // set before the managers are loaded.
        user->AreaSet = {RUserArea{5}, RUserArea{17}};
        SetCurUser(user);
        // Made once and left alone by load() and unload(), so it is not part of the load time.
        AllCOM = TBListClass<TCOM *>::Create<TAllCOM>();
        load();
    }
    // Frees what is loaded before making it again, so repeated calls do not pile up managers.
    // After an unload() by the caller the pointers are null already and deleting them does
    // nothing.
    void load()
    {
        unload();
        AllArea = new TAllArea();
        GetAllDept();
        AllKVControl = TBListClass<TKVControl *>::Create<TAllKVControl>();
        AllDoor = TBListClass<TDoor *>::Create<TAllDoor>();
        AllDoorTimer = TBListClass<TDoorTimer *>::Create<TAllDoorTimer>();
    }
    // Goes in the reverse order of load(). Each global is set to null before its manager is
    // destroyed, so none is left pointing to a deleted object.
    void unload()
    {
        delete std::exchange(AllDoorTimer, nullptr);
        delete std::exchange(AllDoor, nullptr);
        delete std::exchange(AllKVControl, nullptr);
        delete std::exchange(AllArea, nullptr);
        FreeAllDept();
    }
    QCoreApplication *app = nullptr;
    QTemporaryDir dir;
};

// Built on first use and never deleted. Benchmarks call it before their timed loop, so filling the
// database does not count in any result.
Installation &installation()
{
    static Installation *i = new Installation;
    return *i;
}

// Minor page faults of the whole process since its start. One value says little; the caller takes
// the difference of two.
long minorFaults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// The load alone (freeing the previous load is not timed). fresh:1 lets the allocator hand the
// freed memory back to the system first, so the load touches new pages as at start-up (a page
// fault is costly on a virtual machine); fresh:0 keeps it, as a running client's reload does.
void BM_LoadManagers(benchmark::State &state)
{
    Installation &i = installation();
    const bool fresh = state.range(0) != 0;
    // Sets how much free memory may stay at the top of the heap before free() gives it back: 128
    // KiB for a fresh load, 1 GiB to keep it for the next load.
    mallopt(M_TRIM_THRESHOLD, fresh ? 128 * 1024 : 1 << 30);
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        i.unload();
        // The lower threshold alone does not release everything; malloc_trim() also returns free
        // pages that are already held. It must come after unload(), when there is memory to give
        // back.
        if (fresh)
            malloc_trim(0);
        const long before = minorFaults();
        state.ResumeTiming();
        i.load();
        // Stops the clock while the faults are read and added up.
        state.PauseTiming();
        faults += minorFaults() - before;
        // The clock has to run again before the loop comes round, as the next PauseTiming() and
        // the end of the loop both expect a running timer.
        state.ResumeTiming();
    }
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    // The sum over all iterations, shown as an average for one load.
    state.counters["page_faults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
    // Guards against a fast time from an incomplete load: 32,000 doors and 16,000 time zones are
    // expected.
    if (AllDoor->Count() != kControllers * kDoorsEach || AllDoorTimer->Count() != kControllers * 16)
        state.SkipWithError("not everything loaded");
}
BENCHMARK(BM_LoadManagers)->ArgName("fresh")->Arg(1)->Arg(0)->Iterations(5)->Unit(benchmark::kMillisecond);

// The same rows read raw: every column of every row.
void BM_RawSelectAll(benchmark::State &state)
{
    installation();
    for (auto _ : state) {
        qint64 values = 0;
        // The five tables behind the managers, with 49,600 rows inserted by Installation: 1,000 +
        // 32,000 + 16,000 + 300 + 300.
        for (const char *table : {"TControl", "TDoor", "TDoorTime", "TArea", "TDeptA"}) {
            QSqlQuery q(GetDataSystem()->ADOConnection());
            // Rows are read once from first to last, so Qt need not keep those already passed.
            q.setForwardOnly(true);
            q.exec(QStringLiteral("select * from %1").arg(QLatin1String(table)));
            const int n = q.record().count();
            while (q.next())
                for (int c = 0; c < n; ++c)
                    values += q.value(c).isValid();
        }
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_RawSelectAll)->Iterations(5)->Unit(benchmark::kMillisecond);

// Returns n IDs from 1 to max, with repeats. The fixed seed gives the same list for the same
// arguments, in this run and the next. max must be above 0, and the unsigned remainder cannot go
// negative.
std::vector<int> lookupKeys(int n, int max)
{
    std::mt19937 rng(7);
    std::vector<int> keys(n);
    for (int &k : keys)
        k = int(rng() % unsigned(max)) + 1;
    return keys;
}

void BM_ControllerByID(benchmark::State &state)
{
    installation();
    const auto keys = lookupKeys(4096, kControllers);
    size_t i = 0;
    // Masking with 4095 wraps the position, so that key 4096 is key 0 again. This works because
    // the list length is a power of two; length and mask must be changed together.
    for (auto _ : state)
        benchmark::DoNotOptimize(AllKVControl->GetControlByID(keys[i++ & 4095]));
}
BENCHMARK(BM_ControllerByID);

// Copies the IDs out of the manager before timing, so the loop measures a linear search through a
// compact array. Each key exists, so on average about half the array is read.
void BM_PlainScanControllerIDs(benchmark::State &state)
{
    installation();
    std::vector<qint32> ids;
    for (const TKVControl *c : AllKVControl->List())
        ids.push_back(c->Data().ControlID);
    const auto keys = lookupKeys(4096, kControllers);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(std::find(ids.begin(), ids.end(), keys[i++ & 4095]));
}
BENCHMARK(BM_PlainScanControllerIDs);

void BM_DoorByControllerAndAddress(benchmark::State &state)
{
    installation();
    const auto keys = lookupKeys(4096, kControllers);
    size_t i = 0;
    for (auto _ : state) {
        const int k = keys[i++ & 4095];
        // The address comes from the key as well: controller 1000 gives 1000 & 31 = 8. Each
        // controller has the addresses 0 to 31, so each lookup has a door to find.
        benchmark::DoNotOptimize(AllDoor->GetDoorByID(k, k & 31));
    }
}
BENCHMARK(BM_DoorByControllerAndAddress);

void BM_PlainScanDoorKeys(benchmark::State &state)
{
    installation();
    // Two arrays in step: entry j of both describes the same door.
    std::vector<qint32> controls, addresses;
    for (const TDoor *d : AllDoor->List()) {
        controls.push_back(d->Data().ControlID);
        addresses.push_back(d->Data().Address);
    }
    const auto keys = lookupKeys(4096, kControllers);
    size_t i = 0;
    for (auto _ : state) {
        const int k = keys[i++ & 4095];
        size_t j = 0;
        // Compares the address just for doors of the right controller. The search can pass up to
        // 32,000 entries before it stops.
        while (j < controls.size() && !(controls[j] == k && addresses[j] == (k & 31)))
            ++j;
        benchmark::DoNotOptimize(j);
    }
}
BENCHMARK(BM_PlainScanDoorKeys);

void BM_AreaInUser(benchmark::State &state)
{
    installation();
    const auto keys = lookupKeys(4096, kAreas);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(AllArea->AreaInUser(keys[i++ & 4095]));
}
BENCHMARK(BM_AreaInUser);

// The flags are a plain odd and even pattern, not the areas of the user. The cost of finding an ID
// and reading its flag is what counts here, so the answers differ from those of AreaInUser().
void BM_PlainScanAreaIDs(benchmark::State &state)
{
    installation();
    std::vector<qint32> ids;
    std::vector<char> flags;
    for (int a = 1; a <= kAreas; ++a) {
        ids.push_back(a);
        flags.push_back(char(a % 2));
    }
    const auto keys = lookupKeys(4096, kAreas);
    size_t i = 0;
    for (auto _ : state) {
        const auto it = std::find(ids.begin(), ids.end(), keys[i++ & 4095]);
        benchmark::DoNotOptimize(it != ids.end() && flags[size_t(it - ids.begin())]);
    }
}
BENCHMARK(BM_PlainScanAreaIDs);

// A UDP peer on 127.0.0.1 that answers every datagram with {"Result":-1}.
struct Echo
{
    // Opens and binds the socket before the thread starts, so a datagram sent right after
    // construction is kept by the system until the thread reads it.
    Echo()
    {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        // The port was left at 0, which lets the system choose a free one. getsockname() tells
        // which, and ntohs() stores it in host byte order, the form that BM_BareSendRecv converts
        // back with htons().
        socklen_t len = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
        port = ntohs(a.sin_port);
        // The thread uses the members through this, so the object must stay alive and in place
        // while it runs.
        worker = std::thread([this] {
            char buf[2048];
            static const char reply[] = "{\"Result\":-1}";
            for (;;) {
                sockaddr_in from{};
                socklen_t fl = sizeof from;
                const ssize_t n = recvfrom(fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr *>(&from), &fl);
                // An error ends the thread, and so does an empty datagram, for which recvfrom()
                // returns 0.
                if (n <= 0 || stop)
                    return;
                // Sends the 13 characters of the reply without the closing zero byte, back to
                // whichever address the request came from.
                sendto(fd, reply, sizeof reply - 1, 0, reinterpret_cast<sockaddr *>(&from), fl);
            }
        });
    }
    int fd = -1;
    quint16 port = 0;
    std::atomic<bool> stop{false};
    std::thread worker;
};

// One peer for both exchange benchmarks, started on first use. It is never destroyed: destroying a
// std::thread that is still joinable would end the program.
Echo &echo()
{
    static Echo *e = new Echo;
    return *e;
}

void BM_CommandExchange(benchmark::State &state)
{
    installation();
    // Directs the client to the echo peer. This has to come before the first exchange.
    TUDPClientSystem::SetServer(QStringLiteral("127.0.0.1"), echo().port);
    const QJsonObject msg = ServerMessage(TServerOp::OpenDoor, 3, 1, {});
    for (auto _ : state) {
        int code = 0;
        // A true return is enough here; the code that came back is not examined.
        if (!TUDPClientSystem::Exchange(msg, code))
            state.SkipWithError("no reply");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CommandExchange)->Unit(benchmark::kMicrosecond);

void BM_BareSendRecv(benchmark::State &state)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(echo().port);
    // The same command as in BM_CommandExchange, turned into bytes once before the loop, so the
    // reference pays for sending and receiving alone.
    const QByteArray msg = QJsonDocument(ServerMessage(TServerOp::OpenDoor, 3, 1, {})).toJson(QJsonDocument::Compact);
    char buf[256];
    for (auto _ : state) {
        sendto(fd, msg.constData(), size_t(msg.size()), 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
        // Blocks until the reply is there, so one request is under way at a time. The socket got
        // its own port with the first sendto(), and the peer answers to that.
        recvfrom(fd, buf, sizeof buf, 0, nullptr, nullptr);
    }
    close(fd);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareSendRecv)->Unit(benchmark::kMicrosecond);

} // namespace
