// The pull-command loader on its timer against a private PostgreSQL server that hangs for 15 s
// (its processes halted, their sockets open), alone and beside the event poller as in the
// console: the event loop never stands still, the operator is told of the loss and of the
// return once each (one text log line each), and the commands queued before and after the
// hang are listed once each, in delivery order.
#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <iostream>

#include "ControllersTestEnv.h"
#include "client/data/OutageWatch.h"
#include "client/data/PrivateCluster.h"
#include "client/data/WaitUntil.h"
#include "controllers/TKVTcpData.h"
#include "data/TDevLookupRows.h"
#include "data/TEventLiveGet.h"
#include "data/TReadThread.h"
#include "data/TStatementWatch.h"
#include "data/TDataSystem.h"
#include "foundation/TConfig.h"
#include "foundation/TcpTool.h"
#include "platform/IniFile.h"

namespace {

class TimerFaultTest : public vmtest::TPrivateCluster, public vmtest::ControllersTest, public vmtest::TOutageWatch
{
public:
    static constexpr int HangMs = 15000, IdleMs = 500, BusyMs = 250;
    bool WithPoller() const { return GetParam() / 10 == 1; }

    void SetUp() override
    {
        ASSERT_FALSE(vmtest::envOrEmpty("VELMORA_TEST_PGCLUSTER").empty())
            << "VELMORA_TEST_PGCLUSTER is not set: run the tests through ./test.sh (scripts/testenv)";
        ASSERT_TRUE(Ready()) << "the private server was not made";
        ControllersTest::SetUp();
        IniFile ini(env.Folder() + QStringLiteral("/Config.ini"));
        ini.WriteInteger(QStringLiteral("RUNCONFIG"), QStringLiteral("UseAESA"), 0);
        FreeConfig();
        Watch();
    }
    void TearDown() override
    {
        EventLiveGet = nullptr;
        poller.reset();
        lookup.reset();
        card.reset();
        Server(QStringLiteral("resume"));
        delete std::exchange(AllPullCmd, nullptr);
        Unwatch();
        ControllersTest::TearDown();
    }
    // A command queued as the other clients queue them (a row of its own connection).
    qint32 queue(qint32 controlID, qint32 priority)
    {
        static const TChar10 none{};
        const QString hex = TcpTool::HexToString(TKVTcpData::EmpStatusFrame(5, 1, 0, none, none));
        return unmeasured([&] {
            const bool ok = env.PeerExec(
                QStringLiteral("insert into TPullCmd (ControlID, Command, Priority, CmdHex) values (%1, %2, %3, '%4')")
                    .arg(controlID)
                    .arg(TKVTcpData::CmdEmpStatus)
                    .arg(priority)
                    .arg(hex));
            EXPECT_TRUE(ok);
            return env.PeerValue(QStringLiteral("select max(ID) from TPullCmd")).toInt();
        });
    }
    // The IDs the loader lists, controller by controller, in delivery order.
    QList<qint32> listed() const
    {
        QList<qint32> out;
        for (qint32 c : {7, 8})
            for (const RPullCmd &r : AllPullCmd->Pending(c))
                out << r.ID;
        return out;
    }

    // The event poller beside it, as the program's own.
    void startPoller()
    {
        card = std::make_unique<TMDCard>(nullptr, GetDataSystem());
        lookup = std::make_unique<TDevLookupRows>(GetDataSystem());
        poller = std::make_unique<TEventLiveGet>(REventDsp(), nullptr, card.get(), GetMDHardware(), lookup.get());
        EventLiveGet = poller.get();
        ASSERT_TRUE(vmtest::WaitUntil([&] { return poller->Started(); }, 10000));
    }

    std::unique_ptr<TMDCard> card;
    std::unique_ptr<TDevLookupRows> lookup;
    std::unique_ptr<TEventLiveGet> poller;
};

TEST_P(TimerFaultTest, ServerHungUnderTheLoadersTimer)
{
    if (WithPoller()) {
        ASSERT_NO_FATAL_FAILURE(startPoller());
    }
    AllPullCmd = new TAllPullCmd(nullptr, IdleMs, BusyMs);
    // Delivered high priority first, then as queued.
    const qint32 a = queue(7, 9), b = queue(7, 10), c = queue(8, 9);
    ASSERT_TRUE(vmtest::WaitUntil([&] { return listed().size() == 3; }, 10000)) << "the loader's timer read nothing";
    EXPECT_EQ(listed(), (QList<qint32>{b, a, c}));
    const qsizetype logLines0 = textLog().size();

    startMeasuring();
    env.ClosePeer();
    const qint64 faultFrom = clock.elapsed();
    ASSERT_TRUE(Server(QStringLiteral("hang")));
    const qint64 faultAt = clock.elapsed();
    vmtest::WaitUntil([] { return false; }, HangMs);
    const int passesDuring = AllPullCmd->Passes();
    const qint64 endFrom = clock.elapsed();
    ASSERT_TRUE(Server(QStringLiteral("resume")));
    const qint64 endAt = clock.elapsed();
    const qint32 d = queue(8, 10), e = queue(7, 9);
    ASSERT_TRUE(vmtest::WaitUntil([&] { return listed().size() == 5; }, 15000))
        << "the loader did not read again after the return";
    vmtest::WaitUntil([] { return false; }, 4 * IdleMs); // a few more passes
    ticker.stop();

    EXPECT_LT(maxGap, 200) << "the event loop stood still for " << maxGap << " ms";
    const QList<qint32> ids = listed();
    EXPECT_EQ(ids, (QList<qint32>{b, a, e, d, c})) << "every command once, in delivery order";
    EXPECT_GT(AllPullCmd->Passes(), passesDuring) << "no pass after the return";
    EXPECT_FALSE(AllPullCmd->Reader().Failing());

    expectToldOnce(true);
    if (noticeAt.size() == 2) {
        // A read starts at most one idle interval after the fault and is told within 3 s.
        EXPECT_LE(noticeAt[0] - faultAt, 3000 + IdleMs) << "the loss was told late";
        EXPECT_GE(noticeAt[0], faultFrom);
        EXPECT_LE(noticeAt[1] - endAt, 4000) << "the return was told late";
        EXPECT_GE(noticeAt[1], endFrom);
    }
    const QStringList log = textLog();
    EXPECT_EQ(log.size() - logLines0, 2) << log.mid(logLines0).join(u'\n').toStdString();
    EXPECT_TRUE(GetDataSystem()->Connected()) << "the window's connection did not open again";
    if (noticeAt.size() == 2)
        std::cout << "longest event-loop gap " << maxGap << " ms; loss told " << noticeAt[0] - faultAt
                  << " ms after the hang, return " << noticeAt[1] - endAt << " ms after it ended\n";
}

// An operator's statement sent just as the server halts (the program's timers cannot run while
// it waits) ends within seconds with the lost connection's error, not at its 65 s deadline.
TEST_P(TimerFaultTest, AStatementOnAHaltedServerEndsWithinSeconds)
{
    if (WithPoller()) {
        ASSERT_NO_FATAL_FAILURE(startPoller());
    }
    env.ClosePeer();
    ASSERT_TRUE(Server(QStringLiteral("hang")));
    QSqlQuery q(GetDataSystem()->ADOConnection());
    QElapsedTimer took;
    took.start();
    const bool ok = TStatementWatch::Exec(q, QStringLiteral("update TPullCmd set Priority = Priority where ID < 0"));
    const qint64 ms = took.elapsed();
    EXPECT_FALSE(ok) << "the statement reported success on a halted server";
    // The probe starts after 1 s and gives up after libpq's 2 s; room for a loaded machine.
    EXPECT_LT(ms, 8000) << "the statement waited " << ms << " ms";
    std::cout << "statement on the halted server ended after " << ms << " ms\n";
    ASSERT_TRUE(Server(QStringLiteral("resume")));
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, TimerFaultTest, ::testing::Values(1, 11), [](const auto &info) {
    return std::string(info.param / 10 ? "WithPoller" : "NoPoller");
});

} // namespace
