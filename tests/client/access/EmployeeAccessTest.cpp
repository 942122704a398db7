// An employee's access on both engines: the access change tracker's command-98 rows (only for
// controllers whose share changed, decoded by framecheck.py, none with "PullCmd" off) and the
// client's own access decision.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include "AccessTestEnv.h"
#include "access/TAllEmployee.h"
#include "foundation/DateTimeValue.h"
#include "controllers/THoliday.h"
#include "foundation/TConfig.h"

using namespace vmtest;

namespace {
// Controllers 1 and 2 (one door each, area 0) and 3 (32-door); level 1 grants C1 time zone 1
// (08:00 to 18:00, Monday to Friday), level 2 grants C2 time zone 1, level 3 the 32-door's
// time zone 4 and doors 0..7. Employee 1 uses level 1.
const QStringList kFixture = {
    "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (1, 0, 'C1', 0, TRUE, 0)",
    "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (2, 0, 'C2', 0, TRUE, 0)",
    "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (3, 0, 'C3', 3, TRUE, 0)",
    "INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (1, 1, 'D1', 0)",
    "INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (2, 2, 'D2', 0)",
    "INSERT INTO TDoorTime (ID, DoorID, Item, FrmTime, ToTime, Week6, Week7, Holiday, Deleted) "
    "VALUES (1, 1, 1, 0.3333333333, 0.75, FALSE, FALSE, FALSE, FALSE)",
    "INSERT INTO TDoorTime (ID, DoorID, Item, FrmTime, ToTime, Deleted) VALUES (2, 2, 1, 0, 0.9999, FALSE)",
    "INSERT INTO TDoorTime (ID, DoorID, Item, FrmTime, ToTime, Deleted) VALUES (3, 1, 2, 0, 0.9999, TRUE)",
    "INSERT INTO TACCESS (AccessID, AccessName) VALUES (1, 'One')",
    "INSERT INTO TACCESS (AccessID, AccessName) VALUES (2, 'Two')",
    "INSERT INTO TACCESS (AccessID, AccessName) VALUES (3, 'Three')",
    "INSERT INTO TAccessItems (ID, AccessID, ControlID, DoorID, TzItem, Type) VALUES (1, 1, 1, 1, 1, 0)",
    "INSERT INTO TAccessItems (ID, AccessID, ControlID, DoorID, TzItem, Type) VALUES (2, 1, 1, 1, 2, 0)",
    "INSERT INTO TAccessItems (ID, AccessID, ControlID, DoorID, TzItem, Type) VALUES (3, 2, 2, 2, 1, 0)",
    "INSERT INTO TAccessItems (ID, AccessID, ControlID, TzItem, Type) VALUES (4, 3, 3, 4, 3)",
    "INSERT INTO TAccessItems (ID, AccessID, ControlID, STDoor, Type) VALUES (5, 3, 3, 'FF', 2)",
    "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, pin, ACCESSID, EmpEnable) "
    "VALUES (1, 'E1', 'Ann', '1001', '1234', 1, TRUE)",
};

// 2026-12-16 is a Wednesday.
TDateTime at(int day, int hour, int minute = 0)
{
    // Year and month are fixed, so a case names just the day: 17 is the Thursday after that
    // Wednesday and 19 the Saturday.
    return DateTimeValue::FromQt(QDateTime(QDate(2026, 12, day), QTime(hour, minute)));
}
} // namespace

// SetUp fills the database, loads the access objects and keeps employee 1 in Emp; a test then sets
// the run switches with SetRun, edits Emp and reads the outcome from Rows or CheckAcsSelf.
class EmployeeAccessTest : public AccessTest
{
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
        // The rows must be in the database before LoadAccess and Create, which build the objects
        // from it.
        Exec(kFixture);
        LoadAccess();
        AllEmployee = TAllEmployee::Create();
        Emp = AllEmployee->GetEmployeeByIndex(1);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use Emp
        // without a null check.
        ASSERT_NE(Emp, nullptr);
    }
    void TearDown() override
    {
        delete std::exchange(AllEmployee, nullptr);
        // Both tests begin by expecting a switch to be off, so no test may leave one on.
        SetRun(false, false);
        AccessTest::TearDown();
    }
    static void SetRun(bool pull, bool softAcs)
    {
        // Works on a copy and writes it back whole, so the other run settings keep their values.
        RRunConfig rc = GetConfig()->RunConfig();
        rc.PullCmd = pull;
        rc.SoftDoAcs = softAcs;
        GetConfig()->SetRunConfig(rc);
    }
    // The queued employee frames: controller -> decoded fields.
    QMap<int, QJsonObject> Rows()
    {
        // Holds one entry per controller: a second row for the same controller replaces the first,
        // and since the query orders by ID the newest wins. The map sorts its keys, so callers can
        // compare them with a plain list.
        QMap<int, QJsonObject> out;
        QSqlQuery q(GetDataSystem()->ADOConnection());
        EXPECT_TRUE(q.exec("select ControlID, EmployeeID, Command, Priority, CmdHex from TPullCmd order by ID"));
        while (q.next()) {
            EXPECT_EQ(q.value(2).toInt(), 98);
            EXPECT_EQ(q.value(3).toInt(), 0);
            const QJsonObject r = FrameCheck(q.value(4).toString());
            EXPECT_TRUE(r.value("ok").toBool()) << r.value("error").toString().toStdString();
            out[q.value(0).toInt()] = r.value("fields").toObject();
        }
        // Reading empties the queue, so each call returns just what was queued since the previous
        // one.
        Exec({"DELETE FROM TPullCmd"});
        return out;
    }
    TEmployee *Emp = nullptr;
};

// One chain of edits, where each step starts from the state the previous one left: level 1 to 2,
// back to 1, a phone number, disable, enable, level 3, delete. Moving a step changes which
// controllers the later ones expect.
TEST_P(EmployeeAccessTest, TrackerQueuesOnlyControllersWhoseShareChanged)
{
    REmpData d = Emp->Data();
    // This edit is stored although nothing is queued. It makes level 2 the starting point, so the
    // next edit gains controller 1 and loses controller 2.
    d.Emp.AccessID = 2;
    ASSERT_TRUE(Emp->EditEmp(d));
    EXPECT_TRUE(Rows().isEmpty()) << "\"PullCmd\" off";

    SetRun(true, false);
    d.Emp.AccessID = 1;
    ASSERT_TRUE(Emp->EditEmp(d));
    QMap<int, QJsonObject> rows = Rows();
    ASSERT_EQ(rows.keys(), (QList<int>{1, 2}));
    EXPECT_EQ(rows[1].value("Status").toInt(), 0) << "gained";
    // Time zone n is bit n of the mask: zone 1 gives 1 << 1 = 2. Had the deleted zone 2 been
    // counted, the value would be 2 + 4 = 6.
    EXPECT_EQ(rows[1].value("TZ").toArray().at(0).toInt(), 2) << "time zone 1 (2 is deleted)";
    EXPECT_EQ(rows[1].value("EmpID").toInt(), 1);
    EXPECT_EQ(rows[1].value("Card").toString().size(), 8);
    EXPECT_EQ(rows[2].value("Status").toInt(), 1) << "lost";

    d.Emp.Phone = QStringLiteral("555");
    ASSERT_TRUE(Emp->EditEmp(d));
    EXPECT_TRUE(Rows().isEmpty()) << "nothing the controllers hold changed";

    // The argument is the new enabled state, contrary to what the method name suggests: false
    // disables the employee, true enables him again.
    ASSERT_TRUE(Emp->EditDisable(false));
    rows = Rows();
    ASSERT_EQ(rows.keys(), (QList<int>{1}));
    EXPECT_EQ(rows[1].value("Status").toInt(), 1) << "disabled: removed from his controllers";

    ASSERT_TRUE(Emp->EditDisable(true));
    // The two EditDisable calls did not go through d, so it is read again; the next edit then
    // differs from the current data in the level alone.
    d = Emp->Data();
    d.Emp.AccessID = 3;
    // Called for its side effect: it discards what enabling him queued, so the next call shows the
    // level change alone.
    Rows();
    ASSERT_TRUE(Emp->EditEmp(d));
    rows = Rows();
    ASSERT_EQ(rows.keys(), (QList<int>{1, 3}));
    // Eight bytes of door bits come first, FF being doors 0 to 7, then four bytes of time zones:
    // zone 4 is 1 << 4 = 16, hex 10 in the first byte. Together that is 24 hex digits.
    EXPECT_EQ(rows[3].value("STData").toString().left(24), QStringLiteral("FF00000000000000") + "10000000");

    ASSERT_TRUE(AllEmployee->DeleteEmp(Emp));
    rows = Rows();
    ASSERT_EQ(rows.keys(), (QList<int>{3}));
    EXPECT_EQ(rows[3].value("Status").toInt(), 1);
}

TEST_P(EmployeeAccessTest, OwnAccessDecisionFollowsTheTimeZoneAndTheEmployee)
{
    const QString card = QStringLiteral("1001");
    // The same card, door and time are granted in the table's first case, so this refusal comes
    // from the switch alone.
    EXPECT_FALSE(Emp->CheckAcsSelf(card, {}, 0, 1, 1, at(16, 10))) << "\"SoftDoAcs\" off";
    SetRun(false, true);
    struct Case { TDateTime when; int door; QString card; bool grant; const char *why; };
    // Each later case changes one thing of the first, granted one, so a refusal has a single
    // cause. The zone's limits are fractions of a day: 0.75 x 24 = 18:00.
    const Case cases[] = {
        {at(16, 10), 1, card, true, "Wednesday 10:00 in time zone 1"},
        {at(16, 7, 59), 1, card, false, "before 08:00"},
        {at(16, 18, 30), 1, card, false, "after 18:00 (time zone 2 would allow it, but it is deleted)"},
        {at(19, 10), 1, card, false, "Saturday"},
        {at(16, 10), 1, QStringLiteral("1002"), false, "another card"},
        {at(16, 10), 2, card, false, "a door he has no right on"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Emp->CheckAcsSelf(c.card, {}, 0, c.door, c.door, c.when), c.grant) << c.why;

    // Holidays: time zone 1 does not hold on holidays.
    RHoliday h;
    h.HolidayName = QStringLiteral("H");
    // Equal first and last dates make a holiday of one day, which is why the 17th is still granted
    // below.
    h.FrmTime = h.ToTime = DateTimeValue::FromDate(QDate(2026, 12, 16));
    ASSERT_TRUE(GetHoliday()->AddHoliday(h));
    EXPECT_FALSE(Emp->CheckAcsSelf(card, {}, 0, 1, 1, at(16, 10))) << "holiday";
    EXPECT_TRUE(Emp->CheckAcsSelf(card, {}, 0, 1, 1, at(17, 10)));

    // The end date carries a time of day: 09:00 on the 17th already refuses 10:00 on that same
    // day.
    ASSERT_TRUE(Emp->EditEndDate(at(17, 9)));
    EXPECT_FALSE(Emp->CheckAcsSelf(card, {}, 0, 1, 1, at(17, 10))) << "past his end date";
    // The end date moves past the tested time first, so the last refusal can come only from
    // disabling him.
    ASSERT_TRUE(Emp->EditEndDate(at(30, 9)));
    ASSERT_TRUE(Emp->EditDisable(false));
    EXPECT_FALSE(Emp->CheckAcsSelf(card, {}, 0, 1, 1, at(17, 10))) << "disabled";
}

INSTANTIATE_TEST_SUITE_P(Engines, EmployeeAccessTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "PostgreSQL" : "SQLite"; });
