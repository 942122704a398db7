// The employee grids: which employees each filler lists (departments, jobs, the search text
// over levels, departments, jobs and the employee's texts, deleted employees, the map object's
// filter set) and with which ticks; a grid row's photo.
#include <QSqlQuery>

#include "AccessTestEnv.h"
#include "access/TAllEmployee.h"
#include "foundation/TAllObjectFilter.h"
#include "foundation/TPublicObjectUI.h"
#include "foundation/TVirtualStringTree.h"

using namespace vmtest;

namespace {
// Departments Sales (1) > Export (2), Works (3); jobs Driver (1), Clerk (2); level 1 "Night".
const QStringList kStaff = {
    "INSERT INTO TDeptA (DeptID, UpDeptID, DeptName) VALUES (1, 0, 'Sales');",
    "INSERT INTO TDeptA (DeptID, UpDeptID, DeptName) VALUES (2, 1, 'Export');",
    "INSERT INTO TDeptA (DeptID, UpDeptID, DeptName) VALUES (3, 0, 'Works');",
    "INSERT INTO TJob (JobID, JobName) VALUES (1, 'Driver');",
    "INSERT INTO TJob (JobID, JobName) VALUES (2, 'Clerk');",
    "INSERT INTO TACCESS (AccessID, AccessName) VALUES (1, 'Night');",
    "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, DeptID, JobID, ACCESSID, BeKQ, Car, "
    "Deleted) VALUES (1, 'A1', 'Ann', '7', 1, 1, 0, TRUE, 'Export car', FALSE);",
    "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, DeptID, JobID, ACCESSID, BeKQ, Deleted) "
    "VALUES (2, 'B2', 'Bob', '1007', 2, 2, 0, FALSE, FALSE);",
    "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, DeptID, JobID, ACCESSID, BeKQ, Deleted) "
    "VALUES (3, 'C3', 'Cid', '3', 3, 1, 1, TRUE, FALSE);",
    "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, DeptID, JobID, ACCESSID, BeKQ, Deleted) "
    "VALUES (4, 'D4', 'Dan', '4', 2, 1, 0, TRUE, TRUE);",
};

// The listed employees' codes, "*" after a ticked one.
QStringList codes(TVTVModel &m)
{
    // Turns the grid into a list of short texts in node order, so one comparison checks which rows
    // are there, their order and their ticks.
    QStringList out;
    for (const TVirtualNode *n : m.AllNodes()) {
        QString code;
        // A node carries one of two record types, depending on the filler, and the typed GetData
        // tells them apart. Employee ID 0 marks the row for all employees.
        if (const REmpData *d = n->GetData<REmpData>())
            code = d->Emp.EmployeeID == 0 ? QStringLiteral("all") : d->Emp.EmployeeCode;
        else if (const REventDsp *e = n->GetData<REventDsp>())
            code = e->EventID == 0 ? e->Emp.EmployeeCode : QStringLiteral("event?");
        out << code + (n->CheckState == csCheckedNormal ? QStringLiteral("*") : QString());
    }
    return out;
}

// Builds a selection from bare IDs; the other members of each filter item keep their defaults.
TSelectedFilterS ids(std::initializer_list<int> l)
{
    TSelectedFilterS s;
    for (int i : l)
        s.append(RFilterItem{i});
    return s;
}
} // namespace

class EmployeeGridTest : public AccessTest
{
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the code below would run on a half-built environment.
        if (HasFatalFailure())
            return;
        // The operator logged in here has Sales but not Works. The picker and the attendance list
        // therefore leave out C3, while B2 in Export, below Sales, is listed.
        Login({0}, {1});
        Exec(kStaff);
        LoadAccess();
        AllEmployee = TAllEmployee::Create();
    }
    void TearDown() override
    {
        delete std::exchange(AllEmployee, nullptr);
        SetCurUser(nullptr);
        AccessTest::TearDown();
    }
    // One model serves all calls of a test, so a filler that does not clear it adds to the rows of
    // the call before.
    TVTVModel m;
};

TEST_P(EmployeeGridTest, PickerFiltersByDepartmentJobAndSearchText)
{
    // Works (3) is not the operator's department; D4 is deleted.
    const struct
    {
        // 0 stands for no restriction by department or job.
        int dept, job;
        const char *qury;
        QStringList want;
    } cases[] = {
        {0, 0, "", {"A1", "B2*"}},
        {1, 0, "", {"A1", "B2*"}}, // Sales and below
        {2, 0, "", {"B2*"}},
        {0, 1, "", {"A1"}},
        {0, 0, "Export", {"A1", "B2*"}}, // B2 by department name, A1 by his car's text
        {0, 0, "Clerk", {"B2*"}},        // by job name
        {0, 0, "nn", {"A1"}},            // by name
        {0, 0, "zz", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qury);
        // The ID list only sets ticks and does not filter: B2 is ticked wherever it is listed, and
        // A1 is listed without being in the list.
        AllEmployee->ShowInVTV(c.dept, c.job, &m, ids({2}), false, QString::fromUtf8(c.qury));
        EXPECT_EQ(codes(m), c.want) << c.dept << "/" << c.job;
    }
    // With true the filler puts a row for all employees first. ID 0 in the selection ticks that
    // row alone; B2 stays unticked.
    AllEmployee->ShowInVTV(0, 0, &m, ids({0, 1}), true, QString());
    EXPECT_EQ(codes(m), QStringList({"all*", "A1*", "B2"}));
    EXPECT_EQ(m.RootNode()->Child(0)->GetData<REmpData>()->Emp.EmployeeName, TPublicObjectUI::AllNameStr());
    EXPECT_EQ(m.RootNode()->Child(1)->CheckType, ctCheckBox);
}

TEST_P(EmployeeGridTest, AttendanceFormSearchesCardsByNumberAndEndDate)
{
    // "007" is the number 7: card 7 and card 1007 (which holds "7"); a text that is not a
    // number never matches a card.
    AllEmployee->ShowInVTV(false, 0, &m, QStringLiteral("007"), 0, 0);
    EXPECT_EQ(codes(m), QStringList({"A1", "B2"}));
    // The first argument keeps only employees with BeKQ set, which drops B2. C3 has it set too but
    // is outside the operator's departments.
    AllEmployee->ShowInVTV(true, 0, &m, QString(), 0, 0);
    EXPECT_EQ(codes(m), QStringList({"A1"})) << "only employees with attendance";

    RCardPIN card;
    card.Card = QStringLiteral("7");
    card.EndDate = 40000; // 2009-07-06
    ASSERT_TRUE(AllEmployee->GetEmployeeByIndex(1)->EditCard(card));
    card.Card = QStringLiteral("1007");
    // Dates are day numbers, so 50000 falls in 2036. The limit of 45000 used below, in 2023, lies
    // between the two end dates and separates A1 from B2.
    card.EndDate = 50000;
    ASSERT_TRUE(AllEmployee->GetEmployeeByIndex(2)->EditCard(card));
    AllEmployee->ShowInVTV(false, 0, &m, QString(), 0, 45000);
    EXPECT_EQ(codes(m), QStringList({"A1"})) << "end date not later than the given one";
}

TEST_P(EmployeeGridTest, SelectionsAndObjectFiltersIncludeDeletedEmployees)
{
    // The rows do not follow the order of the selection: 4 comes first in it, yet A1 is listed
    // before D4.
    AllEmployee->ShowInVTVX(ids({4, 1}), &m);
    EXPECT_EQ(codes(m), QStringList({"A1", "D4"}));

    AllEmployee->ShowInVTV(AllEmployee->GetEmployeeByIndex(4), 0, &m, QString(), 0);
    EXPECT_EQ(codes(m), QStringList({"A1", "D4", "D4"})) << "appended, not cleared; a deleted one too";

    // Department 1 here means that department alone: the second case lists A1 but not B2 from
    // Export, unlike the picker. An empty list next to a filled one is ignored, so job 2 gives
    // just B2. With and, department 2 holds B2 and D4, job 1 holds A1, C3 and D4, and D4 is in
    // both. The operator's departments do not limit this filler, as C3 shows.
    const struct
    {
        bool andOr;
        TSelectedFilterS emp, dept, job;
        QStringList want;
    } cases[] = {
        {false, {}, {}, {}, {"A1", "B2", "C3", "D4"}}, // no items: everyone
        {false, ids({3}), ids({1}), {}, {"A1", "C3"}},  // employee 3 or department 1
        {false, {}, {}, ids({2}), {"B2"}},
        {true, {}, ids({2}), ids({1}), {"D4"}},   // department 2 and job 1
        {true, ids({0}), {}, {}, {"A1", "B2", "C3", "D4"}}, // 0 stands for all
    };
    for (const auto &c : cases) {
        // A new filter for each case, so no list or option carries over from the one before.
        TAllObjectFilter f;
        f.FFilterOption.FilterAndOr = c.andOr;
        f.Filter(FlEmp) = c.emp;
        f.Filter(FlDept) = c.dept;
        f.Filter(FlJob) = c.job;
        AllEmployee->ShowInVTVX(f, &m);
        EXPECT_EQ(codes(m), c.want);
    }
}

TEST_P(EmployeeGridTest, GridPhotoIsASquareScaledToTheRowHeight)
{
    // The column starts narrower than the photo, so that the widening can be seen.
    m.AddColumn(QStringLiteral("Photo"), 20);
    m.SetDefaultNodeHeight(40);
    TEmployee *e = AllEmployee->GetEmployeeByIndex(1);
    QImage out;
    QImage tall(300, 400, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    // The picture is set on the employee's photo object directly; the test needs no stored photo.
    e->EmpPhoto().Image = tall;
    ASSERT_TRUE(TAllEmployee::ShowPhotoVTV(e, &out, 0, &m));
    // The side is the row height less 3: 40 - 3 = 37, whatever the proportions of the 300 x 400
    // picture.
    EXPECT_EQ(out.size(), QSize(37, 37));
    EXPECT_EQ(m.Column(0).Width, 37) << "the column is widened to the photo";
    EXPECT_EQ(QColor(out.pixel(18, 30)), QColor(Qt::blue));

    QImage narrow(5, 40, QImage::Format_RGB32);
    narrow.fill(Qt::red);
    e->EmpPhoto2().Image = narrow;
    EXPECT_FALSE(TAllEmployee::ShowPhotoVTV2(e, &out, 0, &m)) << "5 pixels wide is no photo";
    // A missing output image and a column index beyond the model's single column are refused
    // through the return value, even though this employee's first photo is good.
    EXPECT_FALSE(TAllEmployee::ShowPhotoVTV(e, nullptr, 0, &m));
    EXPECT_FALSE(TAllEmployee::ShowPhotoVTV(e, &out, 3, &m)) << "no such column";
}

// The returned text becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Engines, EmployeeGridTest, ::testing::Values(0, 1),
                         [](const auto &i) { return i.param ? "PostgreSQL" : "SQLite"; });
