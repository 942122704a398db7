// The database server going away under a running client and coming back: the event loop keeps
// turning, the operator is told once when it goes and once when it is back (status bar and text
// log, no box), and every card event shows exactly once afterwards. The
// server is a private cluster (scripts/pgcluster), so that stopping it leaves other tests alone;
// a host that takes connections and never answers is a TCP relay to it that falls silent.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "EventRoadFixture.h"
#include "OutageWatch.h"
#include "PrivateCluster.h"
#include "WaitUntil.h"
#include "data/ErrorBox.h"
#include "data/TEventLiveGet.h"
#include "foundation/OperatorMessage.h"
#include "platform/CodePage936.h"

namespace {

// A TCP port on 127.0.0.1 relayed to the server's Unix socket on a thread of its own. Silent:
// the relayed connections are cut and new ones are taken but never answered, as by a host
// whose server hangs.
class TSilentRelay
{
public:
    explicit TSilentRelay(const std::string &socketPath) : FTarget(socketPath)
    {
        FListen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (FListen < 0 || bind(FListen, reinterpret_cast<sockaddr *>(&a), len) != 0 || listen(FListen, 16) != 0 ||
            getsockname(FListen, reinterpret_cast<sockaddr *>(&a), &len) != 0)
            return;
        FPort = ntohs(a.sin_port);
        FThread = std::thread([this] { loop(); });
    }
    ~TSilentRelay()
    {
        FStop = true;
        if (FThread.joinable())
            FThread.join();
        for (int fd : FHeld)
            close(fd);
        for (auto [a, b] : FPairs)
            close(a), close(b);
        if (FListen >= 0)
            close(FListen);
    }
    int Port() const { return FPort; }
    void SetSilent(bool v) { FSilent = v; }

private:
    void loop()
    {
        char buf[65536];
        bool wasSilent = false;
        while (!FStop) {
            const bool silent = FSilent;
            if (silent && !wasSilent) {
                for (auto [a, b] : FPairs)
                    close(a), close(b);
                FPairs.clear();
            } else if (!silent && wasSilent) {
                for (int fd : FHeld)
                    close(fd);
                FHeld.clear();
            }
            wasSilent = silent;
            std::vector<pollfd> fds{{FListen, POLLIN, 0}};
            for (auto [a, b] : FPairs)
                fds.push_back({a, POLLIN, 0}), fds.push_back({b, POLLIN, 0});
            if (poll(fds.data(), fds.size(), 10) <= 0)
                continue;
            if (fds[0].revents & POLLIN) {
                const int c = accept(FListen, nullptr, nullptr);
                if (c >= 0 && silent)
                    FHeld.push_back(c);
                else if (c >= 0) {
                    const int t = connectTarget();
                    if (t >= 0)
                        FPairs.push_back({c, t});
                    else
                        close(c);
                }
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                auto &pair = FPairs[(i - 1) / 2];
                const int from = fds[i].fd, to = from == pair.first ? pair.second : pair.first;
                if (pair.first < 0)
                    continue;
                const ssize_t n = read(from, buf, sizeof buf);
                if (n <= 0 || write(to, buf, size_t(n)) != n) {
                    close(pair.first), close(pair.second);
                    pair = {-1, -1};
                }
            }
            std::erase_if(FPairs, [](const auto &pair) { return pair.first < 0; });
        }
    }
    int connectTarget() const
    {
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        FTarget.copy(a.sun_path, sizeof a.sun_path - 1);
        if (connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
            close(s);
            return -1;
        }
        return s;
    }

    std::string FTarget;
    int FListen = -1;
    int FPort = 0;
    std::atomic<bool> FStop{false}, FSilent{false};
    std::thread FThread;
    // Only the relay's thread touches these until it ended.
    std::vector<std::pair<int, int>> FPairs;
    std::vector<int> FHeld;
};

// The test server reached through a silent-able relay: the installation is made through it
// (VELMORA_TEST_PGHOST and _PGPORT name the relay while it lives).
class TRelayedServer
{
public:
    TRelayedServer()
        : FOldHost(vmtest::envOrEmpty("VELMORA_TEST_PGHOST")), FOldPort(vmtest::envOrEmpty("VELMORA_TEST_PGPORT")),
          FRelay(FOldHost + "/.s.PGSQL." + FOldPort)
    {
        setenv("VELMORA_TEST_PGHOST", "127.0.0.1", 1);
        setenv("VELMORA_TEST_PGPORT", std::to_string(FRelay.Port()).c_str(), 1);
    }
    ~TRelayedServer()
    {
        setenv("VELMORA_TEST_PGHOST", FOldHost.c_str(), 1);
        setenv("VELMORA_TEST_PGPORT", FOldPort.c_str(), 1);
    }
    bool Ready() const { return !FOldHost.empty() && FRelay.Port() > 0; }
    void SetSilent(bool v) { FRelay.SetSilent(v); }
    // A connection straight to the server, past the relay, to write as the server program does.
    QSqlDatabase Direct()
    {
        const QString name = QStringLiteral("direct");
        if (QSqlDatabase::contains(name))
            return QSqlDatabase::database(name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(QString::fromStdString(FOldHost));
        db.setPort(std::stoi(FOldPort));
        db.setDatabaseName(GetDBLink()->DBConif().SQLDataBase);
        db.setUserName(GetDBLink()->DBConif().SQLUserCode);
        db.open();
        return db;
    }
    void CloseDirect()
    {
        if (QSqlDatabase::contains(QStringLiteral("direct"))) {
            QSqlDatabase::database(QStringLiteral("direct"), false).close();
            QSqlDatabase::removeDatabase(QStringLiteral("direct"));
        }
    }

private:
    std::string FOldHost, FOldPort;
    TSilentRelay FRelay;
};

template <class Server> class OutageTest : public Server, public vmtest::EventRoadTest, public vmtest::TOutageWatch
{
public:
    void SetUp() override
    {
        ASSERT_FALSE(vmtest::envOrEmpty("VELMORA_TEST_PGCLUSTER").empty())
            << "VELMORA_TEST_PGCLUSTER is not set: run the tests through ./test.sh (scripts/testenv)";
        ASSERT_TRUE(this->Ready()) << "the test's own way to the server was not made";
        EventRoadTest::SetUp();
        Watch();
    }
    void TearDown() override
    {
        poller.reset();
        EventRoadTest::TearDown();
        Unwatch();
    }
    void startPoller()
    {
        poller = std::make_unique<TEventLiveGet>(REventDsp(), nullptr, card.get(), hw.get(), lookup.get());
        poller->OnAdd = [this](const REventDsp &r) { shown << r.EventID; };
        // The first pass takes the starting point.
        ASSERT_TRUE(vmtest::WaitUntil([&] { return poller->Started(); }, 10000));
    }
    bool shows(qint32 id, int timeoutMs = 20000)
    {
        return vmtest::WaitUntil([&] { return shown.contains(id); }, timeoutMs);
    }

    std::unique_ptr<TEventLiveGet> poller;
    QList<qint32> shown;
};

class DBOutageTest : public OutageTest<vmtest::TPrivateCluster>
{
};

TEST_P(DBOutageTest, ServerStoppedAndStartedUnderTheRunningPoller)
{
    startPoller();
    const qint32 before = cardEvent(doorB, ctlB, QStringLiteral("1001"));
    ASSERT_TRUE(shows(before));

    startMeasuring();
    // Written just before the server goes: the poller may or may not have read it.
    const qint32 atStop = unmeasured([&] { return cardEvent(doorB, ctlB, QStringLiteral("1002")); });
    env.ClosePeer();
    ASSERT_TRUE(Server(QStringLiteral("stop")));
    // Several passes and reconnect attempts with the server gone.
    vmtest::WaitUntil([] { return false; }, 3000);
    EXPECT_FALSE(GetDataSystem()->Reachable());
    expectToldOnce(false);

    ASSERT_TRUE(Server(QStringLiteral("start")));
    // Written while the client still counts the server as gone (its next attempt is later).
    const qint32 whileDown = unmeasured([&] { return cardEvent(doorB, ctlB, QStringLiteral("1001")); });
    ASSERT_TRUE(shows(whileDown));
    EXPECT_TRUE(GetDataSystem()->Reachable());
    const qint32 after = unmeasured([&] { return cardEvent(doorB, ctlB, QStringLiteral("1002")); });
    ASSERT_TRUE(shows(after));
    // A few more passes: nothing shows a second time.
    vmtest::WaitUntil([] { return false; }, 3 * TEventLiveGet::Interval);
    ticker.stop();

    EXPECT_EQ(shown, (QList<qint32>{before, atStop, whileDown, after}));
    expectToldOnce(true);
    EXPECT_LT(maxGap, 100) << "the event loop stood still for " << maxGap << " ms" << gapAccount();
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
    EXPECT_TRUE(notices.isEmpty()) << notices.join(u'\n').toStdString();
    EXPECT_LT(maxGap, 100);
}

class DBSilentHostTest : public OutageTest<TRelayedServer>
{
public:
    void TearDown() override
    {
        SetSilent(false);
        CloseDirect();
        OutageTest::TearDown();
    }
    qint32 directEvent(const QString &cardNo)
    {
        return InsertCardEvent(Direct(), doorB, ctlB, cardNo, DateTimeValue::Now(), 11, QString());
    }
};

// Each pass would otherwise wait out the 30 s connect time-out on the window's thread.
TEST_P(DBSilentHostTest, HostTakingConnectionsWithoutAnswerFreezesNothing)
{
    startPoller();
    const qint32 before = directEvent(QStringLiteral("1001"));
    ASSERT_TRUE(shows(before));

    startMeasuring();
    SetSilent(true);
    const qint32 whileSilent = unmeasured([&] { return directEvent(QStringLiteral("1002")); });
    vmtest::WaitUntil([] { return false; }, TDataSystem::ProbeUnansweredMs + 1500);
    EXPECT_FALSE(GetDataSystem()->Reachable());
    expectToldOnce(false);
    EXPECT_FALSE(shown.contains(whileSilent));

    SetSilent(false);
    ASSERT_TRUE(shows(whileSilent));
    const qint32 after = unmeasured([&] { return directEvent(QStringLiteral("1001")); });
    ASSERT_TRUE(shows(after));
    vmtest::WaitUntil([] { return false; }, 3 * TEventLiveGet::Interval);
    ticker.stop();

    EXPECT_EQ(shown, (QList<qint32>{before, whileSilent, after}));
    expectToldOnce(true);
    EXPECT_TRUE(GetDataSystem()->Reachable());
    EXPECT_LT(maxGap, 100) << "the event loop stood still for " << maxGap << " ms" << gapAccount();
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, DBSilentHostTest, ::testing::Values(1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

INSTANTIATE_TEST_SUITE_P(PostgreSQL, DBOutageTest, ::testing::Values(1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace
