// The database event poller on both engines: a table of card event and alarm cases (what is
// dispatched once, what never), the controller state fill, rows that fail, and rows that
// PostgreSQL writers commit out of ID order.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include <stdexcept>

#include "EventRoadFixture.h"
#include "WaitUntil.h"
#include "data/TDebug.h"
#include "data/TEventLiveGet.h"

namespace {

// Answers from the rows, but fails for one door ID and takes every controller state; loads
// photos from the database as the employee cache does (a statement of its own per row).
class TRecordingLookup : public TDevLookupRows
{
public:
    using TDevLookupRows::TDevLookupRows;
    void RefreshPhoto(qint32 EmployeeID) override
    {
        QByteArray photo;
        if (PhotoCard && PhotoCard->GetEmpPhoto(EmployeeID, photo) == 0)
            Photos << EmployeeID;
        if (PhotoDelayMs > 0)
            QThread::msleep(PhotoDelayMs); // a large photo to decode
    }
    const RDoor *GetDoorByID(qint32 ID) const override
    {
        if (ID == FailingDoor)
            throw std::runtime_error("door record unreadable");
        return TDevLookupRows::GetDoorByID(ID);
    }
    bool SendStatus(const RControlStatusDsp &AStatus) override
    {
        States << AStatus;
        return true;
    }
    qint32 FailingDoor = -1;
    QList<RControlStatusDsp> States;
    TMDCard *PhotoCard = nullptr;
    QList<qint32> Photos;
    int PhotoDelayMs = 0;
};

class EventLiveGetTest : public vmtest::EventRoadTest
{
public:
    void SetUp() override
    {
        EventRoadTest::SetUp();
        rec = std::make_unique<TRecordingLookup>(GetDataSystem());
        rec->PhotoCard = card.get();
    }
    void TearDown() override
    {
        poller.reset();
        rec.reset();
        EventRoadTest::TearDown();
    }
    // A new poller (timer far away: the test runs the passes) and its first pass.
    void start()
    {
        dispatched.clear();
        poller = std::make_unique<TEventLiveGet>(REventDsp(), nullptr, card.get(), hw.get(), rec.get(), 3600000);
        poller->OnAdd = [this](const REventDsp &r) { dispatched << r; };
        poller->Now = [this] { return clock; };
        poller->PollTimer();
    }
    QList<qint32> ids() const
    {
        QList<qint32> out;
        for (const REventDsp &r : dispatched)
            out << r.EventID;
        return out;
    }

    std::unique_ptr<TRecordingLookup> rec;
    std::unique_ptr<TEventLiveGet> poller;
    QList<REventDsp> dispatched;
    qint64 clock = 1000;
};

struct RPollCase
{
    const char *Name;
    // Rows stored before the poller starts.
    std::function<void(EventLiveGetTest &)> Before;
    // Rows the server program writes while the poller runs; answers the IDs to be dispatched.
    std::function<QList<qint32>(EventLiveGetTest &)> After;
    std::function<void(EventLiveGetTest &, const QList<REventDsp> &)> Check;
};

TEST_P(EventLiveGetTest, CardEventAndAlarmCases)
{
    using T = EventLiveGetTest;
    const QList<RPollCase> cases = {
        // Runs first, on empty tables: the first row of each table after the start is new.
        {"first rows into empty tables", nullptr,
         [](T &t) {
             return QList<qint32>{t.cardEvent(t.doorB, t.ctlB, QStringLiteral("1001")),
                                  t.alarm(t.doorB, t.ctlB)};
         },
         [](T &t, const QList<REventDsp> &d) {
             ASSERT_EQ(d.size(), 2);
             EXPECT_FALSE(d[0].IsAlarm);
             EXPECT_TRUE(d[0].isLive);
             EXPECT_EQ(d[0].Emp.EmployeeID, t.emp1);
             EXPECT_EQ(d[0].Emp.EmployeeName, QStringLiteral("Ann"));
             EXPECT_EQ(d[0].Control.ControlName, QStringLiteral("CtlB"));
             EXPECT_EQ(d[0].Door.DoorName, QStringLiteral("DoorB"));
             EXPECT_EQ(d[0].Event.Door, 1);
             EXPECT_EQ(d[0].Event.EventType, 11);
             EXPECT_TRUE(d[0].PhotoFileName.endsWith(QStringLiteral("-1001")));
             EXPECT_TRUE(d[1].IsAlarm);
             EXPECT_EQ(d[1].Alarm.Door, 1);
             EXPECT_EQ(d[1].Alarm.EventType, 30);
             EXPECT_EQ(d[1].Emp.EmployeeID, 0);
             EXPECT_TRUE(d[1].PhotoFileName.endsWith(QStringLiteral("-CtlB-DoorB")));
         }},
        {"rows stored before the start",
         [](T &t) {
             t.cardEvent(t.doorB, t.ctlB, QStringLiteral("1001"));
             t.cardEvent(t.doorB, t.ctlB, QStringLiteral("1002"));
             t.alarm(t.doorB, t.ctlB);
         },
         [](T &) { return QList<qint32>{}; }, nullptr},
        {"several rows in one pass, in ID order", nullptr,
         [](T &t) {
             return QList<qint32>{t.cardEvent(t.doorB, t.ctlB, QStringLiteral("1002")),
                                  t.cardEvent(t.doorB, t.ctlB, QStringLiteral("1001")),
                                  t.cardEvent(t.doorB, t.ctlB, QStringLiteral("1002"))};
         },
         [](T &t, const QList<REventDsp> &d) {
             ASSERT_EQ(d.size(), 3);
             EXPECT_EQ(d[0].Emp.EmployeeID, t.emp2);
             EXPECT_EQ(d[1].Emp.EmployeeID, t.emp1);
         }},
        {"a batch whose every row reloads a photo or an employee", nullptr,
         [](T &t) {
             // Employees the look-up has not loaded yet: each row reloads one by its card.
             t.employee(QStringLiteral("E3"), QStringLiteral("Cy"), QStringLiteral("2003"));
             t.employee(QStringLiteral("E4"), QStringLiteral("Dee"), QStringLiteral("2004"));
             t.rec->Photos.clear();
             QList<qint32> ids;
             for (const char *c : {"2003", "1001", "2004", "1002", "1001", "2003"})
                 ids << t.cardEvent(t.doorB, t.ctlB, QString::fromLatin1(c));
             return ids;
         },
         [](T &t, const QList<REventDsp> &d) {
             ASSERT_EQ(d.size(), 6);
             QStringList names;
             for (const REventDsp &r : d)
                 names << r.Emp.EmployeeName;
             EXPECT_EQ(names, (QStringList{"Cy", "Ann", "Dee", "Bob", "Ann", "Cy"}));
             EXPECT_EQ(t.rec->Photos, (QList<qint32>{t.emp1, t.emp2, t.emp1, d[5].Emp.EmployeeID}));
         }},
        {"modify 1 is never shown", nullptr,
         [](T &t) {
             const qint32 id = t.cardEvent(t.doorB, t.ctlB, QStringLiteral("1001"));
             t.env.PeerExec(QStringLiteral("update TEvent set modify = 1 where EventID = %1").arg(id));
             return QList<qint32>{};
         },
         nullptr},
        {"controller outside the operator's areas", nullptr,
         [](T &t) {
             t.cardEvent(t.doorA, t.ctlA, QStringLiteral("1001"));
             t.cardEvent(t.doorNone, t.ctlNone, QStringLiteral("1001"));
             t.alarm(t.doorA, t.ctlA);
             return QList<qint32>{};
         },
         [](T &t, const QList<REventDsp> &) {
             // The read position still moved past them.
             EXPECT_EQ(t.poller->LastEvent().EventID,
                       t.env.PeerValue(QStringLiteral("select max(EventID) from TEvent")).toInt());
             EXPECT_EQ(t.poller->LastAlarm().EventID,
                       t.env.PeerValue(QStringLiteral("select max(EventID) from TAlarm")).toInt());
         }},
        {"unknown controller and door, card nobody holds", nullptr,
         [](T &t) {
             return QList<qint32>{t.cardEvent(4242, 999, QStringLiteral("7777")), t.alarm(4242, 999)};
         },
         [](T &, const QList<REventDsp> &d) {
             ASSERT_EQ(d.size(), 2);
             for (const REventDsp &r : d) {
                 EXPECT_EQ(r.Control.ControlID, 0);
                 EXPECT_TRUE(r.Control.ControlName.isEmpty());
                 EXPECT_EQ(r.Door.DoorID, 0);
                 EXPECT_TRUE(r.Door.DoorName.isEmpty());
             }
             EXPECT_EQ(d[0].Emp.EmployeeID, 0);
             EXPECT_TRUE(d[0].Emp.EmployeeName.isEmpty());
             EXPECT_EQ(d[0].Event.Card, QStringLiteral("7777"));
         }},
        {"event time not after 1900", nullptr,
         [](T &t) {
             t.cardEvent(t.doorB, t.ctlB, QStringLiteral("1001"), 11, 1.5);
             t.alarm(t.doorB, t.ctlB, 30, 2.0);
             return QList<qint32>{t.cardEvent(t.doorB, t.ctlB, QStringLiteral("1001"), 11, 2.5)};
         },
         nullptr},
        {"a row that fails is logged once and passed over", nullptr,
         [](T &t) {
             t.rec->FailingDoor = t.doorNone;
             t.cardEvent(t.doorNone, t.ctlB, QStringLiteral("1001"));
             return QList<qint32>{t.cardEvent(t.doorB, t.ctlB, QStringLiteral("1002"))};
         },
         [](T &t, const QList<REventDsp> &) {
             t.rec->FailingDoor = -1;
             ASSERT_NE(Debug, nullptr);
             Debug->Drain();
         }},
        {"the card of a different employee than the row names", nullptr,
         [](T &t) {
             // The server program found employee 1 by the card; the card is now employee 2's.
             const qint32 id = t.cardEvent(t.doorB, t.ctlB, QStringLiteral("1001"));
             t.env.PeerExec(QStringLiteral("update TEvent set CardNo = '1002' where EventID = %1").arg(id));
             return QList<qint32>{id};
         },
         [](T &t, const QList<REventDsp> &d) {
             ASSERT_EQ(d.size(), 1);
             EXPECT_EQ(d[0].Emp.EmployeeID, t.emp2);
         }},
    };
    QList<RLog> logged;
    TDebug debug;
    debug.OnSaveLog = [&](const RLog &e) {
        logged << e;
        return true;
    };
    Debug = &debug;
    for (const RPollCase &c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Before)
            c.Before(*this);
        start();
        const QList<qint32> expected = c.After(*this);
        poller->PollTimer();
        poller->PollTimer(); // nothing is dispatched twice, and nothing is read again
        EXPECT_EQ(ids(), expected);
        if (c.Check)
            c.Check(*this, dispatched);
    }
    Debug = nullptr;
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].Msg.contains(QStringLiteral("door record unreadable")));
    EXPECT_EQ(logged[0].Title, QStringLiteral("TEventLiveGet.PollCardEvents"));
}

TEST_P(EventLiveGetTest, EsdValueSplitsIntoItsTwoBytes)
{
    configure({{"OEM", "UseESD", "1"}});
    start();
    const qint32 id = InsertCardEventESD(env.Peer(), doorB, ctlB, QStringLiteral("1001"), DateTimeValue::Now(), 11,
                                         QString(), 0x0102);
    poller->PollTimer();
    ASSERT_EQ(ids(), QList<qint32>{id});
    EXPECT_EQ(dispatched[0].ESD, 1);
    EXPECT_EQ(dispatched[0].ESDResult, 2);
    EXPECT_EQ(dispatched[0].Event.ESDResult, 2);
}

TEST_P(EventLiveGetTest, EveryKnownControllerGetsAFreshStateRecord)
{
    // A type this client does not know (12) keeps the controller's own type; nothing of one
    // row carries over to the next.
    ASSERT_TRUE(env.PeerExec(
        QStringLiteral("update TControl set Type = 12, dooropen = 5, online = %1 where ControlID = %2")
            .arg(GetParam() == 1 ? QStringLiteral("true") : QStringLiteral("1"))
            .arg(ctlB)));
    ASSERT_TRUE(env.PeerExec(QStringLiteral("update TControl set Type = 9 where ControlID = %1").arg(ctlA)));
    ASSERT_TRUE(env.PeerExec(QStringLiteral("insert into TControl (Name, Type) values ('Later', 1)")));
    start(); // the first pass polls the states too
    ASSERT_EQ(rec->States.size(), 3); // the row added after the look-up's load is skipped
    QMap<qint32, RControlStatusDsp> byID;
    for (const RControlStatusDsp &s : rec->States)
        byID[s.Control.ControlID] = s;
    EXPECT_EQ(byID[ctlA].Control.ControlType, KVYW6100);
    EXPECT_EQ(byID[ctlB].Control.ControlType, KVDoor2);
    EXPECT_EQ(byID[ctlB].ControlStatus.DoorStatus, 5);
    EXPECT_TRUE(byID[ctlB].ControlStatus.Online);
    EXPECT_TRUE(byID[ctlB].ControlStatus.AEnable);
    EXPECT_EQ(byID[ctlNone].ControlStatus.DoorStatus, 0);
    EXPECT_FALSE(byID[ctlNone].ControlStatus.Online);
    // The rows stand-in has no controller objects: every state is skipped.
    EXPECT_FALSE(lookup->SendStatus(byID[ctlA]));
}

TEST_P(EventLiveGetTest, ExitingEndsThePollingAtTheNextTick)
{
    start();
    const qint32 id = cardEvent(doorB, ctlB, QStringLiteral("1001"));
    poller->SetExiting(true);
    poller->PollTimer();
    EXPECT_TRUE(poller->CanExit());
    EXPECT_FALSE(poller->Timer()->isActive());
    EXPECT_TRUE(dispatched.isEmpty());
    poller->SetExiting(false);
    poller->PollTimer();
    EXPECT_EQ(ids(), QList<qint32>{id});
    EXPECT_TRUE(poller->Timer()->isActive());
}

// A backlog larger than one pass takes is read in full batches, in order, none lost or doubled
// at the batch's end.
TEST_P(EventLiveGetTest, ABacklogLargerThanABatchFollowsInTheNextPass)
{
    start();
    QList<qint32> written;
    ASSERT_TRUE(env.Peer().transaction());
    for (qsizetype i = 0; i < TEventLiveGet::MaxBatch + 3; ++i)
        written << cardEvent(doorB, ctlB, QStringLiteral("1001"));
    ASSERT_TRUE(env.Peer().commit());
    poller->PollTimer();
    EXPECT_EQ(ids(), written.mid(0, TEventLiveGet::MaxBatch));
    poller->PollTimer();
    poller->PollTimer();
    EXPECT_EQ(ids(), written);
}

// The dispatcher hands records to the map through the event loop: a timer pass whose rows are
// slow to fill lets the first rows show before the last are filled, instead of holding them all.
TEST_P(EventLiveGetTest, ATimerPassShowsRowsWhileItFillsTheRest)
{
    rec->PhotoDelayMs = 5;
    poller = std::make_unique<TEventLiveGet>(REventDsp(), nullptr, card.get(), hw.get(), rec.get(), 20);
    QList<qint32> shown;
    QList<qsizetype> filledWhenShown;
    poller->OnAdd = [&](const REventDsp &r) {
        QMetaObject::invokeMethod(
            poller.get(),
            [&, id = r.EventID] {
                shown << id;
                filledWhenShown << rec->Photos.size();
            },
            Qt::QueuedConnection);
    };
    ASSERT_TRUE(vmtest::WaitUntil([&] { return poller->Started(); }, 10000)); // the starting point
    rec->Photos.clear();
    // One commit: the rows come in one batch.
    QList<qint32> written;
    ASSERT_TRUE(env.Peer().transaction());
    for (int i = 0; i < 20; ++i)
        written << cardEvent(doorB, ctlB, QStringLiteral("1001"));
    ASSERT_TRUE(env.Peer().commit());
    ASSERT_TRUE(vmtest::WaitUntil([&] { return shown.size() >= written.size(); }, 10000));
    vmtest::WaitUntil([] { return false; }, 100);
    EXPECT_EQ(shown, written);
    EXPECT_EQ(rec->Photos.size(), written.size());
    EXPECT_LT(filledWhenShown.first(), written.size()) << "the map waited for the whole batch";
}

INSTANTIATE_TEST_SUITE_P(Engines, EventLiveGetTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

// Two server connections insert at once; the one that took the lower ID commits last.
class EventLiveGetServerTest : public EventLiveGetTest
{
};

TEST_P(EventLiveGetServerTest, RowsCommittedOutOfIdOrderAreEachDispatchedOnce)
{
    start();
    QSqlDatabase late = env.Peer();
    QSqlDatabase other = GetDBLink()->AddDatabase(GetDBLink()->DBConif(), QStringLiteral("writer2"), 10);
    ASSERT_TRUE(other.open()) << other.lastError().text().toStdString();
    {
        QSqlQuery(late).exec(QStringLiteral("begin"));
        const qint32 low = InsertCardEvent(late, doorB, ctlB, QStringLiteral("1001"), DateTimeValue::Now(), 11, {});
        const qint32 high = InsertCardEvent(other, doorB, ctlB, QStringLiteral("1002"), DateTimeValue::Now(), 11, {});
        ASSERT_LT(low, high);
        poller->PollTimer();
        EXPECT_EQ(ids(), QList<qint32>{high});
        EXPECT_EQ(poller->OpenCardGaps(), 1);
        clock += 5000; // within the wait
        QSqlQuery(late).exec(QStringLiteral("commit"));
        poller->PollTimer();
        poller->PollTimer();
        EXPECT_EQ(ids(), (QList<qint32>{high, low}));
        EXPECT_EQ(poller->OpenCardGaps(), 0);
    }
    {
        // A rolled-back insert leaves a gap for good: it is given up after the wait.
        QSqlQuery(late).exec(QStringLiteral("begin"));
        const qint32 lost = InsertCardEvent(late, doorB, ctlB, QStringLiteral("1001"), DateTimeValue::Now(), 11, {});
        QSqlQuery(late).exec(QStringLiteral("rollback"));
        const qint32 next = InsertCardEvent(other, doorB, ctlB, QStringLiteral("1001"), DateTimeValue::Now(), 11, {});
        poller->PollTimer();
        EXPECT_EQ(poller->OpenCardGaps(), 1);
        clock += TEventLiveGet::GapOpenMs;
        poller->PollTimer();
        EXPECT_EQ(poller->OpenCardGaps(), 0);
        EXPECT_EQ(dispatched.last().EventID, next);
        EXPECT_FALSE(ids().contains(lost));
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("writer2"));
}

INSTANTIATE_TEST_SUITE_P(Engines, EventLiveGetServerTest, ::testing::Values(1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace
