// The database server going away under a running client and coming back: the event loop keeps
// turning, the operator is told once, and every card event shows exactly once afterwards. The
// server is a private cluster (scripts/pgcluster), so that stopping it leaves other tests alone.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <atomic>
#include <cstdlib>
#include <unistd.h>

#include "EventRoadFixture.h"
#include "WaitUntil.h"
#include "data/TEventLiveGet.h"
#include "foundation/OperatorMessage.h"

namespace {

// A private server, made before the installation database and dropped after it; the
// installation is made on it through VELMORA_TEST_PGHOST.
class TPrivateCluster
{
public:
    TPrivateCluster()
    {
        static std::atomic<int> counter{0};
        FDir = QStringLiteral("/tmp/velmora-outage-%1-%2").arg(getpid()).arg(counter++);
        FTool = QString::fromStdString(vmtest::envOrEmpty("VELMORA_TEST_PGCLUSTER"));
        FOldHost = vmtest::envOrEmpty("VELMORA_TEST_PGHOST");
        if (!FTool.isEmpty() && Server(QStringLiteral("new")))
            setenv("VELMORA_TEST_PGHOST", FDir.toLocal8Bit().constData(), 1);
    }
    ~TPrivateCluster()
    {
        setenv("VELMORA_TEST_PGHOST", FOldHost.c_str(), 1);
        if (!FTool.isEmpty())
            Server(QStringLiteral("drop"));
    }
    bool Made() const { return !FTool.isEmpty() && QFileInfo::exists(FDir + QStringLiteral("/data")); }
    // Runs the tool while the event loop goes on turning (the client under test keeps running).
    bool Server(const QString &cmd)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(FTool, {cmd, FDir});
        if (!p.waitForStarted(5000))
            return false;
        vmtest::WaitUntil([&] { return p.state() == QProcess::NotRunning; }, 60000);
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private:
    QString FDir, FTool;
    std::string FOldHost;
};

class DBOutageTest : public TPrivateCluster, public vmtest::EventRoadTest
{
public:
    void SetUp() override
    {
        ASSERT_FALSE(vmtest::envOrEmpty("VELMORA_TEST_PGCLUSTER").empty())
            << "VELMORA_TEST_PGCLUSTER is not set: run the tests through ./test.sh (scripts/testenv)";
        ASSERT_TRUE(Made()) << "the private PostgreSQL cluster was not made";
        EventRoadTest::SetUp();
        OperatorMessage::SetHandler([this](OperatorMessage::Icon icon, OperatorMessage::Buttons,
                                           const QString &, const QString &text) {
            boxes << QStringLiteral("%1:%2").arg(int(icon)).arg(text);
            return true;
        });
        // The longest time between two turns of the event loop, as a 10 ms timer sees it.
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [this] {
            maxGap = std::max(maxGap, sinceTick.restart());
        });
    }
    void TearDown() override
    {
        ticker.stop();
        poller.reset();
        EventRoadTest::TearDown();
    }
    void startPoller()
    {
        poller = std::make_unique<TEventLiveGet>(REventDsp(), nullptr, card.get(), hw.get(), lookup.get());
        poller->OnAdd = [this](const REventDsp &r) { shown << r.EventID; };
        // The first pass takes the starting point.
        vmtest::WaitUntil([] { return false; }, 2 * TEventLiveGet::Interval);
    }
    void startMeasuring()
    {
        maxGap = 0;
        sinceTick.start();
        ticker.start();
    }
    bool shows(qint32 id, int timeoutMs = 20000)
    {
        return vmtest::WaitUntil([&] { return shown.contains(id); }, timeoutMs);
    }

    std::unique_ptr<TEventLiveGet> poller;
    QList<qint32> shown;
    QStringList boxes;
    QTimer ticker;
    QElapsedTimer sinceTick;
    qint64 maxGap = 0;
};

TEST_P(DBOutageTest, ServerStoppedAndStartedUnderTheRunningPoller)
{
    startPoller();
    const qint32 before = cardEvent(doorB, ctlB, QStringLiteral("1001"));
    ASSERT_TRUE(shows(before));

    startMeasuring();
    // Written just before the server goes: the poller may or may not have read it.
    const qint32 atStop = cardEvent(doorB, ctlB, QStringLiteral("1002"));
    env.ClosePeer();
    ASSERT_TRUE(Server(QStringLiteral("stop")));
    // Several passes and reconnect attempts with the server gone.
    vmtest::WaitUntil([] { return false; }, 3000);
    EXPECT_FALSE(GetDataSystem()->Reachable());
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'\n').toStdString();
    EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("%1:").arg(int(OperatorMessage::Icon::Error))));

    ASSERT_TRUE(Server(QStringLiteral("start")));
    // Written while the client still counts the server as gone (its next attempt is later).
    const qint32 whileDown = cardEvent(doorB, ctlB, QStringLiteral("1001"));
    ASSERT_TRUE(shows(whileDown));
    EXPECT_TRUE(GetDataSystem()->Reachable());
    const qint32 after = cardEvent(doorB, ctlB, QStringLiteral("1002"));
    ASSERT_TRUE(shows(after));
    // A few more passes: nothing shows a second time.
    vmtest::WaitUntil([] { return false; }, 3 * TEventLiveGet::Interval);
    ticker.stop();

    EXPECT_EQ(shown, (QList<qint32>{before, atStop, whileDown, after}));
    EXPECT_EQ(boxes.size(), 1) << "told once, not again when it comes back";
    EXPECT_LT(maxGap, 100) << "the event loop stood still for " << maxGap << " ms";
    EXPECT_TRUE(env.LogTitles().contains(QStringLiteral("TDataSystem.Connect")))
        << "the return is in the operation log";
}

TEST_P(DBOutageTest, OneFailedLogInsertWithTheServerThereTellsNobody)
{
    ASSERT_TRUE(env.PeerExec(QStringLiteral("alter table TLog rename to TLogAway")));
    // The insert fails and drops the connection, as after a lost server.
    EXPECT_EQ(GetDataSystem()->DoLog(TAllLog::MakeEntry(QStringLiteral("u"), QStringLiteral("t"),
                                                        QStringLiteral("m"))),
              8);
    ASSERT_TRUE(env.PeerExec(QStringLiteral("alter table TLogAway rename to TLog")));
    startMeasuring();
    // The next operations reconnect through an attempt off the UI thread, which gets through.
    EXPECT_TRUE(vmtest::WaitUntil([] { return GetDataSystem()->GetAreaDataSet().has_value(); }, 3000));
    vmtest::WaitUntil([] { return false; }, 100);
    ticker.stop();
    EXPECT_TRUE(GetDataSystem()->Reachable());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
    EXPECT_LT(maxGap, 100);
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, DBOutageTest, ::testing::Values(1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace
