// The timers' read thread on both engines: reads run off the window's thread over a connection
// of their own and come back in the order asked; a failing read is told once per change of
// the whole road (two readers failing: one notice; the return told when the last gets
// through); a failing read ends a statement the window's thread waits in; a reader destroyed
// while its read waits on the server ends at once, and the read's outcome never arrives.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QThread>

#include "DataTestEnv.h"
#include "OutageWatch.h"
#include "WaitUntil.h"
#include "data/TReadThread.h"
#include "data/TStatementWatch.h"

namespace {

class ReadThreadTest : public ::testing::TestWithParam<int>, public vmtest::TOutageWatch
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(GetParam()));
        ASSERT_TRUE(GetDataSystem()->Connect());
        Watch();
    }
    void TearDown() override { Unwatch(); }
    // A read of one value on the reader's connection, under watch.
    static bool value(TReadThread::RModules &m, const QString &sql, QVariant *out = nullptr)
    {
        if (!m.System.Connect())
            return false;
        QSqlQuery q(m.System.ADOConnection());
        if (!TStatementWatch::Exec(q, sql) || !q.next())
            return false;
        if (out)
            *out = q.value(0);
        return true;
    }
    vmtest::DataEnv env;
};

TEST_P(ReadThreadTest, HandsBackInOrderOffTheWindowThread)
{
    TReadThread reader(QStringLiteral("test"));
    QList<int> done;
    QList<QVariant> got(5);
    QList<bool> offThread(5, false);
    QThread *window = QThread::currentThread();
    for (int i = 0; i < 5; ++i)
        reader.Read(
            [&, i](TReadThread::RModules &m) {
                offThread[i] = QThread::currentThread() != window &&
                               m.System.ADOConnection().connectionName() !=
                                   GetDataSystem()->ADOConnection().connectionName();
                return value(m, QStringLiteral("select %1 + 1").arg(i), &got[i]);
            },
            [&, i](bool ok) {
                EXPECT_TRUE(ok);
                done << i;
            });
    EXPECT_EQ(reader.InFlight(), 5);
    ASSERT_TRUE(vmtest::WaitUntil([&] { return done.size() == 5; }, 10000));
    EXPECT_EQ(done, (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(reader.InFlight(), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(got[i].toInt(), i + 1);
        EXPECT_TRUE(offThread[i]) << "read " << i << " ran on the window's thread or connection";
    }
    EXPECT_FALSE(reader.Failing());
    EXPECT_TRUE(notices.isEmpty());
}

TEST_P(ReadThreadTest, FailuresToldOncePerChangeOfTheRoad)
{
    TReadThread a(QStringLiteral("a")), b(QStringLiteral("b"));
    const auto ask = [](TReadThread &r, bool good, QList<bool> &out) {
        r.Read(
            [good](TReadThread::RModules &m) {
                if (!good)
                    throw std::runtime_error("no such view"); // a read that cannot be done
                return value(m, QStringLiteral("select 1"));
            },
            [&out](bool ok) { out << ok; });
    };
    QList<bool> fromA, fromB;
    // A statement the server refuses fails the read too.
    a.Read([](TReadThread::RModules &m) { return value(m, QStringLiteral("select * from NoSuchTable")); },
           [&](bool ok) { fromA << ok; });
    ask(b, false, fromB);
    ASSERT_TRUE(vmtest::WaitUntil([&] { return fromA.size() == 1 && fromB.size() == 1; }, 10000));
    EXPECT_EQ(fromA, QList<bool>{false});
    EXPECT_EQ(fromB, QList<bool>{false});
    EXPECT_TRUE(a.Failing() && b.Failing());
    EXPECT_EQ(TReadThread::FailingReaders(), 2);
    vmtest::WaitUntil([] { return false; }, 300); // the notices come from the event loop
    const bool server = GetParam() == 1;
    // The data file has no road to tell: only a server that stops answering is told.
    EXPECT_EQ(notices.size(), server ? 1 : 0) << notices.join(u'\n').toStdString();
    EXPECT_EQ(GetDataSystem()->Reachable(), !server);

    ask(a, true, fromA);
    ASSERT_TRUE(vmtest::WaitUntil([&] { return fromA.size() == 2; }, 10000));
    EXPECT_TRUE(fromA[1]);
    EXPECT_FALSE(a.Failing());
    vmtest::WaitUntil([] { return false; }, 300);
    EXPECT_EQ(notices.size(), server ? 1 : 0) << "told back while another reader still fails";

    ask(b, true, fromB);
    ASSERT_TRUE(vmtest::WaitUntil([&] { return fromB.size() == 2; }, 10000));
    EXPECT_EQ(TReadThread::FailingReaders(), 0);
    if (server) {
        ASSERT_TRUE(vmtest::WaitUntil([&] { return notices.size() == 2; }, 3000));
        EXPECT_EQ(notices[1], backText);
        EXPECT_TRUE(GetDataSystem()->Reachable());
        EXPECT_TRUE(GetDataSystem()->Connected()) << "the window's connection opened again";
    }
    vmtest::WaitUntil([] { return false; }, 300);
    EXPECT_EQ(notices.size(), server ? 2 : 0);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_P(ReadThreadTest, DestroyedWhileAReadWaitsOnTheServer)
{
    if (GetParam() != 1)
        GTEST_SKIP() << "a data file has no server to wait on";
    auto reader = std::make_unique<TReadThread>(QStringLiteral("slow"));
    std::atomic<bool> started{false};
    bool done = false;
    reader->Read(
        [&](TReadThread::RModules &m) {
            if (!m.System.Connect())
                return false;
            started = true;
            // Longer than the road's own time-out lets it run: only a cut ends it sooner.
            QSqlQuery q(m.System.ADOConnection());
            return TStatementWatch::Exec(q, QStringLiteral("select pg_sleep(30)"));
        },
        [&](bool) { done = true; });
    ASSERT_TRUE(vmtest::WaitUntil([&] { return started.load(); }, 10000));
    QThread::msleep(100); // the statement is at the server
    QElapsedTimer t;
    t.start();
    reader.reset();
    EXPECT_LT(t.elapsed(), 1500) << "the destruction waited for the read";
    vmtest::WaitUntil([] { return false; }, 300);
    EXPECT_FALSE(done) << "an outcome arrived after the reader was gone";
    EXPECT_TRUE(notices.isEmpty());
}

// The window's thread waiting in a statement of its own when a reader's read does not come
// back: the reader's thread cuts it then (the window could not take the outcome before).
TEST_P(ReadThreadTest, AFailingReadEndsTheWindowsWait)
{
    if (GetParam() != 1)
        GTEST_SKIP() << "a data file has no server to wait on";
    TReadThread reader(QStringLiteral("slow"));
    std::atomic<bool> started{false};
    bool failed = false;
    reader.Read(
        [&](TReadThread::RModules &m) {
            if (!m.System.Connect())
                return false;
            started = true;
            QSqlQuery q(m.System.ADOConnection());
            return TStatementWatch::Exec(q, QStringLiteral("select pg_sleep(30)")); // ended by the road's time-out
        },
        [&](bool ok) { failed = !ok; });
    while (!started)
        QThread::msleep(10);
    QElapsedTimer t;
    t.start();
    QSqlQuery q(GetDataSystem()->ADOConnection());
    EXPECT_FALSE(TStatementWatch::Exec(q, QStringLiteral("select pg_sleep(20)")));
    EXPECT_LT(t.elapsed(), 10000) << "the window's statement ran its course";
    ASSERT_TRUE(vmtest::WaitUntil([&] { return failed; }, 10000));
    ASSERT_TRUE(vmtest::WaitUntil([&] { return notices.size() == 1; }, 3000));
    EXPECT_FALSE(GetDataSystem()->Reachable());
}

INSTANTIATE_TEST_SUITE_P(Engines, ReadThreadTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace
