// The event dispatcher: one queue from many threads, handlers on the user-interface thread in
// their fixed order, draining while exiting, a throwing handler, destruction during a dispatch.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "WaitUntil.h"
#include <QThread>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "data/ProgramFlags.h"
#include "data/TDebug.h"
#include "data/TEventDsp.h"

namespace {

// Fills in nothing but the ID. The tests tell records apart by EventID alone.
REventDsp record(qint32 id)
{
    REventDsp r;
    r.EventID = id;
    return r;
}

struct EventDispatcher : ::testing::Test
{
    // AppExiting is a global that one test sets to true. It is cleared here and not in that test,
    // so that the following tests get their records dispatched even when that test ends early.
    void TearDown() override { AppExiting = false; }
};

TEST_F(EventDispatcher, RecordsOfThreeThreadsAreDispatchedOnceEachInEachThreadsOrder)
{
    TEventDsp dsp;
    QList<qint32> seen;
    bool onUi = true;
    // onUi is sticky: one call on another thread turns it false, and no later call can set it
    // back.
    dsp.OnEventMap = [&](const REventDsp &r) {
        onUi = onUi && QThread::currentThread() == QCoreApplication::instance()->thread();
        seen << r.EventID;
    };
    constexpr int perThread = 100;
    std::vector<std::thread> adders;
    // Thread t adds the IDs from t * 1000 to t * 1000 + 99, so an ID names its thread and its
    // place: 2057 is record 57 of thread 2.
    for (int t = 0; t < 3; ++t)
        adders.emplace_back([&dsp, t] {
            for (int i = 0; i < perThread; ++i)
                dsp.Add(record(t * 1000 + i));
        });
    for (auto &a : adders)
        a.join();
    ASSERT_TRUE(vmtest::WaitUntil([&] { return seen.size() == 3 * perThread; }, 10000)) << seen.size();
    EXPECT_TRUE(onUi);
    // The threads may interleave in any way, so only the order within each one is checked. After a
    // mismatch the expected place is taken from the ID just seen: 1005 following 1003 fails once
    // (5 against 4), and the next one expected is 6.
    int next[3] = {0, 0, 0};
    for (qint32 id : seen) {
        EXPECT_EQ(id % 1000, next[id / 1000]) << "thread " << id / 1000;
        next[id / 1000] = id % 1000 + 1;
    }
}

TEST_F(EventDispatcher, ABacklogIsHandedOverInBatchesInOrder)
{
    TEventDsp dsp;
    QList<qint32> seen;
    // A hand-over runs its records in one go: a call posted by its first record runs only once
    // the user-interface thread is back in its event loop, after the last one.
    int handOvers = 0, largest = 0, current = 0;
    bool inHandOver = false;
    dsp.OnEventMap = [&](const REventDsp &r) {
        seen << r.EventID;
        if (!inHandOver) {
            inHandOver = true;
            ++handOvers;
            current = 0;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { inHandOver = false; }, Qt::QueuedConnection);
        }
        // The first record of a hand-over sets current back to 0 above, so it counts here as 1.
        largest = std::max(largest, ++current);
    };
    constexpr int backlog = 2000;
    for (int i = 1; i <= backlog; ++i)
        dsp.Add(record(i));
    ASSERT_TRUE(vmtest::WaitUntil([&] { return seen.size() == backlog; }, 30000)) << seen.size();
    for (int i = 0; i < backlog; ++i)
        ASSERT_EQ(seen[i], i + 1) << "position " << i;
    // One record per hand-over would take 2000 of them.
    EXPECT_LE(handOvers, 2 * backlog / TEventDsp::MaxHandOver + 2);
    // The upper bound on the number of hand-overs alone would also accept one that takes the whole
    // backlog and holds up the user interface. This bounds the size of each.
    EXPECT_LE(largest, TEventDsp::MaxHandOver);
}

TEST_F(EventDispatcher, HandlersRunInTheirFixedOrder)
{
    TEventDsp dsp;
    QStringList calls;
    // Makes a handler that notes its own name. The name is kept as a pointer, which is enough
    // because the callers pass string literals.
    const auto slot = [&](const char *name) { return [&calls, name](const REventDsp &) { calls << QString::fromLatin1(name); }; };
    // Assigned in another order than they run.
    dsp.OnEventMain = slot("Main");
    dsp.OnEventWM = slot("WM");
    dsp.OnEventCards = slot("Cards");
    dsp.OnEventCard = slot("Card");
    dsp.OnEvent2 = slot("2");
    dsp.OnEventEmployee = slot("Employee");
    dsp.OnEvent = slot("Event");
    dsp.OnEventMap = slot("Map");
    dsp.Add(record(1));
    // One record passes through all eight handlers, so eight calls mean one each.
    ASSERT_TRUE(vmtest::WaitUntil([&] { return calls.size() == 8; }, 15000)) << calls.size();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("Map"), QStringLiteral("Event"), QStringLiteral("Employee"),
                                  QStringLiteral("2"), QStringLiteral("Card"), QStringLiteral("Cards"),
                                  QStringLiteral("WM"), QStringLiteral("Main")}));
}

TEST_F(EventDispatcher, WithoutHandlerOrWhileExitingRecordsAreTakenOutAndDropped)
{
    {
        TEventDsp dsp;
        for (int i = 1; i <= 5; ++i)
            dsp.Add(record(i));
        // An empty queue is the only sign here that the records were taken out, as no handler is
        // there to see them.
        ASSERT_TRUE(vmtest::WaitUntil([&] { return dsp.Count() == 0; }, 15000)) << dsp.Count();
    }
    int calls = 0;
    {
        TEventDsp dsp;
        dsp.OnEventMap = [&](const REventDsp &) { ++calls; };
        // Set before the first Add, so that no record can be dispatched ahead of the flag.
        AppExiting = true;
        for (int i = 1; i <= 20; ++i)
            dsp.Add(record(i));
        // Destruction waits for the queue to drain; nothing reaches the handler.
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(EventDispatcher, DestructionDispatchesWhatIsStillQueued)
{
    // Declared outside the block because the handler still writes to it while the destructor runs.
    QList<qint32> seen;
    {
        TEventDsp dsp;
        dsp.OnEventMap = [&](const REventDsp &r) { seen << r.EventID; };
        for (int i = 1; i <= 10; ++i)
            dsp.Add(record(i));
    }
    EXPECT_EQ(seen, (QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(EventDispatcher, AThrowingHandlerIsReportedAndDispatchGoesOn)
{
    TDebug debug;
    QList<RLog> reported;
    debug.OnSaveLog = [&](const RLog &e) {
        reported << e;
        return true;
    };
    Debug = &debug;
    TEventDsp dsp;
    QList<qint32> after;
    // Two kinds of failure: record 2 throws a standard exception, whose text must reach the
    // report, and record 3 throws a plain int, which has no text, so the report has to name the
    // event.
    dsp.OnEventMap = [](const REventDsp &r) {
        if (r.EventID == 2)
            throw std::runtime_error("map object failed");
        if (r.EventID == 3)
            throw 42;
    };
    // Runs after OnEventMap for the same record, so finding 2 and 3 in the list shows that a
    // failing handler does not keep the later ones from running.
    dsp.OnEventMain = [&](const REventDsp &r) { after << r.EventID; };
    for (int i = 1; i <= 4; ++i)
        dsp.Add(record(i));
    ASSERT_TRUE(vmtest::WaitUntil([&] { return after.size() == 4; }, 15000)) << after.size();
    ASSERT_TRUE(vmtest::WaitUntil([&] { return reported.size() == 2; }, 15000)) << reported.size();
    Debug = nullptr;
    EXPECT_EQ(after, (QList<qint32>{1, 2, 3, 4}));
    EXPECT_TRUE(reported[0].Msg.contains(QStringLiteral("map object failed")));
    EXPECT_TRUE(reported[1].Msg.contains(QStringLiteral("event 3")));
    EXPECT_EQ(reported[0].Title, QStringLiteral("TEventDsp.DispatchEvent"));
}

TEST_F(EventDispatcher, AHandlerMayDestroyTheDispatcher)
{
    auto *dsp = new TEventDsp;
    QList<qint32> seen;
    bool laterSlotRan = false;
    dsp->OnEventMap = [&](const REventDsp &r) {
        seen << r.EventID;
        // std::exchange clears dsp before the destructor starts, so the wait below sees nullptr.
        // The running lambda belongs to the object being deleted, so nothing may follow the delete
        // here.
        if (r.EventID == 2)
            delete std::exchange(dsp, nullptr);
    };
    dsp->OnEvent = [&](const REventDsp &r) {
        if (r.EventID == 2)
            laterSlotRan = true;
    };
    for (int i = 1; i <= 6; ++i)
        dsp->Add(record(i));
    ASSERT_TRUE(vmtest::WaitUntil([&] { return dsp == nullptr; }, 15000));
    QTest::qWait(50); // the thread ends by itself; nothing more arrives
    // Destroyed from outside, the dispatcher still hands out its queue. Destroyed by its own
    // handler, it drops the rest, here records 3 to 6.
    EXPECT_EQ(seen, (QList<qint32>{1, 2}));
    EXPECT_FALSE(laterSlotRan);
}

} // namespace
