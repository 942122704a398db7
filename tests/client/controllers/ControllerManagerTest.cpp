// The controller, door and time-zone managers on both engines: the class of every type and
// connection, serial net numbering, doors of loaded controllers only, lookups, the door and
// time zone counts of a new controller written in one transaction, gate door names and the
// fillers.
#include <QComboBox>

#include <functional>
#include <typeinfo>

#include "ControllersTestEnv.h"
#include "controllers/TAllDept.h"
#include "controllers/TB485Control.h"
#include "controllers/TBBTCPControl.h"
#include "controllers/TBTYW6100.h"
#include "controllers/THoliday.h"
#include "controllers/TJobManage.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TFormLang.h"
#include "foundation/TVirtualStringTree.h"

using namespace vmtest;

namespace {

// Returns one insert for TControl, always enabled. The id also makes the name, so control(5, ...)
// gives a controller called C5. Serial and IP go between quotes as they are, so they must hold no
// quote and no percent-number.
QString control(int id, int type, bool byIP, int net, const QString &serial, const QString &ip = QString(),
                int area = 0)
{
    // Each arg call fills the lowest-numbered placeholder still left, so the calls follow the
    // numbers and not the column order: area is %7 though it is the third value.
    return QStringLiteral("insert into TControl (ControlID, NetID, AreaID, Name, Serial, Type, ByIP, IP, Enable) "
                          "values (%1, %2, %7, 'C%1', '%4', %3, %5, '%6', %8)")
        .arg(id)
        .arg(net)
        .arg(type)
        .arg(serial)
        .arg(byIP ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(ip)
        .arg(area)
        .arg(QStringLiteral("true"));
}
// Returns one insert for TDoor. The address is the door's position on its controller and counts
// from 0 in these tests.
QString door(int id, int control, int address, const QString &name)
{
    return QStringLiteral("insert into TDoor (DoorID, ControlID, DoorAddress, DoorName) values (%1, %2, %3, '%4')")
        .arg(id)
        .arg(control)
        .arg(address)
        .arg(name);
}
// The one id fills the key, the net name and the port name: net(2) gives Net2 on ttyS2.
QString net(int id)
{
    return QStringLiteral("insert into TNet (NetID, NetName, COMName) values (%1, 'Net%1', 'ttyS%1')").arg(id);
}

} // namespace

// Adds nothing to its base, but gives these tests a suite name of their own, which the
// instantiation at the end runs once per engine.
class ControllerManagerTest : public ControllersTest
{
};

TEST_P(ControllerManagerTest, ClassByTypeAndConnection)
{
    struct
    {
        int type;
        bool byIP;
        // A reference, because std::type_info cannot be copied; the objects typeid yields live
        // until the program ends.
        const std::type_info &cls;
    } cases[] = {{0, true, typeid(T1TControl)},  {1, true, typeid(T2TControl)},   {2, true, typeid(T4TControl)},
                 {3, true, typeid(T1TControl)},  {5, true, typeid(T32TControl)},  {6, true, typeid(T1TControl)},
                 {7, true, typeid(T16TControl)}, {8, true, typeid(TWire6Control)}, {9, true, typeid(TYW6100)},
                 {10, true, typeid(T1TControl)}, {11, true, typeid(T1TControl)},  {0, false, typeid(T1Control)},
                 {1, false, typeid(T2Control)},  {2, false, typeid(T4Control)},   {5, false, typeid(T320)},
                 {6, false, typeid(T310)},       {7, false, typeid(T160)},        {8, false, typeid(T1Control)},
                 {9, false, typeid(T1Control)},  {11, false, typeid(T1Control)},  {4, false, typeid(T1Control)}};
    // Types without a class of their own fall back to the one-door class of their connection: 3,
    // 6, 10 and 11 to T1TControl on the network, 4, 8, 9 and 11 to T1Control on a serial line.
    for (const auto &c : cases) {
        RControl r;
        r.ControlType = TControlType(c.type);
        r.ByIP = c.byIP;
        std::unique_ptr<TKVControl> obj(TAllKVControl::CreateControl(r));
        // typeid of the dereferenced pointer gives the dynamic type, so the class must match
        // exactly. A dynamic_cast would also accept a class derived from the expected one.
        EXPECT_EQ(typeid(*obj), c.cls) << "type " << c.type << (c.byIP ? " network" : " serial");
    }
    struct
    {
        int type, doors, zones;
    } counts[] = {{0, 1, 16}, {1, 2, 16}, {2, 4, 8},  {3, 32, 8}, {4, 32, 0}, {5, 32, 16}, {6, 32, 0},
                  {7, 16, 16}, {8, 6, 0}, {9, 8, 32}, {10, 1, 16}, {11, 0, 1}, {12, 1, 16}, {-1, 1, 16}};
    // The values 12 and -1 stand for types outside the table; they get the same 1 door and 16
    // zones as type 0.
    for (const auto &c : counts) {
        EXPECT_EQ(TKVControl::GetDoorNum(c.type), c.doors) << c.type;
        EXPECT_EQ(TKVControl::GetTZNum(c.type), c.zones) << c.type;
    }
}

TEST_P(ControllerManagerTest, LoadNumbersNetsAndKeepsDoorsOfLoadedControllers)
{
    // Net 2 has three controllers, net 3 one. Controller 6 names net 9, which has no row, and door
    // 12 hangs on that controller, so both must drop out of the load.
    Exec({net(2), net(3), control(1, 0, false, 2, "S1"), control(2, 1, false, 2, "S2"), control(3, 0, false, 3, "S3"),
          control(4, 0, false, 2, "S4"), control(5, 1, true, 0, "abc", "192.168.1.20"),
          control(6, 0, false, 9, "S6"), door(10, 5, 0, "Front"), door(11, 5, 1, "Back"), door(12, 6, 0, "Lost")});
    Login({0});
    LoadAll();
    EXPECT_EQ(AllKVControl->Count(), 6 - 1) << "the controller on net 9 is not loaded";
    // Pairs of controller id and bus address. Numbering runs per net in the order of the ids: 1, 2
    // and 4 on net 2 get 1, 2 and 3, while controller 3 starts again at 1 on net 3.
    const int expected[][2] = {{1, 1}, {2, 2}, {3, 1}, {4, 3}};
    for (const auto &e : expected) {
        // The cast gives null both for a controller that was not found and for one of another
        // class, so the single assertion covers both before the pointer is used.
        auto *s = dynamic_cast<TB485Control *>(AllKVControl->GetControlByID(e[0]));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->FAddress.load(), e[1]) << "controller " << e[0];
        // Compares pointers: the controller must hold the very port object that AllCOM keeps for
        // its net.
        EXPECT_EQ(s->FCOM485.load(), AllCOM->GetCOMByID(s->Data().NetID));
    }
    EXPECT_EQ(AllDoor->Count(), 2) << "the door of the controller that was not loaded is left out";
    // No door has address -1; the lookup still answers, with the door at address 0.
    EXPECT_EQ(AllDoor->GetDoorByID(5, -1)->Data().DoorName, QStringLiteral("Front"));
    EXPECT_EQ(AllDoor->GetDoorByID(5, 1)->Data().DoorID, 11);
    EXPECT_EQ(AllDoor->GetDoorNameByID(0), QString());
    EXPECT_EQ(AllKVControl->GetCOMmaxNum(2), 3);

    // The serial is matched with regard to case: ABC finds nothing where abc is stored.
    EXPECT_EQ(AllKVControl->GetControlBySerial(QStringLiteral("ABC")), nullptr);
    EXPECT_NE(AllKVControl->GetControlBySerial(QStringLiteral("abc")), nullptr);

    // Part of an address is enough as search text: 192.168 finds 192.168.1.20.
    AllKVControl->AddShowControl(0, QStringLiteral("192.168"));
    ASSERT_EQ(AllShowKVControl->Count(), 1);
    EXPECT_EQ(AllShowKVControl->Items(0)->Data().ControlID, 5);

    // The shown doors carry their controller's record, one copy per controller; a door that
    // changes its copy keeps the change to itself.
    AllDoor->AddShowDoor(0, QString());
    // References, not copies, so the edit below reaches the records the manager holds.
    RDoor &front = AllDoor->GetDoorByID(10)->Data(), &back = AllDoor->GetDoorByID(11)->Data();
    EXPECT_EQ(front.ControlData4Show->IP, QStringLiteral("192.168.1.20"));
    // Compares the addresses of the two records behind the handles: equal means both doors share
    // one copy.
    EXPECT_EQ(&*front.ControlData4Show, &*back.ControlData4Show);
    front.ControlData4Show.Edit().ControlName = QStringLiteral("changed");
    EXPECT_EQ(back.ControlData4Show->ControlName, AllKVControl->GetControlByID(5)->Data().ControlName);

    // With this flag set the lookups return null even for controllers found a moment ago, so this
    // step has to stay last in the test.
    AppExiting = true;
    EXPECT_EQ(AllKVControl->GetControlByID(5), nullptr);
    EXPECT_EQ(AllKVControl->GetControlBySerial(QStringLiteral("abc")), nullptr);
}

// A YW controller reads the program-wide YW tables while it is made; the controllers after it
// in the table must all be loaded as well (a read cut short would lose them silently).
TEST_P(ControllerManagerTest, YWControllersCopyTheirRowsAndLaterRowsStillLoad)
{
    // The two types alternate in id order, so a plain controller follows each YW one. Controller 1
    // owns one TYWSystem row and controller 3 owns two, which shows whether rows end up with the
    // wrong owner.
    Exec({control(1, 9, true, 0, "Y1"), control(2, 5, true, 0, "N2"), control(3, 9, true, 0, "Y3"),
          control(4, 5, true, 0, "N4"),
          QStringLiteral("insert into TYWSystem (ControlID, Item, Name, Enable, OutNodeMast) values "
                         "(1, 0, 'first', true, '0000000000000001'), (3, 0, 'third', true, '0000000000000003'), "
                         "(3, 1, 'third b', false, '0000000000000004')")});
    // Marks the YW tables as still to be read; the load must read them and clear the flag.
    YwTablesPending = true;
    Login({0});
    LoadAll();
    EXPECT_FALSE(YwTablesPending);
    ASSERT_EQ(AllKVControl->Count(), 4);
    auto *first = dynamic_cast<TBTYW6100 *>(AllKVControl->GetControlByID(1));
    auto *third = dynamic_cast<TBTYW6100 *>(AllKVControl->GetControlByID(3));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(first->YW().YWSystem.Rows.size(), 1);
    EXPECT_EQ(first->YW().YWSystem.Rows[0].Name, QStringLiteral("first"));
    ASSERT_EQ(third->YW().YWSystem.Rows.size(), 2);
    // The second row is kept although its Enable is false.
    EXPECT_EQ(third->YW().YWSystem.Rows[1].Name, QStringLiteral("third b"));
    EXPECT_NE(AllKVControl->GetControlByID(4), nullptr);
}

TEST_P(ControllerManagerTest, SerialIPIsNotSearched)
{
    // Controller 1 has an IP that matches the search but is serial; controller 2 is on the network
    // but its IP does not match. Neither may be shown.
    Exec({net(2), control(1, 0, false, 2, "S1", "192.168.1.9"), control(2, 0, true, 0, "S2", "10.0.0.1")});
    Login({0});
    LoadAll();
    AllKVControl->AddShowControl(0, QStringLiteral("192.168"));
    EXPECT_EQ(AllShowKVControl->Count(), 0);
}

TEST_P(ControllerManagerTest, AddControlWritesDoorsAndTimeZonesOfEveryType)
{
    Login({0});
    LoadAll();
    // Door names take the language file's text, as at a real start.
    GetAppLanguage()->refresh();
    struct
    {
        // Zones are totals per controller. Types 1 and 2 store a set for every door: 2 x 16 and 4
        // x 8 both make 32. Types 3, 5, 7 and 9 store one set for the whole controller, so type 5
        // has 16 and not 32 x 16. Type 11 has no door and so gets no zone row.
        int type, doors, zones;
    } cases[] = {{0, 1, 16}, {1, 2, 32}, {2, 4, 32},  {3, 32, 8},  {4, 32, 0}, {5, 32, 16},
                 {6, 32, 0}, {7, 16, 16}, {8, 6, 0},  {9, 8, 32},  {10, 1, 16}, {11, 0, 0}};
    for (const auto &c : cases) {
        RControl r;
        r.ControlType = TControlType(c.type);
        r.ByIP = true;
        r.Enabled = true;
        r.SerialNo = QStringLiteral("T%1").arg(c.type);
        // Starts as true so that the check after the call proves AddControl clears it.
        bool same = true;
        ASSERT_TRUE(AllKVControl->AddControl(r, same)) << "type " << c.type;
        EXPECT_FALSE(same);
        const int id = AllKVControl->NewObject()->Data().ControlID;
        // Counts the rows in the database; the check on AllDoor further down makes sure the list
        // in memory agrees with them.
        EXPECT_EQ(Value(QStringLiteral("select count(*) from TDoor where ControlID = %1").arg(id)).toInt(), c.doors)
            << "type " << c.type;
        EXPECT_EQ(Value(QStringLiteral("select count(*) from TDoorTime t join TDoor d on d.DoorID = t.DoorID "
                                       "where d.ControlID = %1")
                            .arg(id))
                      .toInt(),
                  c.zones)
            << "type " << c.type;
        EXPECT_EQ(AllDoor->GetDoorNum(id), c.doors);
    }
    const TKVControl *bus = AllKVControl->GetControlBySerial(QStringLiteral("T5"));
    // Default names count from 1 while addresses count from 0. A 32-door controller gets the bare
    // number, here 1 for address 0; the two-door one gets Door2 for address 1.
    EXPECT_EQ(AllDoor->GetDoorByID(bus->Data().ControlID, 0)->Data().DoorName, QStringLiteral("1"));
    const TKVControl *two = AllKVControl->GetControlBySerial(QStringLiteral("T1"));
    EXPECT_EQ(AllDoor->GetDoorByID(two->Data().ControlID, 1)->Data().DoorName, QStringLiteral("Door2"));
    const TDoor *gate = AllDoor->GetDoorByID(AllKVControl->GetControlBySerial(QStringLiteral("T10"))->Data().ControlID, 0);
    EXPECT_EQ(gate->Data().OpenTime, 1);
    EXPECT_EQ(TDoor::GetGataName(10, 0, gate->Data().DoorName), QStringLiteral("Door1"));

    // The serial T1 was taken in the loop above. The call must refuse, report the reason through
    // same, and leave the door list as long as before.
    RControl dup;
    dup.SerialNo = QStringLiteral("T1");
    bool same = false;
    const int doors = AllDoor->Count();
    EXPECT_FALSE(AllKVControl->AddControl(dup, same));
    EXPECT_TRUE(same);
    EXPECT_EQ(AllDoor->Count(), doors);
}

TEST_P(ControllerManagerTest, AFailureAtTheLastTimeZoneLeavesNoRow)
{
    // Parameter 0 takes the SQLite form of the trigger and 1 the PostgreSQL form, which needs a
    // function first. Both refuse item 15 of the door at address 1: with items 0 to 15 on two
    // doors, that is the last of 32 zone rows, so the controller and its doors have been written
    // by then.
    if (GetParam() == 0)
        Exec({QStringLiteral("create trigger failtz before insert on TDoorTime when NEW.Item = 15 and "
                             "(select DoorAddress from TDoor where DoorID = NEW.DoorID) = 1 "
                             "begin select raise(abort, 'refused'); end")});
    else
        Exec({QStringLiteral("create function failtz() returns trigger as $$ begin if NEW.Item = 15 and "
                             "(select DoorAddress from TDoor where DoorID = NEW.DoorID) = 1 then raise exception "
                             "'refused'; end if; return NEW; end $$ language plpgsql"),
              QStringLiteral("create trigger failtz before insert on TDoorTime for each row execute function failtz()")});
    Login({0});
    LoadAll();
    RControl r;
    r.ControlType = KVDoor2;
    r.ByIP = true;
    r.SerialNo = QStringLiteral("X1");
    // Starts as true: a failed write must not be reported as a duplicate serial.
    bool same = true;
    EXPECT_FALSE(AllKVControl->AddControl(r, same));
    EXPECT_FALSE(same);
    for (const char *table : {"TControl", "TDoor", "TDoorTime"})
        EXPECT_EQ(Value(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt(), 0) << table;
    // The lists in memory must be as empty as the tables, or the program would show a controller
    // that was never stored.
    EXPECT_EQ(AllKVControl->Count(), 0);
    EXPECT_EQ(AllDoor->Count(), 0);
    EXPECT_EQ(AllDoorTimer->Count(), 0);
}

TEST_P(ControllerManagerTest, DoorsGateNamesAndCombo)
{
    // Door 1 belongs to a gate and stores its two direction names as JSON; door 2 is on a 32-door
    // controller, door 3 on an ordinary one.
    Exec({control(1, 10, true, 0, "G"), control(2, 3, true, 0, "B"), control(3, 1, true, 0, "D"),
          door(1, 1, 0, "{\"In\":\"Entry\",\"Out\":\"Exit\"}"), door(2, 2, 0, "1"), door(3, 3, 0, "Main")});
    Login({0});
    LoadAll();
    QComboBox box;
    AllDoor->ShowInCBox(false, false, &box);
    ASSERT_EQ(box.count(), 2) << "doors of the 32-door family are not offered";
    EXPECT_EQ(box.itemText(0), QStringLiteral("Entry"));
    // The first argument picks the direction: 1 reads Out, while the gate's entry in the box above
    // shows In.
    EXPECT_EQ(TDoor::GetGataName(1, QStringLiteral("{\"In\":\"Entry\",\"Out\":\"Exit\"}")), QStringLiteral("Exit"));
    // A gate name that is not JSON comes back unchanged, and an empty one stays empty.
    EXPECT_EQ(TDoor::GetGataName(10, 0, QStringLiteral("Main")), QStringLiteral("Main"));
    EXPECT_EQ(TDoor::GetGataName(10, 0, QString()), QString());
    EXPECT_EQ(AllKVControl->GetGateByCtrlID(1, AllDoor->GetDoorByID(1)->Data().DoorName), QStringLiteral("Entry"));
    EXPECT_EQ(AllKVControl->GetGateByCtrlID(99, QStringLiteral("x")), QString());
    // A copy, so changing the address leaves the manager's own door alone.
    RDoor d = AllDoor->GetDoorByID(1)->Data();
    d.Address = 1;
    // The gate has one door row, at address 0, so data for its address 1 is answered from that
    // row.
    EXPECT_EQ(AllKVControl->GetDoorGateData(d).Address, 0);
}

TEST_P(ControllerManagerTest, TimeZonesOfANewDoor)
{
    Login({0});
    LoadAll();
    // No TDoor row exists for door 50; the zones are written from the id and the count alone.
    ASSERT_TRUE(AllDoorTimer->AddDoorTime(50, 16));
    ASSERT_EQ(AllDoorTimer->Count(), 16);
    for (int i = 0; i < 16; ++i) {
        const RDoorTimer &t = AllDoorTimer->Items(i)->Data();
        EXPECT_EQ(t.AName, QStringLiteral("DoorTime%1").arg(i + 1));
        // Only item 0 starts switched on; the other fifteen are stored but marked Deleted.
        EXPECT_EQ(t.Deleted, i != 0);
        EXPECT_TRUE(t.Week1 && t.week7 && t.Holiday);
        EXPECT_FALSE(t.PassBack);
    }
    // A count of 0 succeeds and adds nothing.
    EXPECT_TRUE(AllDoorTimer->AddDoorTime(51, 0));
    EXPECT_EQ(AllDoorTimer->Count(), 16);

    // The new manager is built from the table before the old one is deleted, so the checks below
    // see stored values and not those left in memory.
    delete std::exchange(AllDoorTimer, TBListClass<TDoorTimer *>::Create<TAllDoorTimer>());
    ASSERT_EQ(AllDoorTimer->Count(), 16) << "read back from the table";
    const RDoorTimer &first = AllDoorTimer->Items(0)->Data();
    // Times are fractions of a day: times 86400 seconds this gives 86399, which is 23:59:59. The
    // tolerance absorbs rounding.
    EXPECT_NEAR(first.ToTime * 86400, 86399, 0.01);
    EXPECT_EQ(DateTimeValue::ToQt(first.EndDate).date(), QDate(2000, 1, 1));
    // Bit n of the mask stands for item n, so 0b100 means item 2. Door 51 has no zones, so the
    // same mask gives false there.
    EXPECT_TRUE(AllDoorTimer->CheckEmpAcs(0b100, 50, 0)) << "time zone 2 counts although switched off";
    EXPECT_FALSE(AllDoorTimer->CheckEmpAcs(0b100, 51, 0));

    EXPECT_EQ(TAllDoorTimer::IndefityStr(6), QStringLiteral("门定时开关"));
    // 134 is 6 + 128 and gives the same text as 6; a value without a text, such as 50, comes back
    // as its digits.
    EXPECT_EQ(TAllDoorTimer::IndefityStr(134), QStringLiteral("门定时开关"));
    EXPECT_EQ(TAllDoorTimer::IndefityStr(50), QStringLiteral("50"));

    RDoor d;
    d.DoorID = 50;
    TVTVModel model;
    AllDoorTimer->ShowInVTV(5, &d, &model);
    ASSERT_EQ(model.TotalCount(), 1u) << "switched-off time zones are left out";
    EXPECT_EQ(model.GetFirst()->CheckState, csCheckedNormal);
    // This overload lists the switched-off zones too. The count of 16 and not 17 shows that
    // filling replaces what the model held.
    AllDoorTimer->ShowInVTV(&d, &model);
    ASSERT_EQ(model.TotalCount(), 16u);
    for (TVirtualNode *n : model.AllNodes())
        if (n->GetData<RDoorTimer>()->Item == 0 || n->GetData<RDoorTimer>()->Item == 3)
            n->CheckState = csCheckedNormal;
    // Builds the mask from the checked nodes: items 0 and 3 give 1 + 8 = 9.
    EXPECT_EQ(TAllDoorTimer::GetSelectTZ(&model), 9);
}

// A plain TEST, since the function is static and needs no database; it runs once and not per
// engine.
TEST(ControllerClock, IntervalOfUpTimeHour)
{
    EXPECT_EQ(TAllKVControl::ClockInterval(1), 4080000);
    EXPECT_EQ(TAllKVControl::ClockInterval(2), 8160000);
    EXPECT_EQ(TAllKVControl::ClockInterval(0), 0);
    EXPECT_EQ(TAllKVControl::ClockInterval(-3), 0);
    // 526 is the last value below the cap: 526 x 4080000 = 2146080000, while 527 would give
    // 2150160000, more than the 2147483647 a 32-bit int can hold.
    EXPECT_EQ(TAllKVControl::ClockInterval(526), qint64(526) * 4080000);
    EXPECT_EQ(TAllKVControl::ClockInterval(527), 2147483647) << "capped at the timer's maximum";
    EXPECT_EQ(TAllKVControl::ClockInterval(100000), 2147483647);
}

TEST_P(ControllerManagerTest, AMissingColumnStopsEveryManagersLoad)
{
    // Puts a row into each of the six tables, so every load below has something to read.
    Exec({control(1, 0, true, 0, "S1", "10.0.0.1"), door(10, 1, 0, "Front"),
          "insert into TArea (AreaID, UpAreaID, AreaName, AreaNote) values (1, 0, 'A1', 'n')",
          "insert into TDeptA (DeptID, UpDeptID, DeptName, DeptNote) values (1, 0, 'D1', 'n')",
          "insert into TJob (JobID, JobName) values (1, 'J1')",
          "insert into THoliday (HolidayID, HolidayName, HolidayNote) values (1, 'H1', 'n')"});
    Login({0});
    LoadAll();
    struct Case
    {
        const char *table;
        const char *column;
        // Builds a manager and deletes it at once. When the constructor throws, the delete is
        // never reached and the exception goes to the caller.
        std::function<void()> load;
    } cases[] = {
        {"TControl", "FuntionMast", [] { delete TBListClass<TKVControl *>::Create<TAllKVControl>(); }},
        {"TDoor", "AlarmTime", [] { delete TBListClass<TDoor *>::Create<TAllDoor>(); }},
        {"TArea", "AreaNote", [] { delete new TAllArea(); }},
        {"TDeptA", "DeptNote", [] { delete new TAllDept(); }},
        {"TJob", "JobName", [] { delete TBListClass<TJob *>::Create<TJobManage>(); }},
        {"THoliday", "HolidayNote", [] { delete TBListClass<RHoliday>::Create<THoliday>(); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.table);
        // The load must first succeed on the intact table, so that the throw below can only come
        // from the renamed column.
        EXPECT_NO_THROW(k.load());
        Exec({QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO Gone").arg(k.table, k.column)});
        EXPECT_THROW(k.load(), std::runtime_error) << "raises into the start-up sequence";
        // Puts the name back so the next case starts from a whole schema. The checks above are
        // EXPECT and not ASSERT, so this line runs even when one of them fails.
        Exec({QStringLiteral("ALTER TABLE %1 RENAME COLUMN Gone TO %2").arg(k.table, k.column)});
    }
}

// The values are the engine numbers that GetParam returns, and the engine's name becomes the
// suffix of each test's name.
INSTANTIATE_TEST_SUITE_P(Engines, ControllerManagerTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(EngineName(info.param)); });
