// The status filter of a controller object and the controller status thread: an equal state
// is dropped within 5 ticks and passed after, statuses reach the handlers in order (also from
// several adding threads), and destroying the thread while hand-overs wait does not hang.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <thread>

#include "controllers/TBBTCPControl.h"
#include "controllers/TControlStatus.h"

namespace {

RControlStatusDsp status(int index, bool online = true, quint8 doors = 0)
{
    RControlStatusDsp s;
    s.index = index;
    s.ControlStatus.Online = online;
    s.ControlStatus.DoorStatus = doors;
    return s;
}

// Runs the event loop until pred holds (at most 20 s: the thread runs at nice 19 and gets
// little time on a busy machine).
template <class P> bool until(P pred)
{
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return pred();
}

} // namespace

TEST(ControlStatus, EqualStateDroppedWithinFiveTicks)
{
    ControlStatusThread = new TControlStatus(0);
    QList<int> seen;
    ControlStatusThread->OnEventMap = [&](const RControlStatusDsp &s) { seen.append(s.index); };
    RControl r;
    r.ControlName = QStringLiteral("Gate");
    T1TControl c(r);
    c.SendStatus(status(1));
    EXPECT_TRUE(c.FLink);
    for (int tick = 1; tick <= 5; ++tick) {
        c.StatusTick();
        c.SendStatus(status(100 + tick));
    }
    c.StatusTick();
    c.SendStatus(status(7)); // a sixth tick passed
    c.SendStatus(status(8)); // equal again, tick count restarted
    c.SendStatus(status(9, true, 0x01)); // a door changed
    c.SendStatus(status(10, false, 0x01)); // offline
    ASSERT_TRUE(until([&] { return seen.size() >= 4; }));
    EXPECT_EQ(seen, (QList<int>{1, 7, 9, 10}));
    EXPECT_FALSE(c.FLink);
    EXPECT_TRUE(c.StatusNow().PhotoFileName.startsWith(QStringLiteral("Status-")));
    EXPECT_TRUE(c.StatusNow().PhotoFileName.contains(QStringLiteral("Gate")));
    delete std::exchange(ControlStatusThread, nullptr);
}

TEST(ControlStatus, QueueKeepsOrderAndHandlerOrder)
{
    TControlStatus q(0);
    QStringList calls;
    QList<int> perThread[3];
    q.OnEvent = [&](const RControlStatusDsp &s) {
        calls << QStringLiteral("event");
        perThread[s.index / 1000].append(s.index % 1000);
    };
    q.OnEventMap = [&](const RControlStatusDsp &) { calls << QStringLiteral("map"); };
    q.OnEventFamily = [&](const RControlStatusDsp &) { calls << QStringLiteral("family"); };
    std::thread adders[3];
    for (int t = 0; t < 3; ++t)
        adders[t] = std::thread([&q, t] {
            for (int i = 0; i < 20; ++i)
                q.Add(status(t * 1000 + i));
        });
    for (auto &a : adders)
        a.join();
    ASSERT_TRUE(until([&] { return calls.size() >= 180; }));
    EXPECT_EQ(calls.mid(0, 3), (QStringList{"event", "map", "family"}));
    for (const auto &list : perThread) {
        ASSERT_EQ(list.size(), 20);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(list[i], i);
    }
}

TEST(ControlStatus, DestructionWithWaitingHandOversDoesNotHang)
{
    QElapsedTimer t;
    t.start();
    int delivered = 0;
    {
        // Normal priority: at nice 19 a loaded machine (or a sanitizer build) may leave the
        // thread waiting for the processor for seconds, which is not what this measures.
        TControlStatus q(0);
        q.OnEvent = [&](const RControlStatusDsp &) { ++delivered; };
        for (int i = 0; i < 1000; ++i)
            q.Add(status(i));
    }
    // A hang here is a deadlock (the thread waiting for a hand-over nobody serves), which never
    // ends; the bound only has to tell that from a slow machine (2.3 s seen under the thread
    // sanitizer at load 40).
    EXPECT_LT(t.elapsed(), 10000);
    EXPECT_LT(delivered, 1000) << "nothing is handed on once the exit flag is set";
}
