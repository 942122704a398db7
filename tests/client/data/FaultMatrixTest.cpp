// The client under a database server that fails for 20 s while tools/eventfeed writes card
// events at 10 rows a second as the server program does: stopped (connections refused), hung
// (the server's processes halted, their sockets open: nothing answers) or slow (a lock held by
// another connection). The event loop never stands still, the operator is told within 3 s
// and told of the return, once each, one text log line each; every stored event is shown
// exactly once and in order afterwards, each with its employee (reloads by card and photo
// loads in the road), while memory and threads stay flat.
#include <gtest/gtest.h>

#include "support/TestEnv.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>

#include <algorithm>
#include <iostream>

#include "EventRoadFixture.h"
#include "OutageWatch.h"
#include "PrivateCluster.h"
#include "WaitUntil.h"
#include "data/ErrorBox.h"
#include "data/TEventDsp.h"
#include "data/TEventLiveGet.h"
#include "foundation/DateTimeValue.h"
#include "foundation/OperatorMessage.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Freed memory waits in the sanitizer's quarantine and shadow memory grows with use: the resident
// size says nothing there (LeakSanitizer checks for leaks at the end instead).
constexpr bool kResidentSizeTells = false;
#else
constexpr bool kResidentSizeTells = true;
#endif

// The rows' answer, with each photo row read ahead by the road as for the employee cache (a
// statement of its own per employee on the road's connection) and taken by the fill.
class TPhotoLookup : public TDevLookupRows
{
public:
    using TDevLookupRows::TDevLookupRows;
    REmpRows::RNeeds EmpRowsNeeded() const override
    {
        REmpRows::RNeeds n = TDevLookupRows::EmpRowsNeeded();
        n.ByID = true;
        return n;
    }
    void RefreshPhotoFrom(qint32 EmployeeID, const REmpRows &Rows) override
    {
        if (Rows.FoundByID(EmployeeID))
            ++Photos;
    }
    int Photos = 0;
};

// A value of this process's /proc status ("VmRSS" in kB, "Threads").
long procStatus(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// The loss is told within 3 s. Of that, the waits are the product's own and no sanitizer slows
// them: a read begins at most one poll after the fault and is cut 2.3 s after it began (its
// thread's deadline; a halted server's probe may cut it sooner). The rest is the work of telling
// (the cut read's failure through the reader's and the window's event loops), which a sanitizer
// slows.
constexpr qint64 kLossWaitsMs = TDataSystem::RoadStatementMs + 300 + TEventLiveGet::Interval;
constexpr qint64 kLossToldMs = kLossWaitsMs + (3000 - kLossWaitsMs) * vmtest::kSanitizerSlowdown;

// The kind of fault, in the test's parameter: engine + 10 × kind.
enum TFault { Stopped, Hung, Locked };
const char *const kFaultNames[] = {"Stopped", "Hung", "Locked"};

class FaultMatrixTest : public vmtest::TPrivateCluster, public vmtest::EventRoadTest, public vmtest::TOutageWatch
{
public:
    static constexpr int Rows = 300, Rate = 10, OutageMs = 20000;
    int Engine() const override { return GetParam() % 10; }
    TFault Fault() const { return TFault(GetParam() / 10); }

    void SetUp() override
    {
        ASSERT_FALSE(vmtest::envOrEmpty("VELMORA_TEST_PGCLUSTER").empty())
            << "VELMORA_TEST_PGCLUSTER is not set: run the tests through ./test.sh (scripts/testenv)";
        ASSERT_TRUE(Ready()) << "the private server was not made";
        EventRoadTest::SetUp();
        // Every area: each row the feed writes is shown.
        CurUser->AreaSet = {RUserArea{0}};
        photos = std::make_unique<TPhotoLookup>(GetDataSystem());
        // Known to the database only: its first events reload it by card.
        employee(QStringLiteral("E3"), QStringLiteral("Cy"), QStringLiteral("1003"));
        Watch();
    }
    void TearDown() override
    {
        if (feed.state() != QProcess::NotRunning) {
            feed.kill();
            feed.waitForFinished(5000);
        }
        poller.reset();
        dsp.reset();
        photos.reset();
        if (Fault() == Hung)
            Server(QStringLiteral("resume"));
        EventRoadTest::TearDown();
        Unwatch();
    }
    // The fault begins; false when the test could not make it.
    bool beginFault()
    {
        switch (Fault()) {
        case Stopped:
            env.ClosePeer();
            return Server(QStringLiteral("stop"));
        case Hung:
            env.ClosePeer();
            return Server(QStringLiteral("hang"));
        case Locked:
            // Readers and the feed's inserts wait for the lock, as behind a long maintenance job.
            return unmeasured([&] {
                return env.PeerExec(QStringLiteral("begin")) &&
                       env.PeerExec(QStringLiteral("lock table TEvent in access exclusive mode"));
            });
        }
        return false;
    }
    bool endFault()
    {
        switch (Fault()) {
        case Stopped:
            return Server(QStringLiteral("start"));
        case Hung:
            return Server(QStringLiteral("resume"));
        case Locked:
            return unmeasured([&] { return env.PeerExec(QStringLiteral("commit")); });
        }
        return false;
    }
    void startFeed()
    {
        const RDBConfig c = GetDBLink()->DBConif();
        const QString server = c.SQLServerName;
        const int comma = server.lastIndexOf(u',');
        feed.setProgram(QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                          : QStringLiteral("python3"));
        feed.setArguments({QString::fromStdString(vmtest::sourcePath("tools/eventfeed/eventfeed.py")),
                           QStringLiteral("--pg-host"), server.left(comma), QStringLiteral("--pg-port"),
                           server.mid(comma + 1), QStringLiteral("--pg-db"), c.SQLDataBase,
                           QStringLiteral("--pg-user"), c.SQLUserCode, QStringLiteral("events"),
                           QStringLiteral("--count"), QString::number(Rows), QStringLiteral("--rate"),
                           QString::number(Rate), QStringLiteral("--retry"), QStringLiteral("60")});
        feed.start();
        ASSERT_TRUE(feed.waitForStarted(5000));
    }
    // The card events stored, in EventID order (read on a connection of its own).
    QList<qint32> storedIDs()
    {
        QList<qint32> out;
        QSqlQuery q(env.Peer());
        if (q.exec(QStringLiteral("select EventID from TEvent order by EventID")))
            while (q.next())
                out << q.value(0).toInt();
        return out;
    }

    std::unique_ptr<TPhotoLookup> photos;
    std::unique_ptr<TEventDsp> dsp;
    std::unique_ptr<TEventLiveGet> poller;
    QProcess feed;
    QList<qint32> shown;
    QList<qint64> lateMs;  // per shown row: from its event time to the map
    QList<qint64> shownAt; // per shown row: when, ms since the epoch
    QStringList names;
};

TEST_P(FaultMatrixTest, TwentySecondsUnderATenRowsASecondFeed)
{
    dsp = std::make_unique<TEventDsp>(nullptr, card.get(), photos.get());
    dsp->OnEventMap = [this](const REventDsp &r) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        shown << r.EventID;
        shownAt << now;
        lateMs << now - DateTimeValue::ToQt(r.Event.EventTime).toMSecsSinceEpoch();
        names << r.Emp.EmployeeName;
    };
    poller = std::make_unique<TEventLiveGet>(REventDsp(), nullptr, card.get(), hw.get(), photos.get());
    poller->OnAdd = [this](const REventDsp &r) { dsp->Add(r); };
    ASSERT_TRUE(vmtest::WaitUntil([&] { return poller->Started(); }, 10000)); // the starting point
    startFeed();
    ASSERT_TRUE(vmtest::WaitUntil([&] { return shown.size() >= 3 * Rate; }, 10000))
        << "the feed did not arrive";
    const long rss0 = procStatus("VmRSS"), threads0 = procStatus("Threads");
    const qsizetype logLines0 = textLog().size();

    startMeasuring();
    const qint64 faultFrom = clock.elapsed();
    ASSERT_TRUE(beginFault());
    const qint64 faultAt = clock.elapsed();
    vmtest::WaitUntil([] { return false; }, OutageMs);
    const qint64 endFrom = clock.elapsed();
    ASSERT_TRUE(endFault());
    const qint64 endAt = clock.elapsed();
    const qint64 back = QDateTime::currentMSecsSinceEpoch();
    const int shownBefore = int(shown.size());

    ASSERT_TRUE(vmtest::WaitUntil([&] { return feed.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(feed.exitCode(), 0) << feed.readAllStandardError().toStdString();
    const QList<qint32> stored = storedIDs();
    ASSERT_GE(stored.size(), Rows);
    vmtest::WaitUntil([&] { return shown.size() >= stored.size(); }, 10000);
    // A few more passes: nothing shows a second time.
    vmtest::WaitUntil([] { return false; }, 4 * TEventLiveGet::Interval);
    ticker.stop();
    EXPECT_EQ(shown, stored) << "every stored event once, in order";
    EXPECT_LT(maxGap, 200 * vmtest::kSanitizerSlowdown) << "the event loop stood still for " << maxGap << " ms" << gapAccount();
    EXPECT_GT(shownBefore, 0);
    EXPECT_EQ(int(std::count(names.begin(), names.end(), QString())), 0) << "an event without its employee";
    EXPECT_GT(photos->Photos, Rows / 2);

    // Told once that the database went, once that it is back, without a box; the text log
    // holds a line for each and nothing else.
    expectToldOnce(true);
    if (noticeAt.size() == 2) {
        EXPECT_LE(noticeAt[0] - faultAt, kLossToldMs) << "the loss was told late";
        EXPECT_GE(noticeAt[0], faultFrom);
        EXPECT_LE(noticeAt[1] - endAt, 4000) << "the return was told late";
        EXPECT_GE(noticeAt[1], endFrom);
    }
    const QStringList log = textLog();
    EXPECT_EQ(log.size() - logLines0, 2) << log.mid(logLines0).join(u'\n').toStdString();

    const long rss1 = procStatus("VmRSS"), threads1 = procStatus("Threads");
    EXPECT_LE(threads1, threads0) << "threads left behind by the outage";
    if (kResidentSizeTells) {
        EXPECT_LT(rss1 - rss0, 8 * 1024) << "memory grew by " << (rss1 - rss0) << " kB";
    }

    // For the record (the goal is measured by bench/client/data/EventRoadBench): from when on,
    // after the server's return, every row reached the map within a second.
    qint64 settled = back;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (lateMs[i] >= 1000)
            settled = std::max(settled, shownAt[i]);
    std::cout << "rows " << shown.size() << ", latency under 1 s from " << (settled - back)
              << " ms after the return; memory " << (rss1 - rss0) << " kB, threads " << threads0 << " -> "
              << threads1 << "; the fault took " << (faultAt - faultFrom) << " ms to make, the loss told "
              << (noticeAt.isEmpty() ? -1 : noticeAt[0] - faultAt) << " ms after\n";
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, FaultMatrixTest, ::testing::Values(1 + 10 * Stopped, 1 + 10 * Hung, 1 + 10 * Locked),
                         [](const auto &info) {
                             return std::string(vmtest::EngineName(info.param % 10)) + "_" +
                                    kFaultNames[info.param / 10];
                         });

} // namespace
