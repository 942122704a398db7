// The employee cache on both engines: the load with gaps and placeholders (and IDs beyond
// reach), lookups, the reload by card, duplicate checks (and a database that cannot check),
// changes (database, then memory, then the tracker), adding and
// deleting, the tracker's command-98 rows, and the client's own access decision.
#include <QElapsedTimer>
#include <QSqlQuery>

#include <functional>

#include "AccessTestEnv.h"
#include "access/EmpAccessState.h"
#include "access/TAllEmployee.h"
#include "foundation/DateTimeValue.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"

using namespace vmtest;

namespace {
// Builds one insert with an explicit ID; code and name follow from it, so ID 5 becomes E5 and
// Name5. The PIN is the same 1234 for every row.
QString emp(int id, const QString &card, int acs, bool deleted = false, bool enabled = true)
{
    return QStringLiteral("INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, pin, ACCESSID, "
                          "Deleted, EmpEnable) VALUES (%1, 'E%1', 'Name%1', '%2', '1234', %3, %4, %5);")
        .arg(id).arg(card).arg(acs).arg(deleted ? "TRUE" : "FALSE").arg(enabled ? "TRUE" : "FALSE");
}

} // namespace

// Fixture that records operator messages instead of showing them, so that a test can check both
// the answer and what the operator was told. The tests set global hooks and run settings freely;
// TearDown puts them back.
class EmployeeTest : public AccessTest
{
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
        OperatorMessage::SetHandler([this](auto, auto, const QString &, const QString &text) {
            Messages << text;
            return true;
        });
    }
    void TearDown() override
    {
        OperatorMessage::SetHandler({});
        delete std::exchange(AllEmployee, nullptr);
        // The hook is static and the tests give it lambdas that refer to their own locals, so it
        // may not outlive them.
        TMyAcsList::StateOf = {};
        RRunConfig rc = GetConfig()->RunConfig();
        rc.PullCmd = false;
        rc.SoftDoAcs = false;
        rc.MinPinLen = 0;
        GetConfig()->SetRunConfig(rc);
        AccessTest::TearDown();
    }
    // Changes three settings on a copy and leaves the rest of the run configuration alone.
    // Arguments left out reset their setting: SetRun(true) also turns SoftDoAcs off and sets
    // MinPinLen to 0.
    static void SetRun(bool pull, bool softAcs = false, int minPin = 0)
    {
        RRunConfig rc = GetConfig()->RunConfig();
        rc.PullCmd = pull;
        rc.SoftDoAcs = softAcs;
        rc.MinPinLen = minPin;
        GetConfig()->SetRunConfig(rc);
    }
    // IDs 1, 2 and 5; 2 is deleted.
    void LoadEmployees(TAllEmployee::TOnLoading progress = {})
    {
        Exec({emp(1, "1001", -1), emp(2, "1002", -1, true), emp(5, "1005", -1)});
        // The inserts bring their own IDs, which a PostgreSQL identity does not follow. Without
        // this step a later add could be given an ID that is already taken, and the tests that
        // expect 6 as the next one would fail.
        SyncIdentity();
        LoadAccess();
        AllEmployee = TAllEmployee::Create(nullptr, std::move(progress));
    }
    QStringList Messages;
};

TEST_P(EmployeeTest, LoadFillsGapsWithPlaceholdersAndLooksUpByPosition)
{
    QList<QPair<int, int>> calls;
    int reloadsAnswered = 0;
    Exec({emp(1, "1001", -1), emp(2, "1002", -1, true), emp(5, "1005", -1)});
    SyncIdentity();
    LoadAccess();
    // Built in two steps instead of through Create, because the callback uses the global
    // AllEmployee, which has to be set before loading begins.
    AllEmployee = new TAllEmployee();
    AllEmployee->OnLoadingEmp = [&](int i, int all) {
        calls << qMakePair(i, all);
        bool isNew = false;
        // Asks for a reload in the middle of the load. A null answer adds 0, so the sum stays 0
        // only if every such call was turned down.
        reloadsAnswered += AllEmployee->RefreshEmpFrmDBbyCard(QStringLiteral("1001"), isNew) != nullptr;
    };
    AllEmployee->InitAllData();
    EXPECT_EQ(reloadsAnswered, 0) << "no reload by card while loading";
    ASSERT_EQ(AllEmployee->Count(), 5);
    // One call for each row read, not for each position: three rows, against a total of 5, which
    // is the highest ID.
    EXPECT_EQ(calls, (QList<QPair<int, int>>{{1, 5}, {2, 5}, {3, 5}}));
    // Positions count from 0, so 2 and 3 are the places of the missing IDs 3 and 4.
    for (int p : {2, 3}) {
        const REmployee &e = AllEmployee->Items(p)->Emp();
        EXPECT_EQ(e.EmployeeID, p + 1);
        EXPECT_EQ(e.EmployeeCode, QStringLiteral("Delete%1").arg(p + 1));
        EXPECT_EQ(e.CardNo, QStringLiteral("0"));
        EXPECT_EQ(e.AccessID, -1);
        EXPECT_FALSE(e.EmpEnable);
    }
    EXPECT_EQ(AllEmployee->GetEmployeeByIndex(0), nullptr);
    EXPECT_EQ(AllEmployee->GetEmployeeByIndex(6), nullptr);
    // GetEmployeeByIndex counts from 1 and so takes an employee ID, while Items counts from 0.
    // This holds only as long as every gap in the IDs is filled.
    EXPECT_EQ(AllEmployee->GetEmployeeByIndex(3), AllEmployee->Items(2));
    EXPECT_EQ(AllEmployee->GetEmployeeByCard(QStringLiteral("1002")), nullptr) << "deleted";
    EXPECT_NE(AllEmployee->GetEmployeeByIndex(2), nullptr) << "deleted, found by position";
    EXPECT_EQ(AllEmployee->GetEmployeeByCard(QStringLiteral("1005")), AllEmployee->Items(4));
    EXPECT_EQ(AllEmployee->GetEmployeeByCode(QStringLiteral("E1")), AllEmployee->Items(0));
}

TEST_P(EmployeeTest, ReloadByCardBeyondTheListFillsPlaceholdersNotCopies)
{
    LoadEmployees();
    // Written after the load, as if by another console: the list ends at 5 and the row lies three
    // places further on.
    Exec({emp(8, "1008", 3)});
    bool isNew = false;
    TEmployee *e = AllEmployee->RefreshEmpFrmDBbyCard(QStringLiteral("1008"), isNew);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(isNew);
    ASSERT_EQ(AllEmployee->Count(), 8);
    EXPECT_EQ(AllEmployee->Items(7), e);
    for (int p : {5, 6}) {
        const REmployee &g = AllEmployee->Items(p)->Emp();
        EXPECT_EQ(g.EmployeeID, p + 1);
        EXPECT_EQ(g.EmployeeCode, QStringLiteral("Delete%1").arg(p + 1)) << "no phantom copy of employee 8";
        // Employee 8 has access 3, so -1 shows that the places between were made as placeholders
        // and not from that row.
        EXPECT_EQ(g.AccessID, -1);
    }
    // Within the list: the object keeps its identity; New is its deleted flag.
    Exec({"UPDATE TEmployee SET EmployeeName = 'Renamed' WHERE EmployeeID = 1"});
    TEmployee *first = AllEmployee->Items(0);
    // The same pointer has to come back, since other code may hold it; the reload changes the
    // record inside the object.
    EXPECT_EQ(AllEmployee->RefreshEmpFrmDBbyCard(QStringLiteral("1001"), isNew), first);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(first->Emp().EmployeeName, QStringLiteral("Renamed"));
    EXPECT_EQ(AllEmployee->RefreshEmpFrmDBbyCard(QStringLiteral("4242"), isNew), nullptr);
}

TEST_P(EmployeeTest, DuplicateChecks)
{
    LoadEmployees();
    // A minimum PIN length of 4 is what makes the three-character PIN below too short.
    SetRun(false, false, 4);
    // True means the value must not be used, false that nothing stands against it. The second
    // argument is the employee being edited, whose own value does not count, or 0 for a new one.
    // An empty card and card 0 mean no card, which any number of employees may share.
    EXPECT_FALSE(AllEmployee->CheckCard(true, 0, QString()));
    EXPECT_FALSE(AllEmployee->CheckCard(true, 0, QStringLiteral("0")));
    EXPECT_TRUE(AllEmployee->CheckCard(true, 0, QStringLiteral("1001")));
    EXPECT_FALSE(AllEmployee->CheckCard(true, 1, QStringLiteral("1001"))) << "his own card";
    EXPECT_FALSE(AllEmployee->CheckCard(true, 0, QStringLiteral("-5")));
    EXPECT_EQ(Messages.size(), 1) << "the taken card's message";
    Messages.clear();
    EXPECT_TRUE(AllEmployee->CheckCard(true, 0, QStringLiteral("12ab"))) << "not a card number: not usable";
    EXPECT_EQ(Messages.size(), 1) << "and the operator is told";
    // A PIN below the minimum is not looked up for duplicates here, so the answer is false and
    // tells nothing about whether the PIN is acceptable.
    EXPECT_FALSE(AllEmployee->CheckPIN(true, 0, QStringLiteral("123"))) << "shorter than MinPinLen";
    EXPECT_TRUE(AllEmployee->CheckCode(false, 0, QStringLiteral("E5")));
    EXPECT_FALSE(AllEmployee->CheckCode(false, 5, QStringLiteral("E5")));
}

TEST_P(EmployeeTest, AValueTheDatabaseCannotCheckIsRefusedAsADatabaseErrorNotAsUsed)
{
    LoadEmployees();
    // PIN 98765 has five characters and so passes the minimum of 4; a shorter one would be
    // answered without asking the database and the case would test nothing.
    SetRun(false, false, 4);
    // Renaming the table makes the queries fail while the connection stays open, and the rows are
    // back unchanged after the second rename.
    Exec({"ALTER TABLE TEmployee RENAME TO TEmployeeAway"});
    const QString dbError = QString::fromUtf8("数据库错误！");
    struct Case
    {
        const char *what;
        std::function<bool()> check;
        const char *usedText;
    } cases[] = {
        {"card", [] { return AllEmployee->CheckCard(true, 0, QStringLiteral("4242")); }, "该卡已经被使用了!"},
        {"code", [] { return AllEmployee->CheckCode(true, 0, QStringLiteral("Z9")); }, "该工号已经被使用了!"},
        {"person code", [] { return AllEmployee->CheckPersonCode(true, 0, QStringLiteral("P9")); },
         "该号码已经被使用了!"},
        {"PIN", [] { return AllEmployee->CheckPIN(true, 0, QStringLiteral("98765")); },
         "该密码已经被使用了!"},
    };
    for (const Case &k : cases) {
        Messages.clear();
        // When the check itself fails, the answer is the same true as for a value in use, so a
        // caller that looks only at the result still refuses to save.
        EXPECT_TRUE(k.check()) << k.what << ": the save is refused";
        EXPECT_EQ(Messages, QStringList{dbError}) << k.what;
        EXPECT_FALSE(Messages.contains(QString::fromUtf8(k.usedText))) << k.what;
    }
    Exec({"ALTER TABLE TEmployeeAway RENAME TO TEmployee"});
    Messages.clear();
    EXPECT_TRUE(AllEmployee->CheckCode(true, 0, QStringLiteral("E5")));
    EXPECT_EQ(Messages, QStringList{QString::fromUtf8("该工号已经被使用了!")})
        << "a value in use keeps its text";
}

TEST_P(EmployeeTest, ChangesWriteTheDatabaseThenMemoryThenTheTracker)
{
    LoadEmployees();
    SetRun(true);
    // The tracker's view at each call: what the database and the object hold then.
    QStringList seen;
    // The hook notes both sides and then returns the regular state, so the tracker goes on working
    // as it does without the test.
    TMyAcsList::StateOf = [&](const TEmployee &e) {
        seen << QStringLiteral("db=%1 mem=%2")
                    .arg(Value(QStringLiteral("select CardNo from TEmployee where EmployeeID = %1")
                                   .arg(e.Emp().EmployeeID)).toString(), e.Emp().CardNo);
        return EmpAccessState(e);
    };
    TEmployee *e = AllEmployee->GetEmployeeByIndex(1);
    ASSERT_TRUE(e->EditCard(RCardPIN{QStringLiteral("2001"), QStringLiteral("4321"), 0}));
    // Two calls for one change: the first before anything is written, the second when the row and
    // the object both hold the new card. A call between the two writes would show two different
    // cards.
    EXPECT_EQ(seen, (QStringList{"db=1001 mem=1001", "db=2001 mem=2001"}));
    EXPECT_EQ(e->Emp().PIN, QStringLiteral("4321"));
    // Date values count days, so the difference divided by 365.25 gives years; 240 months are 20.
    const double years = (e->Emp().EndDate - DateTimeValue::Now()) / 365.25;
    EXPECT_NEAR(years, 20.0, 0.1) << "no end date given: now + 240 months";

    // A refused change leaves memory as it was (but for the time stamp); the tracker saw only
    // the state before it.
    int calls = 0;
    // The first hook reads TEmployee, which is about to be renamed, so a hook that only counts
    // takes its place.
    TMyAcsList::StateOf = [&](const TEmployee &x) {
        ++calls;
        return EmpAccessState(x);
    };
    Exec({"ALTER TABLE TEmployee RENAME TO TEmployeeGone"});
    EXPECT_FALSE(e->EditDept(7));
    EXPECT_EQ(e->Emp().DeptID, 0);
    EXPECT_FALSE(e->EditDisable(false));
    EXPECT_TRUE(e->Emp().EmpEnable);
    EXPECT_FALSE(e->EditCard(RCardPIN{QStringLiteral("2002"), QString(), 0}));
    EXPECT_EQ(e->Emp().CardNo, QStringLiteral("2001"));
    Exec({"ALTER TABLE TEmployeeGone RENAME TO TEmployee"});
    // EditDisable and EditCard each ask for the state before the change and stop when the write
    // fails. EditDept does not ask the tracker at all.
    EXPECT_EQ(calls, 2) << "before-states of the two tracked changes, no after-states";
    EXPECT_TRUE(e->EditDept(e->Emp().DeptID)) << "the same department needs no database";
}

TEST_P(EmployeeTest, AddAtCountAfterCountAndBeyondKeepsPositions)
{
    LoadEmployees();
    // The deleted row 2 is taken over: the object at position 1 takes the record.
    TEmployee *two = AllEmployee->Items(1);
    REmpData d;
    d.Emp.EmployeeCode = QStringLiteral("N1");
    d.Emp.CardNo = QStringLiteral("3001");
    ASSERT_TRUE(AllEmployee->AddEmployee(d));
    // The object is reused together with the row: pointers to employee 2 now show the new
    // employee.
    EXPECT_EQ(AllEmployee->NewObject(), two);
    EXPECT_EQ(two->Emp().EmployeeCode, QStringLiteral("N1"));
    EXPECT_FALSE(two->Emp().Deleted);
    EXPECT_EQ(AllEmployee->Count(), 5);
    // Count + 1 appends.
    d.Emp.EmployeeCode = QStringLiteral("N2");
    d.Emp.CardNo = QStringLiteral("3002");
    ASSERT_TRUE(AllEmployee->AddEmployee(d));
    EXPECT_EQ(AllEmployee->Count(), 6);
    EXPECT_EQ(AllEmployee->NewObject()->Emp().EmployeeID, 6);
    // Identities consumed behind the cache's back: the new ID lies beyond count + 1.
    for (int i = 0; i < 2; ++i) {
        REmployee x;
        x.EmployeeCode = QStringLiteral("X%1").arg(i);
        // Adds the rows past the cache, which goes on believing that 6 is the last ID; 0 is the
        // answer for success.
        ASSERT_EQ(GetMDCard()->AddEmployee(x), 0);
    }
    // Deleting the rows does not give back their IDs 7 and 8, so the next add gets 9 while the
    // list holds six entries.
    Exec({"DELETE FROM TEmployee WHERE EmployeeCode IN ('X0', 'X1')"});
    d.Emp.EmployeeCode = QStringLiteral("N3");
    d.Emp.CardNo = QStringLiteral("3003");
    ASSERT_TRUE(AllEmployee->AddEmployee(d));
    ASSERT_EQ(AllEmployee->Count(), 9);
    // The rule that the lookup by position rests on: the object at position p holds employee p +
    // 1, whether it is a real one or a placeholder.
    for (int p = 0; p < AllEmployee->Count(); ++p)
        EXPECT_EQ(AllEmployee->Items(p)->Emp().EmployeeID, p + 1);
    EXPECT_EQ(AllEmployee->Items(6)->Emp().EmployeeCode, QStringLiteral("Delete7"));
    EXPECT_EQ(AllEmployee->GetEmployeeByIndex(9)->Emp().EmployeeCode, QStringLiteral("N3"));
}

TEST_P(EmployeeTest, AddedEmployeeHoldsTheCardOfItsRowReusedOrNew)
{
    LoadEmployees(); // row 2 is deleted: the first add takes it over, the second inserts
    for (int format : {0, 3}) {
        SCOPED_TRACE(format);
        GetConfig()->SetReaderDataFormat(format);
        for (int round = 0; round < 2; ++round) {
            // The fixture supplies a deleted row for the first format only, and the first add used
            // it up. Deleting employee 2 again gives the second format a row to take over as well.
            if (format == 3 && round == 0) {
                ASSERT_TRUE(AllEmployee->DeleteEmp(AllEmployee->GetEmployeeByIndex(2)));
            }
            REmpData d;
            d.Emp.EmployeeCode = QStringLiteral("C%1-%2").arg(format).arg(round);
            d.Emp.CardNo = QStringLiteral("3001"); // a card is not part of adding
            ASSERT_TRUE(AllEmployee->AddEmployee(d));
            const TEmployee *n = AllEmployee->NewObject();
            const QString row = Value(QStringLiteral("select CardNo from TEmployee where EmployeeID = %1")
                                          .arg(n->Emp().EmployeeID))
                                    .toString();
            EXPECT_EQ(row, QStringLiteral("0")) << "round " << round;
            // Memory holds the card as the current reader format presents it, so the 0 of the row
            // is converted before comparing. The object has to match what a reload of that row
            // would give, not the 3001 passed in.
            EXPECT_EQ(n->Emp().CardNo, GetConfig()->MastInputCard(row).value()) << "round " << round;
        }
    }
    GetConfig()->SetReaderDataFormat(0);
}

TEST_P(EmployeeTest, AnEmployeeIDFarAboveTheRowsStaysOutOfTheListAndIsLogged)
{
    Exec({emp(1, "1001", -1), emp(100000000, "9009", -1)});
    LoadAccess();
    // Created before the cache, so that lines written during the load are captured.
    AccessLogCapture log;
    QElapsedTimer t;
    t.start();
    AllEmployee = TAllEmployee::Create();
    EXPECT_LT(t.elapsed(), 5000) << "no hundred million placeholders";
    EXPECT_EQ(AllEmployee->Count(), 1);
    EXPECT_EQ(AllEmployee->GetEmployeeByIndex(1)->Emp().CardNo, QStringLiteral("1001"));
    ASSERT_EQ(AccessLogCapture::Lines().filter(QStringLiteral("100000000")).size(), 1);
    // The reload by card does not take it in either; an ID within reach still loads.
    bool isNew = false;
    EXPECT_EQ(AllEmployee->RefreshEmpFrmDBbyCard(QStringLiteral("9009"), isNew), nullptr);
    // The second refusal adds a line of its own to the one from the load.
    EXPECT_EQ(AccessLogCapture::Lines().filter(QStringLiteral("100000000")).size(), 2);
    // The edge of what is accepted: with one entry in the list, this ID lies exactly MaxIDGap
    // beyond it. The list then grows to that length with placeholders between.
    Exec({emp(1 + TAllEmployee::MaxIDGap, "7007", -1)});
    TEmployee *far = AllEmployee->RefreshEmpFrmDBbyCard(QStringLiteral("7007"), isNew);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(AllEmployee->Count(), 1 + TAllEmployee::MaxIDGap);
    EXPECT_EQ(AllEmployee->GetEmployeeByIndex(1 + TAllEmployee::MaxIDGap), far);
}

TEST_P(EmployeeTest, DeleteBlanksTheObjectAndKeepsItsPlace)
{
    LoadEmployees();
    TEmployee *e = AllEmployee->GetEmployeeByIndex(5);
    ASSERT_TRUE(AllEmployee->DeleteEmp(e));
    // The entry stays even though it is the last one; shortening the list would leave pointers to
    // the object invalid.
    EXPECT_EQ(AllEmployee->Count(), 5);
    EXPECT_TRUE(e->Emp().Deleted);
    EXPECT_EQ(e->Emp().CardNo, QStringLiteral("0"));
    EXPECT_TRUE(e->Emp().EmployeeCode.isEmpty() && e->Emp().EmployeeName.isEmpty() && e->Emp().PIN.isEmpty());
    EXPECT_EQ(AllEmployee->GetEmployeeByCard(QStringLiteral("1005")), nullptr);
    // The row stays in the table and is only marked, which is what allows a later add to take it
    // over.
    EXPECT_TRUE(Value("select Deleted from TEmployee where EmployeeID = 5").toBool());
}

INSTANTIATE_TEST_SUITE_P(Engines, EmployeeTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "PostgreSQL" : "SQLite"; });
