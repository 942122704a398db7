// The card event query list on both engines: rows resolved through the managers, rows of
// unknown employees, the previous event of a card, progress above 5000 rows, and a failed
// query that answers false instead of looking like an empty day.
#include <QSqlQuery>

#include "AccessTestEnv.h"
#include "access/TAllCardEvent.h"
#include "access/TAllEmployee.h"
#include "data/TMDEvent.h"
#include "foundation/DateTimeValue.h"

using namespace vmtest;

namespace {
// TDateTime counts in days, so the tests add seconds to this value as fractions such as 59.0 /
// 86400.0.
TDateTime today(int h, int m = 0)
{
    return DateTimeValue::FromQt(QDateTime(QDate::currentDate(), QTime(h, m)));
}
} // namespace

// Fixture with one area, controller, door and employee, so an event of employee 1 can be resolved
// at every level, while any other employee id has no row behind it.
class CardEventTest : public AccessTest
{
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
        // These rows go in before the managers and the employee list are created below, and each
        // row refers to ids inserted above it: the door to controller 1, the controller to area 1.
        Exec({"INSERT INTO TArea (AreaID, UpAreaID, AreaName) VALUES (1, 0, 'Hall')",
              "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (1, 1, 'C1', 1, TRUE, 0)",
              "INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (1, 1, 'Gate', 1)",
              "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo) VALUES (1, 'E1', 'Ann', '1001')"});
        LoadAccess();
        AllEmployee = TAllEmployee::Create();
        MDEvent = new TMDEvent();
    }
    void TearDown() override
    {
        // The callbacks are static and outlive a test, while the lambdas put there capture that
        // test's locals by reference. Left set, a later query would call into a finished stack
        // frame.
        TAllCardEvent::OnLoading = {};
        TAllCardEvent::OnLoadingClose = {};
        // The exchange sets the global to null before the destructor runs, so nothing is left
        // pointing at the deleted object.
        delete std::exchange(MDEvent, nullptr);
        delete std::exchange(AllEmployee, nullptr);
        AccessTest::TearDown();
    }
    // Events of one card at the given times, in one transaction.
    void AddEvents(int emp, const QString &card, const QList<TDateTime> &times)
    {
        QSqlDatabase db = GetDataSystem()->ADOConnection();
        // One commit for the whole batch keeps thousands of inserts quick. A failed ASSERT here
        // returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(db.transaction());
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare("INSERT INTO TEvent (EmployeeID, ControlID, DoorID, EventTime, CardNo, EventType) "
                              "VALUES (:e, 1, 1, :t, :c, 11)"));
        for (TDateTime t : times) {
            q.bindValue(":e", emp);
            q.bindValue(":t", DateTimeValue::ToQt(t));
            q.bindValue(":c", card);
            ASSERT_TRUE(q.exec());
        }
        ASSERT_TRUE(db.commit());
    }
};

TEST_P(CardEventTest, RowsAreResolvedThroughTheManagers)
{
    TAllCardEvent list;
    EXPECT_NEAR(list.QData.FrmTime, today(0), 1e-9);
    // The default range ends at 23:59:59. The tolerance of 1e-7 days is about 9 milliseconds.
    EXPECT_NEAR(list.QData.ToTime, today(23, 59) + 59.0 / 86400.0, 1e-7);
    AddEvents(1, "1001", {today(8), today(9), today(10)});
    AddEvents(99, "4242", {today(11)});
    ASSERT_TRUE(list.QCardEvent(list.QData));
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.QData.RecNum, 4);
    // The rows come in time order here: Ann's 08:00 event is index 0 and the 11:00 event of
    // employee 99 is index 3.
    const REventQury &a = list.Items(0);
    EXPECT_EQ(a.Emp.EmployeeName, QStringLiteral("Ann"));
    EXPECT_EQ(a.Control.ControlName, QStringLiteral("C1"));
    EXPECT_EQ(a.AreaStr, QStringLiteral("Hall"));
    EXPECT_EQ(a.Door.DoorName, QStringLiteral("Gate"));
    EXPECT_EQ(a.Event.Door, 1);
    EXPECT_EQ(a.Event.Card, QStringLiteral("1001"));
    const REventQury &gone = list.Items(3);
    EXPECT_EQ(gone.Emp.EmployeeID, 0) << "an employee the cache does not hold";
    EXPECT_EQ(gone.Dept.DeptID, 0);
    EXPECT_EQ(gone.Job.ID, 0);
    EXPECT_EQ(gone.Event.Card, QStringLiteral("4242"));
    EXPECT_NEAR(gone.Event.EventTime, today(11), 1e-7);

    REventQury prev;
    // Of 08:00, 09:00 and 10:00 the answer is 09:00. A card with a single event gets that event,
    // and one without events gets false.
    ASSERT_TRUE(list.QCardEventPrev("1001", 1, prev));
    EXPECT_NEAR(prev.Event.EventTime, today(9), 1e-7) << "the second newest";
    ASSERT_TRUE(list.QCardEventPrev("4242", 99, prev));
    EXPECT_NEAR(prev.Event.EventTime, today(11), 1e-7) << "the only one";
    EXPECT_FALSE(list.QCardEventPrev("7777", 0, prev));

    // The event view gone: the query fails.
    const QString view = GetParam() % 2
                             ? "CREATE VIEW VEvent AS " + Value("select pg_get_viewdef('vevent')").toString()
                             : Value("select sql from sqlite_master where name = 'VEvent'").toString();
    // The definition is saved before the drop. SQLite keeps the full CREATE statement, PostgreSQL
    // returns only the SELECT, hence the added prefix. An empty text stops the test while the view
    // still exists.
    ASSERT_FALSE(view.isEmpty());
    Exec({"DROP VIEW VEvent"});
    EXPECT_FALSE(list.QCardEvent(list.QData)) << "a failed query is not an empty day";
    // The list held four rows from the earlier query, so a failure must also clear them.
    EXPECT_EQ(list.Count(), 0);
    Exec({view});
}

TEST_P(CardEventTest, ProgressOnlyAbove5000Rows)
{
    QList<TDateTime> times;
    // One event per second, from 01:00:00 to 02:23:19, all inside today's default range.
    for (int i = 0; i < 5000; ++i)
        times << today(1) + i / 86400.0;
    AddEvents(1, "1001", times);
    int calls = 0, closes = 0, last = 0;
    TAllCardEvent::OnLoading = [&](qint32 i, qint32 all) {
        ++calls;
        last = i;
        EXPECT_EQ(all, 5001);
    };
    TAllCardEvent::OnLoadingClose = [&] { ++closes; };
    TAllCardEvent list;
    // Exactly 5000 rows is still below the threshold, so the callback stays silent.
    ASSERT_TRUE(list.QCardEvent(list.QData));
    EXPECT_EQ(list.Count(), 5000);
    EXPECT_EQ(calls, 0);
    // Row 5001 crosses the threshold. Progress is then reported once per row, counting from 1, so
    // the last value equals the total.
    AddEvents(1, "1001", {today(3)});
    ASSERT_TRUE(list.QCardEvent(list.QData));
    EXPECT_EQ(calls, 5001);
    EXPECT_EQ(last, 5001);
    // The counter spans both queries, so this also shows that the first one did not fire the close
    // callback.
    EXPECT_EQ(closes, 1);
}

// The view lookup above relies on this numbering: 0 is SQLite and 1 is PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Engines, CardEventTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "PostgreSQL" : "SQLite"; });
