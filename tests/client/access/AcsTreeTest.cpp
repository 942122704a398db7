// The access trees and device trees filled from a small installation, dumped node by node
// (kind, level, name, check box and state, disabled, hidden, expanded) and compared with texts
// written from the rules; the 32-door door groups, the door picture index, and a tree shown in
// a real tree view.
#include <QApplication>

#include "AccessTestEnv.h"
#include "access/AcsTree.h"
#include "access/TAllEmployee.h"
#include "foundation/TVirtualStringTree.h"

using namespace vmtest;

namespace {

// Areas Building (1) > Floor (2), Wing (3); C1 (4-door, Floor), C2 (area 77: not in the tree),
// C3 (32-door, Building), C4 (YW, Wing), C5 (Wing). The operator sees Building and Floor
// only: the hidden Wing and C2 (an area outside the tree follows the root) show disabled.
const QStringList kInstallation = {
    "INSERT INTO TArea (AreaID, UpAreaID, AreaName) VALUES (1, 0, 'Building');",
    "INSERT INTO TArea (AreaID, UpAreaID, AreaName) VALUES (2, 1, 'Floor');",
    "INSERT INTO TArea (AreaID, UpAreaID, AreaName) VALUES (3, 0, 'Wing');",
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
    "INSERT INTO TDoorTime (ID, DoorID, Item, Deleted) VALUES (3, 3, 1, FALSE);",
    "INSERT INTO TDoorTime (ID, DoorID, Item, Deleted) VALUES (4, 6, 2, FALSE);",
    "INSERT INTO TDoorTime (ID, DoorID, Item, Deleted) VALUES (5, 2, 0, FALSE);",
    "INSERT INTO TYWReaderAct (ID, ControlID, Item, Name, Enable, EventDoor) VALUES (1, 4, 1, 'R1', TRUE, 1);",
    "INSERT INTO TYWReaderAct (ID, ControlID, Item, Name, Enable, EventDoor) VALUES (2, 4, 2, 'R2', FALSE, 1);",
    "INSERT INTO TYWReaderAct (ID, ControlID, Item, Name, Enable, EventDoor) VALUES (3, 4, 4, 'R4', TRUE, 2);",
    "INSERT INTO TYWReaderAct (ID, ControlID, Item, Name, Enable, EventDoor) VALUES (4, 4, 6, 'R6', TRUE, 1);",
    // L1: door D1 zone 3 (Floor) and D3 zone 1 (C2); L3 contains L1 and holds D6 zone 2 (Wing);
    // Self contains itself; YW: reader action 1 on C4 (Wing).
    "INSERT INTO TACCESS (AccessID, AccessName) VALUES (1, 'L1');",
    "INSERT INTO TACCESS (AccessID, AccessName) VALUES (3, 'L3');",
    "INSERT INTO TACCESS (AccessID, AccessName) VALUES (5, 'Self');",
    "INSERT INTO TACCESS (AccessID, AccessName) VALUES (10, 'YW');",
    "INSERT INTO TAccessItems (ID, AccessID, AreaID, ControlID, DoorID, TzItem, AccessNID, Type) "
    "VALUES (1, 1, 2, 1, 1, 3, 0, 0);",
    "INSERT INTO TAccessItems (ID, AccessID, AreaID, ControlID, DoorID, TzItem, AccessNID, Type) "
    "VALUES (2, 1, 77, 2, 3, 1, 0, 0);",
    "INSERT INTO TAccessItems (ID, AccessID, AreaID, ControlID, DoorID, TzItem, AccessNID, Type) "
    "VALUES (3, 3, 0, 0, 0, 0, 1, 1);",
    "INSERT INTO TAccessItems (ID, AccessID, AreaID, ControlID, DoorID, TzItem, AccessNID, Type) "
    "VALUES (4, 3, 3, 5, 6, 2, 0, 0);",
    "INSERT INTO TAccessItems (ID, AccessID, AreaID, ControlID, DoorID, TzItem, AccessNID, Type) "
    "VALUES (5, 5, 0, 0, 0, 0, 5, 1);",
    "INSERT INTO TAccessItems (ID, AccessID, AreaID, ControlID, DoorID, TzItem, AccessNID, Type) "
    "VALUES (6, 10, 3, 4, 5, 1, 0, 0);",
};

QString nameOf(const RAcsNode &n)
{
    switch (n.Kind) {
    case nkEmployee: return n.Emp.EmployeeCode;
    case nkAccess: return n.Access.AccessName;
    case nkArea: return n.Area.AreaName;
    case nkSTControl: return n.Control.ControlName;
    case nkDoorTimer: return QStringLiteral("tz%1").arg(n.DoorTimer.Item);
    case nkReadAction: return n.ReadAction.Name;
    default: return n.Door.DoorName;
    }
}

// One line per node in display order: indent, "K<kind> L<level> <name>", the check box ("[ ]"
// tri-state, "( )" radio, with x ticked and ~ mixed), "-" disabled, "h" hidden, "+" expanded.
QString dump(TVTVModel &m)
{
    QStringList out;
    for (const TVirtualNode *n : m.AllNodes()) {
        const RAcsNode *d = n->GetData<RAcsNode>();
        if (!d)
            return QStringLiteral("a node without RAcsNode");
        QString line = QString(n->Level() * 2, u' ') + QStringLiteral("K%1 L%2 %3").arg(d->Kind).arg(d->Level).arg(nameOf(*d));
        const QChar st = n->CheckState == csCheckedNormal ? u'x' : n->CheckState == csMixedNormal ? u'~' : u' ';
        if (n->CheckType == ctTriStateCheckBox || n->CheckType == ctCheckBox)
            line += QStringLiteral(" [%1]").arg(st);
        else if (n->CheckType == ctRadioButton)
            line += QStringLiteral(" (%1)").arg(st);
        else if (st != u' ')
            line += QStringLiteral(" %1").arg(st);
        if (!n->Enabled)
            line += QStringLiteral(" -");
        if (!n->Visible)
            line += QStringLiteral(" h");
        if (n->Expanded)
            line += QStringLiteral(" +");
        out << line;
    }
    return out.join(u'\n');
}

QString lines(std::initializer_list<const char *> l)
{
    QStringList out;
    for (const char *s : l)
        out << QString::fromUtf8(s);
    return out.join(u'\n');
}

} // namespace

class AcsTreeTest : public AccessTest
{
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
        if (HasFatalFailure())
            return;
        Login({1}, {0});
    }
    void TearDown() override
    {
        delete std::exchange(AllEmployee, nullptr);
        SetCurUser(nullptr);
        AccessTest::TearDown();
    }
    void Load(const QStringList &extra = {})
    {
        Exec(kInstallation + extra);
        LoadAccess();
    }
    const TAccess *Level(qint32 id) { return AllAccess->GetObjbyID(id, 0); }
    TVTVModel m;
};

TEST_P(AcsTreeTest, LevelListsShowContainedLevelsAreasDoorsAndZones)
{
    Load();
    AllDev->VTVListAcs(QStringLiteral("L"), false, true, false, nullptr, &m);
    // L1 covers Floor (and so Building); C2's area is not in the tree: its door hangs under the
    // level. L3 repeats L1 one level deeper and covers the hidden Wing (disabled doors). Self
    // fails the name filter (hidden) but is filled, itself within itself until the depth
    // passes 7. The deleted zone 5 of D1 never shows.
    EXPECT_EQ(dump(m), lines({
                           "K1 L0 L1",
                           "  K2 L1 Building +",
                           "    K2 L2 Floor +",
                           "      K4 L3 D1",
                           "        K5 L4 tz3",
                           "  K4 L1 D3 -",
                           "    K5 L2 tz1 -",
                           "K1 L0 L3",
                           "  K1 L1 L1",
                           "    K2 L2 Building +",
                           "      K2 L3 Floor +",
                           "        K4 L4 D1",
                           "          K5 L5 tz3",
                           "    K4 L2 D3 -",
                           "      K5 L3 tz1 -",
                           "  K2 L1 Wing +",
                           "    K4 L2 D6 -",
                           "      K5 L3 tz2 -",
                           "K1 L0 Self h",
                           "  K1 L1 Self",
                           "    K1 L2 Self",
                           "      K1 L3 Self",
                           "        K1 L4 Self",
                           "          K1 L5 Self",
                           "            K1 L6 Self",
                           "              K1 L7 Self",
                           "K1 L0 YW h",
                           "  K2 L1 Wing +",
                       }));
}

TEST_P(AcsTreeTest, LevelOverviewShowsCoveredAreasAndTheContainedLevels)
{
    Load({"INSERT INTO TACCESS (AccessID, AccessName) VALUES (20, 'ST');",
          "INSERT INTO TAccessItems (ID, AccessID, AreaID, ControlID, DoorID, TzItem, AccessNID, Type) "
          "VALUES (20, 20, 1, 3, 4, 4, 0, 3);",
          "INSERT INTO TAccessItems (ID, AccessID, AreaID, ControlID, DoorID, TzItem, AccessNID, STDoor, Type) "
          "VALUES (21, 20, 1, 3, 0, 0, 0, 'FF', 2);"});
    // Without the controllers of area 0 (C2's D3 is missing); under each level the levels it
    // contains other than itself, with their zones. The 32-door items (kinds 2, 3) cover no
    // area here.
    AllDev->ShowAllAcsInVTV(QString(), false, false, nullptr, &m);
    EXPECT_EQ(dump(m), lines({
                           "K1 L0 L1 +",
                           "  K2 L1 Building +",
                           "    K2 L2 Floor +",
                           "      K4 L3 D1",
                           "K1 L0 L3 +",
                           "  K2 L1 Wing +",
                           "    K4 L2 D6",
                           "  K1 L1 L1 [ ] +",
                           "    K2 L2 Building +",
                           "      K2 L3 Floor +",
                           "        K4 L4 D1",
                           "          K5 L5 tz3",
                           "K1 L0 Self +",
                           "K1 L0 YW +",
                           "  K2 L1 Wing +",
                           "    K4 L2 D5",
                           "K1 L0 ST +",
                       }));
    m.Clear();
    // A 32-door level: the areas its items lie in (of any kind), its 32-door controllers there.
    AllDev->EmpOneSTVTVListAcs(QString(), false, 20, nullptr, &m);
    EXPECT_EQ(dump(m), lines({
                           "K1 L0 ST +",
                           "  K2 L1 Building +",
                           "    K3 L2 C3",
                       }));
    EXPECT_TRUE(m.RootNode()->Child(0)->Child(0)->Child(0)->GetData<RAcsNode>()->isFrmAcs);
    m.Clear();
    // The device tree of one area: the TCP/IP net with its controllers in Building or below
    // that the operator may see (C2's area outside the tree follows the hidden root).
    AllDev->AddShow(1, QString(), &m);
    QStringList rows;
    for (const TVirtualNode *n : m.AllNodes()) {
        const RDev *d = n->GetData<RDev>();
        rows << QString(n->Level(), u' ') +
                    (d->Obj ? d->ControlData.ControlName : QStringLiteral("net%1").arg(d->COM.NetID));
    }
    EXPECT_EQ(rows, QStringList({"net0", " C1", " C3"}));
}

TEST_P(AcsTreeTest, SelectedLevelsNeverListTheGivenLevelAndTickWhatItContains)
{
    Load();
    AllDev->ShowAllAccessSelected(Level(3), QString(), false, false, false, false, 0, nullptr, &m);
    QStringList top;
    for (unsigned i = 0; i < m.RootNodeCount(); ++i) {
        const TVirtualNode *n = m.RootNode()->Child(i);
        top << n->GetData<RAcsNode>()->Access.AccessName + (n->CheckState == csCheckedNormal ? "+" : "-");
    }
    EXPECT_EQ(top, QStringList({"L1+", "Self-", "YW-"}));

    m.Clear();
    AllDev->ShowAllAccessSelected(Level(3), QString(), true, false, false, false, 0, nullptr, &m);
    EXPECT_EQ(dump(m), lines({
                           "K1 L0 L1 [x]",
                           "  K2 L1 Building +",
                           "    K2 L2 Floor +",
                           "      K4 L3 D1",
                           "  K4 L1 D3 -",
                       }));
    m.Clear();
    AllDev->ShowAllAccessSelected(nullptr, QString(), false, false, false, false, 0, nullptr, &m);
    EXPECT_EQ(m.TotalCount(), 0u);
}

TEST_P(AcsTreeTest, WholeSystemTreeListsEveryDoorOnceWithAreaZeroControllersLast)
{
    Load();
    TAreaTree::ShowAllSystemInVTV(*AllArea, QString(), false, false, true, 0, nullptr, &m);
    EXPECT_EQ(dump(m), lines({
                           "K2 L0 Building [ ] +",
                           "  K2 L1 Floor [ ] +",
                           "    K4 L2 D1 [ ]",
                           "      K5 L3 tz3 [ ]",
                           "    K4 L2 D2 [ ]",
                           "      K5 L3 tz0 [ ]",
                           "  K4 L1 D4 [ ]",
                           "K2 L0 Wing [ ] +",
                           "  K4 L1 D5 [ ] -",
                           "  K4 L1 D6 [ ] -",
                           "    K5 L2 tz2 [ ] -",
                           "K4 L0 D3 [ ] -",
                           "  K5 L1 tz1 [ ] -",
                       }));
}

TEST_P(AcsTreeTest, FormSelectTreesMarkCoveredDoorsAndGrantedZones)
{
    Load();
    // Every door of the ordinary families (not 32-door, not YW), the level's doors mixed and
    // its zones ticked.
    TAreaTree::ShowAllSystemInFormSelectVTV(*AllArea, Level(1), QString(), false, false, true, 0, nullptr, &m);
    EXPECT_EQ(dump(m), lines({
                           "K2 L0 Building [~]",
                           "  K2 L1 Floor [~]",
                           "    K4 L2 D1 [~]",
                           "      K5 L3 tz3 [x]",
                           "    K4 L2 D2 [ ]",
                           "      K5 L3 tz0 [ ]",
                           "K2 L0 Wing [ ] -",
                           "  K4 L1 D6 [ ] -",
                           "    K5 L2 tz2 [ ] -",
                       }));
    m.Clear();
    // Only selected: the areas and doors the level covers.
    TAreaTree::ShowAllSystemInFormSelectVTV(*AllArea, Level(1), QString(), true, false, true, 0, nullptr, &m);
    EXPECT_EQ(dump(m), lines({
                           "K2 L0 Building [~]",
                           "  K2 L1 Floor [~]",
                           "    K4 L2 D1 [~]",
                           "      K5 L3 tz3 [x]",
                       }));
    m.Clear();
    // The YW doors with their enabled reader actions of that door (R2 disabled, R4 another
    // door's); the level grants R1.
    TAreaTree::ShowEmpYWAcsInFormSelectVTV(*AllArea, Level(10), 0, nullptr, &m);
    EXPECT_EQ(dump(m), lines({
                           "K2 L0 Building [ ]",
                           "  K2 L1 Floor [ ]",
                           "K2 L0 Wing [~]",
                           "  K7 L1 D5 [~]",
                           "    K8 L2 R1 [x]",
                           "    K8 L2 R6 [ ]",
                       }));
    m.Clear();
    AllDev->EmpOneVTVListAcsYW(QString(), false, false, 10, nullptr, &m);
    EXPECT_EQ(dump(m), lines({
                           "K1 L0 YW +",
                           "  K2 L0 Wing",
                           "    K7 L1 D5",
                           "      K8 L2 R1",
                       }));
}

TEST_P(AcsTreeTest, EmployeeItemListsAndTheEmployeesBehindADoor)
{
    Load({
        "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, ACCESSID, Deleted) "
        "VALUES (1, 'E1', 'Ann', '11', 1, FALSE);",
        "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, ACCESSID, Deleted) "
        "VALUES (2, 'E2', 'Bob', '12', 3, FALSE);",
        "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, ACCESSID, Deleted) "
        "VALUES (3, 'E3', 'Cid', '13', 1, TRUE);",
        "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, ACCESSID, Deleted) "
        "VALUES (4, 'E4', 'Dan', '14', 10, FALSE);",
    });
    AllEmployee = TAllEmployee::Create();
    // Without zones an employee passes a door on his own level's items only; with zones also
    // on the levels his level contains (E2 through L3). The deleted E3 never shows.
    AllDev->EmpOneVTVListAcs(QString(), false, false, true, 1, nullptr, &m);
    EXPECT_EQ(dump(m), lines({
                           "K1 L0 L1 +",
                           "  K2 L1 Building +",
                           "    K2 L2 Floor +",
                           "      K4 L3 D1",
                           "        K0 L3 E1",
                           "  K4 L1 D3 -",
                           "    K0 L1 E1",
                       }));
    m.Clear();
    AllDev->EmpOneVTVListAcs(QString(), false, true, true, 3, nullptr, &m);
    EXPECT_EQ(dump(m), lines({
                           "K1 L0 L3 +",
                           "  K1 L1 L1",
                           "    K2 L2 Building +",
                           "      K2 L3 Floor +",
                           "        K4 L4 D1",
                           "          K5 L5 tz3",
                           "            K0 L5 E1",
                           "            K0 L5 E2",
                           "    K4 L2 D3 -",
                           "      K5 L3 tz1 -",
                           "        K0 L3 E1",
                           "        K0 L3 E2",
                           "  K2 L1 Wing +",
                           "    K4 L2 D6 -",
                           "      K5 L3 tz2 -",
                           "        K0 L3 E2",
                       }));
    m.Clear();
    // An employee's own items: the doors of controllers the list names, covered ones mixed.
    TAcsItemList own;
    RAcsItem i;
    i.AreaID = 2, i.ControlID = 1, i.DoorID = 2, i.TZItem = 0;
    own.Add(i);
    TAreaTree::ShowEmpAcsInFormSelectVTV(*AllArea, &own, true, true, 0, nullptr, &m);
    EXPECT_EQ(dump(m), lines({
                           "K2 L0 Building [~]",
                           "  K2 L1 Floor [~]",
                           "    K4 L2 D2 [~]",
                           "      K5 L3 tz0 [x]",
                       }));
    m.Clear();
    AllDev->ShowEmpAccessSelected(nullptr, true, false, 0, nullptr, &m);
    EXPECT_EQ(m.TotalCount(), 0u);
}

TEST_P(AcsTreeTest, ThirtyTwoDoorGroupsAndTheLevelsDoorItem)
{
    QStringList doors;
    for (int a = 1; a < 32; ++a)
        doors << QStringLiteral("INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (%1, 3, 'S%2', %2);")
                     .arg(100 + a).arg(a);
    doors << "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (6, 1, 'C6', 7, TRUE, 0);";
    for (int a = 0; a < 16; ++a)
        doors << QStringLiteral("INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (%1, 6, 'B%2', %2);")
                     .arg(200 + a).arg(a);
    Load(doors);

    // 32 doors in the door manager: groups from 0 and 16; 16 doors: the first group only.
    TCtlTree::ShowSTInVTV(*AllKVControl, 0, 0, true, nullptr, nullptr, &m);
    QStringList groups;
    for (const TVirtualNode *n : m.AllNodes()) {
        const RSTCntrlNode *d = n->GetData<RSTCntrlNode>();
        groups << QStringLiteral("%1@%2 %3").arg(d->Control.ControlName).arg(d->FirstDoor).arg(d->Doors[31].DoorName);
    }
    EXPECT_EQ(groups, QStringList({"C3@0 S31", "C3@16 S31", "C6@0 "}));

    // The area tree of the 32-door controllers.
    TCtlTree::ShowSTCntrlTreeInVTV(*AllKVControl, &m);
    QStringList tree;
    for (const TVirtualNode *n : m.AllNodes()) {
        const RSTCntrlNode *d = n->GetData<RSTCntrlNode>();
        tree << QString(n->Level(), u' ') + (d->IsControl ? d->Control.ControlName : d->Area.AreaName);
    }
    EXPECT_EQ(tree, QStringList({"Building", " C3", " C6", " Floor", "Wing"}));

    // A level without a door item for C3 gets one (in memory) and hands it out; a second call
    // finds it.
    TAccess *acs = AllAccess->GetObjbyID(1, 0);
    const int before = int(acs->List().size());
    TAccessItem *item = nullptr;
    const TKVControl *c3 = AllKVControl->GetControlByID(3);
    TCtlTree::ShowOneSTInVTV(acs, true, c3, RAreaData{}, &m, item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(int(acs->List().size()), before + 1);
    EXPECT_EQ(item->Data().AcsType, AsSTDoor);
    EXPECT_EQ(item->Data().STDoor, QStringLiteral("0000000000000000"));
    EXPECT_EQ(item->Data().ControlID, 3);
    EXPECT_EQ(m.RootNodeCount(), 2u); // door groups from 0 and 16
    TAccessItem *again = nullptr;
    TCtlTree::ShowOneSTInVTV(acs, true, c3, RAreaData{}, &m, again);
    EXPECT_EQ(again, item);
    EXPECT_EQ(int(acs->List().size()), before + 1);
}

TEST_P(AcsTreeTest, DeviceTreeGroupsDoorsAndRebuildsTheFocusedController)
{
    Load({"INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (6, 1, 'C6', 7, TRUE, 0);"});
    AllDev->AddShow(QString(), &m);
    QStringList rows;
    for (const TVirtualNode *n : m.AllNodes()) {
        const RDev *d = n->GetData<RDev>();
        rows << QString(n->Level(), u' ') + QStringLiteral("%1/%2").arg(d->ControlData.ControlName).arg(d->Level);
    }
    // 32 doors: 3 group children; 16: one; 4 doors and the rest: none.
    EXPECT_EQ(rows, QStringList({"C1/0", "C2/0", "C3/0", " C3/1", " C3/2", " C3/3", "C4/0", "C5/0", "C6/0", " C6/1"}));

    // With a group node focused the whole controller node is rebuilt.
    TVirtualStringTree view;
    view.Model()->Clear();
    AllDev->AddShow(QString(), view.Model());
    TVirtualNode *c3 = view.Model()->RootNode()->Child(2);
    view.setCurrentIndex(view.Model()->IndexOf(c3->Child(1)));
    RControl changed = AllKVControl->GetControlByID(3)->Data();
    changed.ControlName = QStringLiteral("C3 new");
    AllKVControl->GetControlByID(3)->SetData(changed);
    AllDev->UpdateControl(AllKVControl->GetControlByID(3), QString(), &view);
    ASSERT_EQ(c3->ChildCount(), 3u);
    EXPECT_EQ(c3->GetData<RDev>()->ControlData.ControlName, QStringLiteral("C3 new"));
    EXPECT_EQ(c3->Child(2)->GetData<RDev>()->Level, 3);
    EXPECT_EQ(view.Model()->RootNodeCount(), 6u);
}

TEST(AcsTreeDoorImage, DisabledOrOfflineControllersShowTwoElseTheDoorBit)
{
    struct Case
    {
        bool enabled, online;
        quint8 doors;
        int door, want;
    } cases[] = {
        {false, true, 0xFF, 0, 2}, {true, false, 0xFF, 3, 2}, {true, true, 0x02, 1, 1},
        {true, true, 0x02, 0, 0},  {true, true, 0xFF, 9, 0},  {true, true, 0x02, 33, 1},
    };
    for (const Case &c : cases) {
        RControlStatusDsp s;
        s.Control.Enabled = c.enabled;
        s.ControlStatus.Online = c.online;
        s.ControlStatus.DoorStatus = c.doors;
        EXPECT_EQ(TAllDev::GetDoorImageIndex(s, c.door), c.want) << c.door;
    }
}

TEST_P(AcsTreeTest, ATreeViewShowsTheFilledNodesAsTheyWereSet)
{
    Load();
    TVirtualStringTree view;
    view.Model()->AddColumn(QStringLiteral("Name"), 200);
    view.Model()->OnGetText = [](const TVirtualNode *n, int) {
        const RAcsNode *d = n->GetData<RAcsNode>();
        return d ? nameOf(*d) : QString();
    };
    AllDev->VTVListAcs(QStringLiteral("L"), false, true, false, nullptr, view.Model());
    view.resize(300, 400);
    view.show();
    QApplication::processEvents();
    const QModelIndex l1 = view.Model()->index(0, 0), self = view.Model()->index(2, 0);
    EXPECT_EQ(view.Model()->data(l1, Qt::DisplayRole).toString(), QStringLiteral("L1"));
    EXPECT_FALSE(view.isRowHidden(0, {}));
    EXPECT_TRUE(view.isRowHidden(self.row(), {})); // the level that fails the name filter
    EXPECT_TRUE(view.isExpanded(view.Model()->index(0, 0, l1))); // Building
    const QImage shot = view.grab().toImage();
    EXPECT_FALSE(shot.isNull());
}

INSTANTIATE_TEST_SUITE_P(Engines, AcsTreeTest, ::testing::Values(0),
                         [](const auto &i) { return i.param ? "PostgreSQL" : "SQLite"; });
