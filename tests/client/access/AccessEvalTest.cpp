// Access levels and the access-right evaluation on both engines: a worked fixture of the edge
// cases with hand-written answers, and seeded random installations whose every answer must
// equal the reference tool's (tools/accessref).
#include <QSqlQuery>

#include <algorithm>

#include "AccessTestEnv.h"

using namespace vmtest;

namespace {

// Areas 1 > 2, 3 (parent -1); controllers C1 (4 doors, area 2), C2 (area 77, not in the tree),
// C3 (32-door, area 1), C4 (YW, area 3), C5 (area 3); levels 1..19 (see each test).
const QStringList kWorked = {
    "INSERT INTO TArea (AreaID, UpAreaID, AreaName) VALUES (1, 0, 'Building');",
    "INSERT INTO TArea (AreaID, UpAreaID, AreaName) VALUES (2, 1, 'Floor');",
    "INSERT INTO TArea (AreaID, UpAreaID, AreaName) VALUES (3, -1, 'Wing');",
    "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (1, 2, 'C1', 2, TRUE, 0);",
    "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (2, 77, 'C2', 0, TRUE, 0);",
    "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (3, 1, 'C3', 3, TRUE, 0);",
    "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (4, 3, 'C4', 9, TRUE, 0);",
    "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (5, 3, 'C5', 0, TRUE, 0);",
    "INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (1, 1, 'D1', 0);",
    "INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (2, 1, 'D2', 1);",
    "INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (3, 2, 'D3', 0);",
    "INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (4, 3, 'D4', 0);",
    "INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (5, 4, 'D5', 0);",
    "INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (6, 5, 'D6', 0);",
    "INSERT INTO TDoorTime (ID, DoorID, Item, Deleted) VALUES (1, 1, 3, FALSE);",
    "INSERT INTO TDoorTime (ID, DoorID, Item, Deleted) VALUES (2, 1, 5, TRUE);",
    "INSERT INTO TDoorTime (ID, DoorID, Item, Deleted) VALUES (3, 1, 35, FALSE);",
    "INSERT INTO TDoorTime (ID, DoorID, Item, Deleted) VALUES (4, 3, 1, FALSE);",
    "INSERT INTO TDoorTime (ID, DoorID, Item, Deleted) VALUES (5, 6, 2, FALSE);",
    "INSERT INTO TDoorTime (ID, DoorID, Item, Deleted) VALUES (6, 2, 0, FALSE);",
    "INSERT INTO TYWReaderAct (ID, ControlID, Item, Name, Enable) VALUES (1, 4, 1, 'R1', TRUE);",
    "INSERT INTO TYWReaderAct (ID, ControlID, Item, Name, Enable) VALUES (2, 4, 2, 'R2', FALSE);",
    "INSERT INTO TYWReaderAct (ID, ControlID, Item, Name, Enable) VALUES (3, 4, 35, 'R35', TRUE);",
};

// The name goes between the quotes unescaped, so it must hold no apostrophe.
QString level(int id, const QString &name) {
    return QStringLiteral("INSERT INTO TACCESS (AccessID, AccessName) VALUES (%1, '%2');").arg(id).arg(name);
}
// An item row: level, area, controller, door, time zone, contained level, door mask, kind.
QString item(int acs, int area, int cid, int door, int tz, int nid = 0, const QString &st = {}, int kind = 0)
{
    // Counts on across calls and tests in the process, so row IDs never repeat within a fixture
    // but don't start at 1 in each test.
    static int id = 0;
    // A null text becomes SQL NULL and an empty one becomes ''. The test is isNull rather than
    // isEmpty so that level 9 can have a row with an empty door mask as well as one with none.
    return QStringLiteral("INSERT INTO TAccessItems (ID, AccessID, AreaID, ControlID, DoorID, TzItem, DoorIndex, "
                          "AccessNID, STDoor, Type) VALUES (%1, %2, %3, %4, %5, %6, 0, %7, %8, %9);")
        .arg(++id).arg(acs).arg(area).arg(cid).arg(door).arg(tz).arg(nid)
        .arg(st.isNull() ? QStringLiteral("NULL") : u'\'' + st + u'\'').arg(kind);
}

QStringList workedLevels(const QString &bad = QStringLiteral("ZZ"))
{
    QStringList s;
    // IDs 2 and 4 are left out, so an ID can't be mistaken for a position in the list. The names
    // of 9 and 10 both contain "Hall" for the filter test.
    for (int i = 1; i <= 19; ++i)
        if (i != 2 && i != 4)
            s << level(i, i == 9 ? QStringLiteral("Hall East") : i == 10 ? QStringLiteral("Hall") : QStringLiteral("L%1").arg(i));
    // Zones fold into 32 bits: 35 % 32 = 3, so level 1 gets bit 3 from two rows. Levels 3 and 5
    // contain each other, and only 5 has a door. Levels 7 and 8 name the same door of C5, but only
    // 7 names its real area, 3. In level 9 the kind 3 row brings the time zone and the kind 2 rows
    // bring the door mask texts.
    s << item(1, 2, 1, 1, 3) << item(1, 2, 1, 1, 35) << item(1, 2, 1, 1, 5) // bit 3 twice; 5 is deleted
      << item(3, 0, 0, 0, 0, 5) << item(5, 77, 2, 3, 1) << item(5, 0, 0, 0, 0, 3) // 3 <-> 5
      << item(6, 2, 1, 1, 3) << item(6, 0, 0, 0, 0, 6)                            // 6 contains itself
      << item(7, 3, 5, 6, 2) << item(8, 1, 5, 6, 2)                               // right and wrong area
      << item(9, 1, 3, 4, 4, 0, {}, 3) << item(9, 1, 3, 4, 0, 0, "FF", 2) << item(9, 1, 3, 4, 0, 0, "", 2)
      << item(9, 1, 3, 4, 0, 0, bad, 2)                                          // 32-door kinds
      << item(10, 3, 4, 5, 1) << item(10, 3, 4, 5, 2, 0, {}, 4) << item(10, 3, 4, 5, 35, 0, {}, 4)
      << item(0, 2, 1, 2, 0) << item(99, 2, 1, 1, 3)                              // root item, no level
      << item(9, 0, 0, 0, 0, 10);                                                 // 9 contains 10
    // Each level from 11 to 18 contains the next, so counting 11 as the first, 18 is the eighth
    // and 19 the ninth.
    for (int i = 11; i < 19; ++i)                                                 // chain 11 > ... > 19
        s << item(i, 0, 0, 0, 0, i + 1);
    // The three doors tell the depth limits apart when seen from level 11: C2 in an unknown area,
    // C1 in a known area, and C5 one level further down.
    s << item(18, 77, 2, 3, 1) << item(18, 2, 1, 1, 3) << item(19, 3, 5, 6, 2);
    return s;
}

// The answers of the loaded managers, in the reference tool's line format.
QStringList answersOf(const std::map<qint32, TAcsItemList> &items, const QList<QPair<int, int>> &emps)
{
    // The evaluator answers from the global managers, so LoadAccess must have run before this.
    TAcsEval ev;
    QStringList out;
    QList<qint32> levels;
    for (const TAccess *a : AllAccess->FAccesslist)
        levels << a->Data().AccessID;
    // An ID that surely has no level: 1019 for the worked fixture, 1000 when there are no levels.
    const qint32 missing = (levels.isEmpty() ? 0 : *std::max_element(levels.begin(), levels.end())) + 1000;
    // The evaluation calls come in as callables, so levels and employees share the same loops.
    // Each door gives a D line, and each controller gives a Y and an S line. For example, "L 1 D 1
    // 0 8" says that level 1 opens address 0 of controller 1 in zone 3, as 1 << 3 = 8.
    auto lines = [&](const QString &who, auto door, auto yw, auto st) {
        for (const TKVControl *c : AllKVControl->Snapshot()) {
            const qint32 cid = c->Data().ControlID;
            for (const TDoor *d : AllDoor->DoorsOf(cid))
                out << QStringLiteral("%1 D %2 %3 %4").arg(who).arg(cid).arg(d->Data().Address)
                           .arg(quint32(door(cid, d->Data().Address)));
            // The cast prints a mask with bit 31 set as 2147483648 instead of a negative number.
            out << QStringLiteral("%1 Y %2 %3").arg(who).arg(cid).arg(quint32(yw(cid)));
            quint64 doors = 0;
            // The call fills doors, so it has its own statement and doors is formatted only
            // afterwards.
            const quint32 tz = quint32(st(cid, doors));
            out << QStringLiteral("%1 S %2 %3 %4").arg(who).arg(cid).arg(tz).arg(doors);
        }
    };
    for (qint32 id : levels + QList<qint32>{missing})
        lines(QStringLiteral("L %1").arg(id), [&](int c, int a) { return ev.GetEmpOneAcsData(id, c, a); },
              [&](int c) { return ev.GetEmpOneYWAcsData(id, c); },
              [&](int c, quint64 &o) { return ev.GetEmpOneSTAcsData(id, c, 0, 0, o); });
    // Stands in for employees without own rows. It is static and const like the map's values, so
    // the reference below binds to either without a copy.
    static const TAcsItemList none;
    for (auto [eid, acs] : emps) {
        auto it = items.find(eid);
        const TAcsItemList &own = it == items.end() ? none : it->second;
        lines(QStringLiteral("E %1").arg(eid), [&](int c, int a) { return ev.EmpAccessData(acs, own, c, a); },
              [&](int c) { return ev.EmpYWAccessData(acs, own, c); },
              [&](int c, quint64 &o) { return ev.EmpSTAccessData(acs, own, c, 0, o); });
    }
    // ExpectSame compares by index, so both sides need one order. The reference is not sorted on
    // this side and has to arrive in this same order.
    out.sort();
    return out;
}

} // namespace

// Gives the tests one path from statements to comparison: the same SQL fills the database and goes
// to the reference tool, so both sides judge the same installation.
class AccessEvalTest : public AccessTest
{
protected:
    // Reads the level of each employee from the database, so the statements must have been
    // executed first. A NULL level comes out as 0, and a failed query fails the test and gives an
    // empty list.
    QList<QPair<int, int>> Employees()
    {
        QList<QPair<int, int>> out;
        QSqlQuery q(GetDataSystem()->ADOConnection());
        EXPECT_TRUE(q.exec(QStringLiteral("select EmployeeID, ACCESSID from TEmployee order by EmployeeID")));
        while (q.next())
            out << qMakePair(q.value(0).toInt(), q.value(1).toInt());
        return out;
    }
    // Loads the statements into the database and the managers; the reference tool's answers.
    QStringList LoadAndRefer(const QStringList &sql)
    {
        // The rows must be in the database before LoadAccess, because the managers are filled from
        // it.
        Exec(sql);
        LoadAccess();
        QTemporaryFile f;
        EXPECT_TRUE(f.open());
        f.write(sql.join(u'\n').toUtf8());
        // Closing flushes the text before the tool opens the file by name. The file itself stays
        // until f is destroyed, after the tool has finished.
        f.close();
        return AccessRef({QStringLiteral("eval"), f.fileName()});
    }
    static void ExpectSame(const QStringList &ref, const QStringList &ours)
    {
        // AccessRef returns an empty list when the tool fails; without this check, two empty lists
        // would count as equal.
        ASSERT_FALSE(ref.isEmpty());
        EXPECT_EQ(ref.size(), ours.size());
        // One missing line shifts all that follow, so only the first ten differences are printed.
        // The size check above still catches a list that is merely shorter.
        int shown = 0;
        for (int i = 0; i < std::min(ref.size(), ours.size()) && shown < 10; ++i)
            if (ref[i] != ours[i]) {
                ADD_FAILURE() << "reference " << ref[i].toStdString() << " / client " << ours[i].toStdString();
                ++shown;
            }
    }
};

TEST_P(AccessEvalTest, WorkedFixtureGivesTheHandWrittenMasksAndMatchesTheReference)
{
    // Installed before the load, so that messages logged while loading are counted as well.
    AccessLogCapture log;
    // The text is ZZ0 on one engine and ZZ1 on the other, so the log search below matches only
    // this run's mask.
    const QString bad = QStringLiteral("ZZ%1").arg(GetParam());
    QStringList sql = kWorked + workedLevels(bad);
    // Employee 1 has level -1 and is judged by his own rows: one names level 1, the other is door
    // 6 in zone 2. Employee 2 has level 7 and no own rows.
    sql << "INSERT INTO TEmployee (EmployeeID, EmployeeCode, CardNo, ACCESSID) VALUES (1, 'E1', '11', -1);"
        << "INSERT INTO TEmpAccess (EmployeeID, AreaID, ControlID, DoorID, DoorIndex, TZItem, AccessNID, Type) "
           "VALUES (1, 0, 0, 0, 0, 0, 1, 1);"
        << "INSERT INTO TEmpAccess (EmployeeID, AreaID, ControlID, DoorID, DoorIndex, TZItem, AccessNID, Type) "
           "VALUES (1, 3, 5, 6, 0, 2, 0, 0);"
        << "INSERT INTO TEmployee (EmployeeID, EmployeeCode, CardNo, ACCESSID) VALUES (2, 'E2', '12', 7);";
    const QStringList ref = LoadAndRefer(sql);
    TAcsEval ev;
    // addr is the door's address on its controller, not its DoorID: door 2 is address 1 of C1. Bit
    // n of mask stands for the time zones whose number modulo 32 is n.
    struct Door { int level, cid, addr; quint32 mask; const char *why; };
    const Door doors[] = {
        {1, 1, 0, 1u << 3, "time zones 3 and 35 share bit 3; deleted 5 adds nothing"},
        {1, 1, 1, 0, "door 2 is not in the level"},
        {3, 2, 0, 1u << 1, "contained level 5, controller of an area not in the tree"},
        {5, 2, 0, 1u << 1, "the cycle back to 3 ends"},
        {6, 1, 0, 1u << 3, "a level containing itself gives what it gives alone"},
        {7, 5, 0, 1u << 2, "the walker visits the controller's area"},
        {8, 5, 0, 0, "an item in another area: the controller's known area is never visited"},
        {11, 2, 0, 1u << 1, "level 18 reached at depth 8 still counts controllers of unknown areas"},
        {11, 1, 0, 0, "but its area walker stops"},
        {11, 5, 0, 0, "and level 19 is not reached"},
        {17, 1, 0, 1u << 3, "level 18 at depth 2 walks its areas"},
        {42, 1, 0, 0, "a level that does not exist"},
    };
    for (const Door &d : doors)
        EXPECT_EQ(quint32(ev.GetEmpOneAcsData(d.level, d.cid, d.addr)), d.mask) << d.why;
    // Reader 35 folds to bit 3, so 1 << 1 and 1 << 3 together give 0b1010.
    EXPECT_EQ(ev.GetEmpOneYWAcsData(10, 4), 0b1010) << "readers 1 and 35; disabled 2 adds nothing";
    EXPECT_EQ(ev.GetEmpOneYWAcsData(10, 5), 0) << "not a YW controller";
    // The return value holds the time zones and out the doors, so level 9 gives bit 4 for zone 4
    // and the low eight bits for "FF".
    quint64 out = 0;
    EXPECT_EQ(ev.GetEmpOneSTAcsData(9, 3, 0, 0, out), 1 << 4);
    EXPECT_EQ(out, 0xFFu) << "\"FF\" is doors 0..7; empty and malformed texts add nothing";
    out = 0;
    EXPECT_EQ(ev.GetEmpOneSTAcsData(42, 3, 0, 0, out), 0);
    // Counted before answersOf evaluates level 9 again, so nothing logged by those later calls is
    // included.
    EXPECT_EQ(log.Lines().filter(u'"' + bad + u'"').size(), 1) << "one log line for the bad door mask";

    const auto items = EmpItems();
    // Stops the test here if the employee's rows are absent, since at(1) would throw.
    ASSERT_EQ(items.count(1), 1u);
    EXPECT_EQ(ev.EmpAccessData(-1, items.at(1), 1, 0), 1 << 3) << "the employee's named level 1";
    EXPECT_EQ(ev.EmpAccessData(-1, items.at(1), 5, 0), 1 << 2) << "his own door item";
    // Level 7 holds only a door of C5, so C1 gives 0 although the own items alone would give bit
    // 3.
    EXPECT_EQ(ev.EmpAccessData(7, items.at(1), 1, 0), 0) << "a level replaces the own items";

    // Level shapes after the load.
    const TAccess *l3 = AllAccess->GetObjbyID(3, 0);
    ASSERT_NE(l3, nullptr);
    EXPECT_TRUE(l3->CheckAcsInItem(5));
    EXPECT_EQ(l3->Count(), 0) << "a containment row is no item";
    EXPECT_TRUE(AllAccess->CheckDoorInItem(2)) << "an item of access ID 0 belongs to the manager";
    EXPECT_FALSE(AllAccess->CheckDoorInItem(1)) << "the row of level 99 is dropped";
    // The arguments are a DoorID and a zone: door 5 in zone 1 is a row of level 10. The next check
    // asks for door 3 in zone 1, a row of level 18.
    EXPECT_TRUE(AllAccess->GetObjbyID(9, 0)->CheckTZInItemX(5, 1)) << "held by directly contained level 10";
    EXPECT_FALSE(AllAccess->GetObjbyID(11, 0)->CheckTZInItemX(3, 1)) << "held seven levels down";
    EXPECT_TRUE(AllAccess->GetObjbyID(7, 0)->CheckAreaInItem(*AllArea, 3));
    EXPECT_TRUE(AllAccess->GetObjbyID(1, 0)->CheckAreaInItem(*AllArea, 1)) << "the door item lies in child area 2";
    EXPECT_FALSE(AllAccess->GetObjbyID(5, 0)->CheckAreaInItem(*AllArea, 77)) << "77 is not in the tree";

    // Covers every level, employee, controller and door of the fixture, including the combinations
    // without a hand-written answer.
    ExpectSame(ref, answersOf(items, Employees()));
}

TEST_P(AccessEvalTest, LevelNamesFilterAndDeletionGuard)
{
    // Only level rows are loaded, without areas, controllers or doors; the names, the filter and
    // the deletion guard don't depend on them.
    Exec(workedLevels());
    LoadAccess();
    EXPECT_EQ(AllAccess->GetAccessName(-1), GetAppLanguage()->LanguageStr("SetPowerSelf", "单独设置"));
    EXPECT_EQ(AllAccess->GetAccessName(0), QString());
    EXPECT_EQ(AllAccess->GetAccessName(9), QStringLiteral("Hall East"));
    // "Hall" is in levels 9 and 10; 9 contains 10, so 10 comes twice.
    QList<qint32> sel;
    EXPECT_TRUE(AllAccess->GetFilter(0, QStringLiteral("Hall"), sel));
    // Sorted so that the test fixes which levels come and how often, but not their order.
    std::sort(sel.begin(), sel.end());
    EXPECT_EQ(sel, (QList<qint32>{9, 10, 10}));
    EXPECT_FALSE(AllAccess->DeleteOneAcs(AllAccess->GetObjbyID(1, 0))) << "level 1 is kept without asking";
    EXPECT_NE(AllAccess->GetObjbyID(1, 0), nullptr);
}

TEST_P(AccessEvalTest, RandomInstallationsEqualTheReference)
{
    // Hundreds of levels and employees, nested and cyclic levels, deep and unknown areas,
    // deleted time zones, 32-door and YW controllers, malformed door masks.
    const int seed = 1000 + GetParam();
    // The seed is 1000 on SQLite and 1001 on PostgreSQL, so each run can be repeated but the
    // engines get different installations.
    const QStringList sql = AccessRef({"gen", "--seed", QString::number(seed), "--levels", "120", "--employees",
                                       "200"});
    // A failed generator run gives an empty list and ends the test before anything is loaded.
    ASSERT_GT(sql.size(), 500);
    const QStringList ref = LoadAndRefer(sql);
    const QStringList ours = answersOf(EmpItems(), Employees());
    ExpectSame(ref, ours);
    // Two outputs full of zeros would also be equal, so more than 200 lines must end in something
    // other than 0. On S lines the last number is the door mask, not the zones.
    const auto nonZero = std::count_if(ref.begin(), ref.end(), [](const QString &l) { return !l.endsWith(" 0"); });
    EXPECT_GT(nonZero, 200) << "the fixture grants something";
}

// The parameter selects the engine and also feeds the bad mask text and the random seed.
INSTANTIATE_TEST_SUITE_P(Engines, AccessEvalTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "PostgreSQL" : "SQLite"; });
