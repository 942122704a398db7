// Areas, departments, jobs and holidays on both engines: tree shapes whatever the row order,
// the operator filters (also after a new login), paths, selection filters and fillers.
#include <QComboBox>

#include "ControllersTestEnv.h"
#include "foundation/TConfig.h"
#include "foundation/TVirtualStringTree.h"
#include "foundation/OperatorMessage.h"
#include "platform/IniFile.h"

using namespace vmtest;

namespace {

// The name goes into the SQL text as it stands, so a name with an apostrophe would end the literal
// early. It is filled in last, so a percent sign and digit inside it are not taken for a place
// marker.
QString area(int id, int up, const QString &name)
{
    return QStringLiteral("insert into TArea (AreaID, UpAreaID, AreaName) values (%1, %2, '%3')")
        .arg(id).arg(up).arg(name);
}
// Builds a department row the way the area helper does, with the same limit on apostrophes. An
// UpDeptID of 0 puts the department at the top level.
QString dept(int id, int up, const QString &name)
{
    return QStringLiteral("insert into TDeptA (DeptID, UpDeptID, DeptName) values (%1, %2, '%3')")
        .arg(id).arg(up).arg(name);
}

} // namespace

// Adds nothing to the base fixture. It exists so that these tests form a suite of their own, which
// the instantiation at the end of the file runs once for each engine.
class OrganisationTest : public ControllersTest
{
};

// Building A (1) > Floor 2 (2) > Lobby (3); Building B (4) > Hall (5) > Room (6); area 7 hangs
// under -1 (the root); area 8 names parent 9 which comes later in table order; 20 names a
// parent that does not exist. A chain 10 > 11 > ... > 19 is ten levels deep.
TEST_P(OrganisationTest, AreaTreeShapeFiltersAndPaths)
{
    // The order of the rows is part of the test: 8 is inserted before its parent 9, so a loader
    // that attached children in one pass over the rows would lose it.
    QStringList rows{area(1, 0, "Building A"), area(2, 1, "Floor 2"), area(3, 2, "Lobby"),
                     area(4, 0, "Building B"), area(5, 4, "Hall"),    area(6, 5, "Room"),
                     area(7, -1, "Yard"),      area(8, 9, "Late child"), area(9, 0, "Late parent"),
                     area(20, 99, "Orphan")};
    // Area 10 gets parent 0 and each later one the area before it, so 19 ends up below L10, L11
    // and so on up to L18.
    for (int i = 10; i < 20; ++i)
        rows << area(i, i == 10 ? 0 : i - 1, QStringLiteral("L%1").arg(i));
    Exec(rows);
    // The operator holds only area 5, which decides the visibility table further down.
    Login({5});
    TAllArea tree;

    EXPECT_EQ(tree.GetObj(3, 0)->Owner(), tree.GetObj(2, 0));
    EXPECT_EQ(tree.GetObj(7, 0)->Owner(), &tree) << "UpAreaID -1 hangs under the root";
    ASSERT_NE(tree.GetObj(8, 0), nullptr) << "a child read before its parent is attached";
    EXPECT_EQ(tree.GetObj(8, 0)->Owner(), tree.GetObj(9, 0));
    EXPECT_EQ(tree.GetObj(20, 0), nullptr) << "a row without a parent is left out";
    ASSERT_NE(tree.GetObj(19, 0), nullptr) << "ten levels down is found";

    // Area 5 is granted and 6 lies under it, so both are visible. The grant does not reach
    // upwards, so parent 4 stays hidden, and so does the root 0. Area 20 has a row but was left
    // out of the tree, and it is hidden as well.
    struct
    {
        int areaID;
        bool visible;
    } cases[] = {{5, true}, {6, true}, {4, false}, {1, false}, {0, false}, {20, false}, {19, false}, {-1, false}};
    for (const auto &c : cases)
        EXPECT_EQ(tree.AreaInUser(c.areaID), c.visible) << "area " << c.areaID;

    EXPECT_EQ(tree.AreaPath(3), QStringLiteral("Building A|Floor 2|Lobby"));
    EXPECT_EQ(tree.AreaPath(6), QStringLiteral("Building B|Hall|Room")) << "no name of the first branch";
    // The path holds the ten names L10 to L19, and ten names have nine bars between them.
    EXPECT_EQ(tree.AreaPath(19).count(u'|'), 9);
    EXPECT_EQ(tree.AreaPath(99), QString());

    // The pairs read "source lies in dec". Area 3 is in 1 through its ancestors, but 1 is not in
    // 3. A dec of 0 takes in even the unknown area 42, and an unknown dec such as 77 lets 3
    // through. With a dec of -1 the unknown source 42 is refused, while 0 and 6 are accepted.
    struct
    {
        int source, dec;
        bool in;
    } other[] = {{3, 0, true}, {42, 0, true}, {3, 1, true}, {1, 3, false}, {3, 77, true}, {42, -1, false},
                 {0, -1, true}, {6, -1, true}};
    for (const auto &c : other)
        EXPECT_EQ(tree.AreaInOther(c.source, c.dec), c.in) << c.source << " in " << c.dec;
}

TEST_P(OrganisationTest, AreaFlagsFollowEveryLogin)
{
    Exec({area(1, 0, "A"), area(2, 1, "B"), area(3, 0, "C")});
    Login({});
    // This one tree is kept through every login below and never built again by the test, so the
    // flags have to follow the current operator and not the one who was logged in when the tree
    // was made.
    TAllArea tree;
    EXPECT_FALSE(tree.AreaInUser(0));
    EXPECT_FALSE(tree.AreaInUser(2));
    EXPECT_FALSE(tree.AreaInUser(55)) << "an unknown area follows the root: hidden";
    // An entry for area 0 opens the root, and with it the areas below it. The unknown area 55
    // follows the root and turns visible too.
    Login({0});
    EXPECT_TRUE(tree.AreaInUser(0));
    EXPECT_TRUE(tree.AreaInUser(2));
    EXPECT_TRUE(tree.AreaInUser(55));
    // Area 2 is visible only through its parent 1. Area 3 is a sibling of 1, so the grant does not
    // reach it.
    Login({1});
    EXPECT_TRUE(tree.AreaInUser(2));
    EXPECT_FALSE(tree.AreaInUser(3));
    // With nobody logged in the area is hidden again, so a null operator must not leave the flags
    // of the last login standing.
    SetCurUser(nullptr);
    EXPECT_FALSE(tree.AreaInUser(2));
}

TEST_P(OrganisationTest, AreaFillers)
{
    Exec({area(1, 0, "A"), area(2, 1, "B"), area(3, 0, "C")});
    Login({0});
    TAllArea tree;
    QComboBox box;
    tree.ShowInCBox(true, &box);
    // There are three areas but four entries, because an extra one with data -1 comes first.
    ASSERT_EQ(box.count(), 4);
    EXPECT_EQ(box.itemData(0).toInt(), -1);
    EXPECT_EQ(box.itemData(2, kComboIndentRole).toInt(), 2);
    // The entry is chosen by its area ID and not by its row, which is also how the check after the
    // refill finds out whether the selection was kept.
    box.setCurrentIndex(box.findData(3));
    tree.ShowInCBox(true, &box);
    EXPECT_EQ(box.currentData().toInt(), 3) << "the same area stays selected across a refill";

    TVTVModel model;
    TSelectedFilterS sel;
    sel.append(RFilterItem{2});
    tree.ShowInVTVList(true, sel, &model);
    ASSERT_EQ(model.TotalCount(), 4u);
    // Stays 0 if no node is ticked. If several are, the last one visited wins.
    int ticked = 0;
    for (TVirtualNode *n : model.AllNodes())
        if (n->CheckState == csCheckedNormal)
            ticked = n->GetData<RAreaData>()->AreaID;
    EXPECT_EQ(ticked, 2);

    // Fills the same model again, this time as a tree: a single top node holds the areas, so its
    // child 0 is an area and that area's child is one level deeper. The two levels must get
    // different kinds of check box.
    tree.ShowInVTV(true, &model);
    ASSERT_EQ(model.RootNodeCount(), 1u);
    TVirtualNode *top = model.GetFirst()->Child(0);
    EXPECT_EQ(top->CheckType, ctCheckBox);
    EXPECT_EQ(top->Child(0)->CheckType, ctTriStateCheckBox);
}

TEST_P(OrganisationTest, DepartmentsNamesFiltersAndFlags)
{
    Exec({dept(1, 0, "Top"), dept(2, 1, "Sub"), dept(3, 0, "Other"), dept(4, 2, "Deep")});
    Login({}, {1});
    TAllDept *d = GetAllDept();
    // Department 0 gives an empty name, but an unknown ID gives the text "0", so callers cannot
    // test for an empty string to find a missing department.
    EXPECT_EQ(d->GetObjMap(0), QString());
    EXPECT_EQ(d->GetObjMap(99), QStringLiteral("0"));
    EXPECT_EQ(d->DeptPath(2), QStringLiteral("Top|Sub"));
    // The flag is written to the file and the loaded configuration is then freed, so that the next
    // use reads the file again. Without that step the old setting could still be in force.
    IniFile(env.Folder() + QStringLiteral("/Config.ini")).WriteBool(QStringLiteral("CONFIG"), QStringLiteral("ShowFullDeptName"), true);
    FreeConfig();
    EXPECT_EQ(d->GetObjText(4), QStringLiteral("Top|Sub|Deep"));

    // The operator holds department 1, which reaches 2 and, through 2, also 4. Department 3 stands
    // beside it and stays hidden, as do the root 0 and the unknown 99.
    struct
    {
        int id;
        bool visible;
    } cases[] = {{1, true}, {2, true}, {4, true}, {3, false}, {0, false}, {99, false}};
    for (const auto &c : cases)
        EXPECT_EQ(d->DeptInUser(c.id), c.visible) << "department " << c.id;
    Login({}, {0});
    for (int id : {0, 1, 3, 99})
        EXPECT_TRUE(d->DeptInUser(id)) << "an entry 0 opens every department, " << id;

    // Departments differ from areas here: an area test against the unknown selection 77 is true, a
    // department test is false.
    EXPECT_FALSE(d->DeptInOther(2, 77)) << "a selection that is not in the tree is false";
    EXPECT_TRUE(d->DeptInOther(4, 1));
    EXPECT_FALSE(d->DeptInOther(3, 1));
    EXPECT_TRUE(d->DeptInOther(3, -1));

    // An empty search text returns false and leaves the selection empty. The text "e" is found
    // inside names: Other and Deep have it, Top and Sub do not.
    TSelectedFilterS sel;
    EXPECT_FALSE(d->Filter(QString(), sel));
    EXPECT_TRUE(sel.isEmpty());
    EXPECT_TRUE(d->Filter(QStringLiteral("e"), sel));
    EXPECT_EQ(sel.size(), 2) << "Other and Deep";
}

TEST_P(OrganisationTest, JobsLookupsAndCombo)
{
    // A job with ID 0 is stored on purpose: GetJobByID finds the row, yet GetJob still gives no
    // name for it.
    Exec({QStringLiteral("insert into TJob (JobID, JobName) values (0, 'Zero')"),
          QStringLiteral("insert into TJob (JobID, JobName) values (4, 'Guard')"),
          QStringLiteral("insert into TJob (JobID, JobName) values (5, 'Clerk')")});
    TJobManage *j = GetJobManage();
    EXPECT_EQ(j->GetJob(0), QString()) << "ID 0 never has a name";
    ASSERT_NE(j->GetJobByID(0), nullptr);
    EXPECT_EQ(j->GetJob(5), QStringLiteral("Clerk"));
    // An unknown ID gives a record with ID 0 and not an error. As a job 0 can exist, the ID in the
    // result alone does not tell the two apart.
    EXPECT_EQ(j->GetJobDataByID(9).ID, 0);
    TSelectedFilterS sel;
    EXPECT_FALSE(j->GetFilter(QString(), sel));
    EXPECT_TRUE(j->GetFilter(QStringLiteral("uar"), sel));
    ASSERT_EQ(sel.size(), 1);
    EXPECT_EQ(sel[0].ObjectID, 4);

    QComboBox box;
    j->ShowInCBox(true, &box);
    ASSERT_EQ(box.count(), 4);
    EXPECT_EQ(box.itemData(0).toInt(), 0);
    box.setCurrentIndex(box.findData(5));
    j->ShowInCBox(true, &box);
    EXPECT_EQ(box.currentText(), QStringLiteral("Clerk"));
    box.setCurrentIndex(0);
    j->ShowInCBox(true, &box);
    EXPECT_EQ(box.currentIndex(), 0) << "\"all\" stays selected";
}

TEST_P(OrganisationTest, HolidaysFollowTheTable)
{
    EXPECT_EQ(GetHoliday()->Count(), 0);
    RHoliday h;
    h.HolidayName = QStringLiteral("New Year");
    h.FrmTime = 46023;
    h.ToTime = 46024;
    ASSERT_TRUE(GetHoliday()->AddHoliday(h));
    const RHoliday stored = GetHoliday()->NewObject();
    EXPECT_GT(stored.HolidayID, 0);

    // This handler answers every question with no, so the deletion must return false and leave
    // both the list and the table as they were.
    OperatorMessage::SetHandler([](auto, auto, const QString &, const QString &) { return false; });
    EXPECT_FALSE(GetHoliday()->DeleteHoliday(stored));
    EXPECT_EQ(GetHoliday()->Count(), 1);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from THoliday")).toInt(), 1);

    // A changed copy that keeps the stored ID. The list is made again and then emptied, so the row
    // is in the table but not in the list. EditHoliday updates the row and still returns false, so
    // false does not mean that nothing was written.
    RHoliday ghost = stored;
    ghost.HolidayName = QStringLiteral("Changed");
    FreeHoliday();
    GetHoliday()->List().clear();
    EXPECT_FALSE(GetHoliday()->EditHoliday(ghost)) << "not in the list: false after the table changed";
    EXPECT_EQ(Value(QStringLiteral("select HolidayName from THoliday")).toString(), QStringLiteral("Changed"));

    // Freeing the list makes the next GetHoliday read the table again, which shows that the edit
    // kept the start value and added no second row.
    FreeHoliday();
    ASSERT_EQ(GetHoliday()->Count(), 1);
    EXPECT_DOUBLE_EQ(GetHoliday()->Items(0).FrmTime, 46023);
    OperatorMessage::SetHandler([](auto, auto, const QString &, const QString &) { return true; });
    EXPECT_TRUE(GetHoliday()->DeleteHoliday(GetHoliday()->Items(0)));
    EXPECT_EQ(GetHoliday()->Count(), 0);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from THoliday")).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, OrganisationTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(EngineName(info.param)); });
