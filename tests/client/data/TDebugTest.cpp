// The debug queue: entries from any thread drained in order on the user-interface thread,
// saved ones written to the operation log (also those of the last moments), the operator's
// code taken on the user-interface thread; and the search boxes' delayed query.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include "WaitUntil.h"

#include <thread>

#include "DataTestEnv.h"
#include "data/TDebug.h"
#include "data/TQueryTimer.h"

namespace {

struct DebugQueue : ::testing::Test
{
    void SetUp() override
    {
        debug = std::make_unique<TDebug>();
        debug->OnSaveLog = [this](const RLog &e) {
            saved << e;
            return true;
        };
        debug->OnDebugEvent = [this](const RLog &e) { shown << e.Msg; };
    }
    std::unique_ptr<TDebug> debug;
    QList<RLog> saved;
    QStringList shown;
};

TEST_F(DebugQueue, TheThreadHasEntriesDrainedInOrderAndOnlySavedOnesWritten)
{
    debug->AddDebug(QStringLiteral("plain"));
    debug->AddDebug(true, QStringLiteral("saved"), QStringLiteral("Door"), true);
    debug->AddDebug(QStringLiteral("u7"), QStringLiteral("Login"), QStringLiteral("given code"), false, true);
    debug->AddDebug(false, QStringLiteral("kept back"), QString(), false, false);
    // Nothing is drained until the user-interface thread turns its event loop.
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_TRUE(vmtest::WaitUntil([&] { return shown.size() == 4; }, 3000)) << shown.size();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("plain"), QStringLiteral("saved"), QStringLiteral("given code"),
                                  QStringLiteral("kept back")}));
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].Msg, QStringLiteral("saved"));
    EXPECT_TRUE(saved[0].Hand && saved[0].Return && saved[0].hasdata);
    EXPECT_EQ(saved[0].Title, QStringLiteral("Door"));
    EXPECT_GT(saved[0].LogTime, 40000.0);
    EXPECT_EQ(saved[1].UserCode, QStringLiteral("u7"));
    EXPECT_TRUE(saved[1].Hand);
    EXPECT_EQ(debug->Count(), 0);
}

TEST_F(DebugQueue, EntriesOfThreeThreadsArriveOnceEachInEachThreadsOrder)
{
    constexpr int perThread = 200;
    std::vector<std::thread> adders;
    for (int t = 0; t < 3; ++t)
        adders.emplace_back([this, t] {
            for (int i = 0; i < perThread; ++i)
                debug->AddDebug(QStringLiteral("%1:%2").arg(t).arg(i));
        });
    for (auto &a : adders)
        a.join();
    ASSERT_TRUE(vmtest::WaitUntil([&] { return shown.size() == 3 * perThread; }, 5000)) << shown.size();
    int next[3] = {0, 0, 0};
    for (const QString &s : shown) {
        const int t = s.section(u':', 0, 0).toInt(), i = s.section(u':', 1).toInt();
        EXPECT_EQ(i, next[t]) << "thread " << t;
        next[t] = i + 1;
    }
}

TEST_F(DebugQueue, OperatorCodeIsTakenOnTheUserInterfaceThread)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(0));
    ASSERT_TRUE(GetDataSystem()->Connect());
    SetCurUser(new TUser(RUser{0, 1, QStringLiteral("admin"), QStringLiteral("Admin"), {}, {}}));
    std::thread([this] { debug->AddDebug(true, QStringLiteral("from a worker"), QStringLiteral("T"), true); }).join();
    debug->AddDebug(true, QStringLiteral("from the ui"), QStringLiteral("T"), true);
    SetCurUser(new TUser(RUser{0, 2, QStringLiteral("night"), QStringLiteral("Night"), {}, {}}));
    debug->Drain();
    ASSERT_EQ(saved.size(), 2);
    // The worker's entry takes the operator at the drain, the other the one when it was added.
    EXPECT_EQ(saved[0].UserCode, QStringLiteral("night"));
    EXPECT_EQ(saved[1].UserCode, QStringLiteral("admin"));
    SetCurUser(nullptr);
}

TEST_F(DebugQueue, SavedEntriesOfTheLastMomentsReachTheLogWhenTheQueueIsFreed)
{
    debug->Stop(); // isExit: the thread posts no more drains and the handlers are cleared
    debug->AddDebug(true, QStringLiteral("last words"), QStringLiteral("Exit"), true);
    debug->AddDebug(QStringLiteral("not saved"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(saved.isEmpty());
    debug.reset();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].Msg, QStringLiteral("last words"));
    EXPECT_TRUE(shown.isEmpty());
}

TEST(DebugQueueLog, SavedEntriesGoToTheOperationLogTable)
{
    vmtest::DataEnv env;
    ASSERT_TRUE(env.Start(0));
    ASSERT_TRUE(GetDataSystem()->Connect());
    AllLog = new TAllLog(env.Folder());
    {
        TDebug debug;
        debug.AddDebug(QStringLiteral("s1"), QStringLiteral("first"), QStringLiteral("m1"), true, true);
        debug.AddDebug(QStringLiteral("s1"), QStringLiteral("never"), QStringLiteral("m2"), true, false);
        debug.AddDebug(QStringLiteral("s1"), QStringLiteral("second"), QStringLiteral("m3"), true, true);
        ASSERT_TRUE(vmtest::WaitUntil([&] { return debug.Count() == 0; }, 3000)) << debug.Count();
    }
    EXPECT_EQ(env.LogTitles(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

TEST(QueryTimer, KeystrokesWithinTheDelayGiveOneQueryWithTheLastTextTrimmed)
{
    constexpr int delay = 300;
    TQueryTimer timer(delay);
    QStringList queries;
    QElapsedTimer sinceLast;
    qint64 firedAfter = -1;
    timer.OnTimerQuery = [&](const QString &s) {
        queries << s;
        firedAfter = sinceLast.elapsed();
    };
    for (const char *typed : {"a", " ab", " abc  "}) {
        timer.DoQuery(QString::fromLatin1(typed));
        sinceLast.start();
        QTest::qWait(delay / 10);
    }
    EXPECT_TRUE(queries.isEmpty());
    ASSERT_TRUE(vmtest::WaitUntil([&] { return queries.size() == 1; }, 2000)) << queries.size();
    EXPECT_EQ(queries.first(), QStringLiteral("abc"));
    EXPECT_GE(firedAfter, delay);
    EXPECT_FALSE(timer.Active());
    QTest::qWait(delay);
    EXPECT_EQ(queries.size(), 1);
}

} // namespace
