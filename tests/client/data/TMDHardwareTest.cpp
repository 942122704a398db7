// The hardware data module on both engines with the same expectations: controllers, doors and
// door time zones with the cascade on delete, door status rows, access levels, serial nets,
// video devices, the pull-command queue and the command table.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlRecord>

#include "DataTestEnv.h"
#include "data/TDataOp.h"
#include "data/TMDHardware.h"
#include "foundation/DateTimeValue.h"

namespace {

// A valid controller whose records differ in name and serial number alone. ByIP is not set here,
// which matters for NetID: 4 is stored as given until a test sets ByIP.
RControl makeControl(const QString &serial)
{
    RControl c;
    c.ControlName = QStringLiteral("Gate ") + serial;
    c.SerialNo = serial;
    c.Enabled = true;
    c.ControlType = KVDoor4;
    c.IP = QStringLiteral("10.0.0.7");
    c.Port = 6000;
    c.NetID = 4;
    c.Group = 3;
    c.ControlFun.isOrPIN = true;
    c.ControlFun.isXP = true;
    return c;
}

// Fills a record without storing it; DoorID is valid after AddDoor(). The 3 in CardsOpenInOut is
// what the tests look for in the column MCardsOpenInOut.
RDoor makeDoor(qint32 controlID, qint32 address)
{
    RDoor d;
    d.ControlID = controlID;
    d.Address = address;
    d.DoorName = QStringLiteral("Door %1").arg(address);
    d.OpenTime = 5;
    d.PassBack = true;
    d.CardsOpenInOut = 3;
    d.ReaderIn = QStringLiteral("in");
    return d;
}

// The base class supplies env, the module under test and the engine parameter. Calls go through
// module while count() looks at the tables through the peer connection, so a check does not depend
// on the module's own reads. A NULL or missing value counts as 0.
class MDHardwareTest : public vmtest::DataModuleTest<TMDHardware>
{
protected:
    int count(const QString &sql) { return env.PeerValue(sql).toInt(); }
};

TEST_P(MDHardwareTest, ControllersKeepTheirSerialNumbersUnique)
{
    RControl a = makeControl(QStringLiteral("S-100"));
    ASSERT_EQ(module->AddControl(a), 0);
    // AddControl() writes the new ID back into the record, and the later edits and deletes rely on
    // it.
    EXPECT_GT(a.ControlID, 0);
    EXPECT_EQ(count(QStringLiteral("select NetID from TControl")), 4);
    // The function flags of the record share one column, packed by ControlFunToByte().
    EXPECT_EQ(count(QStringLiteral("select FuntionMast from TControl")), ControlFunToByte(a.ControlFun));
    EXPECT_FALSE(env.PeerValue(QStringLiteral("select TimeTamp from TControl")).isNull());

    RControl dup = makeControl(QStringLiteral("S-100"));
    // 5 is the answer to a serial number already in use. The row count below shows that nothing
    // was stored.
    EXPECT_EQ(module->AddControl(dup), 5);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TControl")), 1);
    EXPECT_EQ(env.LogTitles(), QStringList{QStringLiteral("TMDHardware.AddControl")});
    EXPECT_EQ(env.PeerValue(QStringLiteral("select msg from TLog")).toString(),
              QStringLiteral("Serial is same!"));

    RControl b = makeControl(QStringLiteral("S-200"));
    ASSERT_EQ(module->AddControl(b), 0);
    EXPECT_NE(b.ControlID, a.ControlID);
    // Keeping its own serial is no duplicate; taking another's is (and is not logged).
    a.ByIP = true;
    a.ControlName = QStringLiteral("renamed");
    EXPECT_EQ(module->EditControl(a), 0);
    // With ByIP set the edit stores NetID 0, although the record still holds 4.
    EXPECT_EQ(count(QStringLiteral("select NetID from TControl where ControlID = %1").arg(a.ControlID)), 0);
    // Changes the record in memory; the stored row keeps S-200 because the edit is refused.
    b.SerialNo = QStringLiteral("S-100");
    EXPECT_EQ(module->EditControl(b), 5);
    EXPECT_EQ(env.LogTitles().size(), 1);
    RControl ghost = makeControl(QStringLiteral("S-300"));
    // No controller has this ID. An edit that meets no row answers 3, and the other methods tested
    // here use the same code.
    ghost.ControlID = 999;
    EXPECT_EQ(module->EditControl(ghost), 3);

    auto rows = module->GetControlDataSet();
    ASSERT_TRUE(rows.has_value());
    QStringList names;
    while (rows->next())
        names << TDataOp::Field(*rows, QStringLiteral("Name")).toString();
    // Sorted by name, "Gate S-200" would come first. The expected order is the one in which the
    // controllers were added.
    EXPECT_EQ(names, (QStringList{QStringLiteral("renamed"), QStringLiteral("Gate S-200")}));

    EXPECT_EQ(module->SetControlEnable(a.ControlID, false), 0);
    EXPECT_EQ(module->SetControlEnable(999, false), 3);
    EXPECT_EQ(module->EditControlMap(a.ControlID, 10, 20, true, 2), 0);
    EXPECT_EQ(count(QStringLiteral("select YPoint from TControl where ControlID = %1").arg(a.ControlID)), 20);
}

// Two controllers with two doors each and one time zone per door give 4 doors and 4 time zones.
// Deleting the first must take exactly its half, and a failure while deleting the second must
// leave its rows as they were.
TEST_P(MDHardwareTest, DeletingAControllerTakesItsDoorsAndTimeZonesAlongAllOrNothing)
{
    RControl a = makeControl(QStringLiteral("A")), b = makeControl(QStringLiteral("B"));
    ASSERT_EQ(module->AddControl(a), 0);
    ASSERT_EQ(module->AddControl(b), 0);
    for (qint32 ctl : {a.ControlID, b.ControlID}) {
        for (int addr = 1; addr <= 2; ++addr) {
            RDoor d = makeDoor(ctl, addr);
            ASSERT_EQ(module->AddDoor(d), 0);
            RDoorTimer t;
            t.DoorID = d.DoorID;
            t.Item = 1;
            ASSERT_EQ(module->AddDoorTime(t), 0);
        }
    }
    // An unknown controller is reported before anything is lost: all 4 doors are still there.
    EXPECT_EQ(module->DelControl(999), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TDoor")), 4);

    EXPECT_EQ(module->DelControl(a.ControlID), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TControl")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TDoor")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TDoorTime")), 2);

    // A failing step rolls the whole delete back and reports 8 under the step's name.
    ASSERT_TRUE(env.PeerExec(QStringLiteral("alter table TDoorTime rename to TDoorTimeAway")));
    env.ClosePeer();
    // TDoorTime cannot be found under its name, so the step for the time zones fails. The
    // controller and its two doors must still be there afterwards.
    EXPECT_EQ(module->DelControl(b.ControlID), 8);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TControl")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TDoor")), 2);
    // Read before DelSTEx() below runs into the same missing table.
    EXPECT_EQ(env.LogTitles(), QStringList{QStringLiteral("TMDHardware.DelDoorTimeX")});
    EXPECT_FALSE(module->DelSTEx(b.ControlID));
    ASSERT_TRUE(env.PeerExec(QStringLiteral("alter table TDoorTimeAway rename to TDoorTime")));
    env.ClosePeer();
    // With the table back in place the same call succeeds and removes the two remaining doors.
    EXPECT_TRUE(module->DelSTEx(b.ControlID));
    EXPECT_EQ(count(QStringLiteral("select count(*) from TDoor")), 0);
}

TEST_P(MDHardwareTest, DoorsAndTimeZonesStoredAsTheirRecordsSayWeekdaysAndPassBackIncluded)
{
    RDoor d1 = makeDoor(1, 1), d2 = makeDoor(2, 1);
    ASSERT_EQ(module->AddDoor(d1), 0);
    ASSERT_EQ(module->AddDoor(d2), 0);
    // Both 0 and -1 ask for the doors of all controllers, so each read must give d1 and d2.
    for (int id : {0, -1}) {
        auto all = module->GetDoorDataSet(id);
        int n = 0;
        while (all && all->next())
            ++n;
        EXPECT_EQ(n, 2) << id;
    }
    // Controller 2 has the single door d2, hence the check further down that there is no second
    // row.
    auto one = module->GetDoorDataSet(2);
    ASSERT_TRUE(one && one->next());
    EXPECT_EQ(TDataOp::Field(*one, QStringLiteral("DoorID")).toInt(), d2.DoorID);
    EXPECT_EQ(TDataOp::Field(*one, QStringLiteral("MCardsOpenInOut")).toInt(), 3);
    EXPECT_FALSE(one->next());
    d1.DoorName = QStringLiteral("Main");
    // No controller 7 exists in this test. The edit stores the number all the same, so a door's
    // ControlID is not checked against TControl.
    d1.ControlID = 7;
    EXPECT_EQ(module->EditDoor(d1), 0);
    EXPECT_EQ(count(QStringLiteral("select ControlID from TDoor where DoorID = %1").arg(d1.DoorID)), 7);
    RDoor ghost = makeDoor(1, 9);
    ghost.DoorID = 999;
    EXPECT_EQ(module->EditDoor(ghost), 3);
    EXPECT_EQ(module->EditDoorMap(999, 1, 1, true, 1), 3);

    // A new time zone stores the record as given (the weekdays too), and PassBack.
    RDoorTimer t;
    t.DoorID = d1.DoorID;
    t.Item = 3;
    t.AName = QStringLiteral("Office");
    // Times of day are fractions of a day: 8.0 / 24 is 08:00 and 17.5 / 24 is 17:30.
    t.FromTime = 8.0 / 24;
    t.ToTime = 17.5 / 24;
    t.EndDate = DateTimeValue::FromQt(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
    // The flags are deliberately mixed: a column filled with a fixed value, or with its
    // neighbour's, would show in the reads below.
    t.Week1 = true;
    t.week7 = false;
    t.Holiday = false;
    t.PassBack = true;
    t.month = 0xFFF;
    t.Indetify = is_CardPIN;
    // Wider than 32 bits on purpose. The value is 2^32 + 5, and the column is expected to give
    // back 5, the low 32 bits.
    t.Group = 0x1'0000'0005ULL;
    ASSERT_EQ(module->AddDoorTime(t), 0);
    auto rows = module->GetDoorTimeByDoor(d1.DoorID);
    ASSERT_TRUE(rows && rows->next());
    EXPECT_EQ(TDataOp::Field(*rows, QStringLiteral("ID")).toInt(), t.ID);
    EXPECT_TRUE(TDataOp::Field(*rows, QStringLiteral("Week1")).toBool());
    EXPECT_FALSE(TDataOp::Field(*rows, QStringLiteral("Week7")).toBool());
    EXPECT_FALSE(TDataOp::Field(*rows, QStringLiteral("Holiday")).toBool());
    EXPECT_TRUE(TDataOp::Field(*rows, QStringLiteral("PassBack")).toBool());
    EXPECT_DOUBLE_EQ(TDataOp::Field(*rows, QStringLiteral("ToTime")).toDouble(), 17.5 / 24);
    EXPECT_EQ(TDataOp::Field(*rows, QStringLiteral("Group")).toInt(), 5);
    EXPECT_EQ(TDataOp::Field(*rows, QStringLiteral("Indetify")).toInt(), int(is_CardPIN));
    EXPECT_DOUBLE_EQ(TDataOp::TimeOf(TDataOp::Field(*rows, QStringLiteral("EndDate"))), t.EndDate);

    t.week7 = true;
    t.AName = QStringLiteral("Office 2");
    EXPECT_EQ(module->EditDoorTime(t), 0);
    // DelDoorTime() keeps the row and marks it. GetDoorTimeAll() still returns it, now with
    // Deleted set and with the name and weekday from the edit before.
    t.Deleted = true;
    EXPECT_EQ(module->DelDoorTime(t), 0);
    auto all = module->GetDoorTimeAll();
    ASSERT_TRUE(all && all->next());
    EXPECT_TRUE(TDataOp::Field(*all, QStringLiteral("Deleted")).toBool());
    EXPECT_TRUE(TDataOp::Field(*all, QStringLiteral("Week7")).toBool());
    EXPECT_EQ(TDataOp::Field(*all, QStringLiteral("DoorTimeName")).toString(), QStringLiteral("Office 2"));
    RDoorTimer ghostTime;
    ghostTime.ID = 999;
    EXPECT_EQ(module->EditDoorTime(ghostTime), 3);

    // Adds 32 doors to controller 5 with addresses from 33 to 64. The last check reads door 64,
    // and since a missing row would count as 0, the 3 also proves that this door exists.
    EXPECT_EQ(module->AddStEx(5, 32), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TDoor where ControlID = 5")), 32);
    EXPECT_EQ(count(QStringLiteral("select min(DoorAddress) from TDoor where ControlID = 5")), 33);
    EXPECT_EQ(count(QStringLiteral("select MCardsOpenInOut from TDoor where DoorAddress = 64")), 3);
}

TEST_P(MDHardwareTest, StatusWrites)
{
    // Just the low byte of the status is stored: 258 - 256 = 2.
    EXPECT_TRUE(module->UpdateDoorStatus(4, 1, 2, 258));
    EXPECT_EQ(count(QStringLiteral("select DoorStatus from TDoorStatus")), 2);

    RControl c = makeControl(QStringLiteral("X"));
    ASSERT_EQ(module->AddControl(c), 0);
    // Reset before each call, so that a true afterwards can only come from the call itself.
    bool done = false;
    module->UpdateStatus(c.ControlID, 5, true, true, done);
    EXPECT_TRUE(done);
    // Only the server database takes the controller status; the data file reports done.
    EXPECT_EQ(count(QStringLiteral("select dooropen from TControl")), GetParam() == 1 ? 5 : 0);
    done = false;
    module->UpdateStatus32(c.ControlID, true, false, 77, done);
    EXPECT_TRUE(done);
    // Unlike UpdateStatus() above, this call writes the value on both engines, so the expectation
    // does not depend on GetParam().
    EXPECT_EQ(count(QStringLiteral("select dooropen from TControl")), 77);
}

TEST_P(MDHardwareTest, AccessLevelsWithTheirItemsDeletedInOneTransaction)
{
    RAccess a;
    a.AccessName = QStringLiteral("Staff");
    ASSERT_EQ(module->AddAccess(a), 0);
    RAccess empty;
    empty.AccessName = QStringLiteral("Empty");
    ASSERT_EQ(module->AddAccess(empty), 0);
    RDoor d = makeDoor(1, 4);
    ASSERT_EQ(module->AddDoor(d), 0);
    // Three items for the same door that differ in their time zone, so the level has several rows
    // to lose when it is deleted.
    for (int tz = 1; tz <= 3; ++tz) {
        RAcsItem i;
        i.AccessID = a.AccessID;
        i.ControlID = 1;
        i.DoorID = d.DoorID;
        i.TZItem = tz;
        i.AcsType = AsSTTZ;
        i.STDoor = QStringLiteral("0101");
        ASSERT_EQ(module->AddAccessOneItem(i), 0);
    }
    {
        // Result sets are read at once and let go (an open one holds its read snapshot).
        auto detail = module->GetAccessItemDataSet(a.AccessID);
        ASSERT_TRUE(detail && detail->next());
        // The item holds a DoorID and no address; the 4 comes from the door stored above.
        EXPECT_EQ(TDataOp::Field(*detail, QStringLiteral("DoorAddress")).toInt(), 4);
        EXPECT_EQ(TDataOp::Field(*detail, QStringLiteral("Item")).toInt(), 1);
        auto items = module->GetAllAccessItemDataSet();
        ASSERT_TRUE(items && items->next());
        EXPECT_EQ(TDataOp::Field(*items, QStringLiteral("Type")).toInt(), int(AsSTTZ));
    }

    a.AccessName = QStringLiteral("Staff 2");
    EXPECT_EQ(module->EditAccess(a), 0);
    RAccess ghost;
    ghost.AccessID = 999;
    EXPECT_EQ(module->EditAccess(ghost), 3);
    EXPECT_EQ(module->DelAccess(999), 3);
    // A level without items is deleted normally. Finding no items is no failure, whereas a missing
    // level gives 3.
    EXPECT_EQ(module->DelAccess(empty.AccessID), 0);

    // Items and level go together: a failing item delete keeps both.
    ASSERT_TRUE(env.PeerExec(QStringLiteral("alter table TAccessItems rename to TAccessItemsAway")));
    env.ClosePeer();
    EXPECT_EQ(module->DelAccess(a.AccessID), 8);
    EXPECT_EQ(env.LogTitles(), QStringList{QStringLiteral("TMDHardware.DelAccessDetailAll")});
    ASSERT_TRUE(env.PeerExec(QStringLiteral("alter table TAccessItemsAway rename to TAccessItems")));
    env.ClosePeer();
    // The failed delete cost no item, so the same call can be repeated and now succeeds.
    EXPECT_EQ(count(QStringLiteral("select count(*) from TAccessItems")), 3);
    EXPECT_EQ(module->DelAccess(a.AccessID), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TAccessItems")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TACCESS")), 0);
}

TEST_P(MDHardwareTest, SerialNetsAndVideoDevices)
{
    // The variables start with values that no stored net has, so it shows whether the call changes
    // them. With no net stored, the call answers 3 and empties both texts.
    qint32 netID = -1;
    QString name = QStringLiteral("x"), port = QStringLiteral("y");
    bool enable = false;
    qint64 rate = 0;
    EXPECT_EQ(module->GetCOM(netID, name, port, enable, rate), 3);
    EXPECT_TRUE(name.isEmpty() && port.isEmpty());

    RCOM n;
    n.NetName = QStringLiteral("Floor 1");
    n.COMName = QStringLiteral("ttyS0");
    n.Rate = 9600;
    n.Enable = true;
    ASSERT_EQ(module->AddCOM(n), 0);
    // The copy has the same port name, and that is refused with 8. Unlike a double serial number
    // in AddControl(), it leaves no entry in the log.
    RCOM same = n;
    EXPECT_EQ(module->AddCOM(same), 8);
    EXPECT_TRUE(env.LogTitles().isEmpty());
    RCOM other = n;
    // Differs from the first net in upper and lower case alone and is accepted, so port names are
    // compared with regard to case.
    other.COMName = QStringLiteral("TTYS0");
    EXPECT_EQ(module->AddCOM(other), 0);
    // Two nets are stored by now, and the one added first is returned.
    EXPECT_EQ(module->GetCOM(netID, name, port, enable, rate), 0);
    EXPECT_EQ(netID, n.NetID);
    EXPECT_EQ(rate, 9600);
    n.Rate = 19200;
    EXPECT_EQ(module->EditCOM(n), 0);
    EXPECT_EQ(module->DelCOM(other), 0);
    EXPECT_EQ(module->DelCOM(other), 3);

    RCameraInfo v;
    v.VideoName = QStringLiteral("Lobby");
    v.UserName = QStringLiteral("admin");
    // The apostrophe must come back unchanged, which shows that the value survives its way through
    // the SQL statement.
    v.PassWord = QStringLiteral("p@ss'word");
    v.Location = QStringLiteral("Hall");
    v.Port = 8000;
    ASSERT_EQ(module->AddVideo(v), 0);
    // AddVideo() does not store the location. The EditVideo() that follows with the same record
    // does, so a new device needs both calls to keep it.
    EXPECT_TRUE(env.PeerValue(QStringLiteral("select Location from TVideo")).toString().isEmpty());
    EXPECT_EQ(module->EditVideo(v), 0);
    auto rows = module->GetVideoDataSet();
    ASSERT_TRUE(rows && rows->next());
    EXPECT_EQ(TDataOp::Field(*rows, QStringLiteral("Location")).toString(), QStringLiteral("Hall"));
    EXPECT_EQ(TDataOp::Field(*rows, QStringLiteral("password")).toString(), QStringLiteral("p@ss'word"));
    EXPECT_EQ(module->DelVideo(v), 0);
    EXPECT_EQ(module->EditVideo(v), 3);
}

TEST_P(MDHardwareTest, PullCommandsAreQueuedReadPerControllerAndFinishedOnce)
{
    const QString frame = QStringLiteral("7E0102A0FF0D");
    // The three commands are told apart by number and priority: 98 with 0 and 102 with 10 for
    // controller 1, 13 with 9 for controller 2.
    ASSERT_EQ(module->Pull_AddEmpCtrol(11, 1, 0, 0, 98, 0, frame), 0);
    ASSERT_EQ(module->Pull_AddEmpCtrol(11, 1, 0, 0, 102, 10, frame), 0);
    ASSERT_EQ(module->Pull_AddEmpCtrol(0, 2, 3, 4, 13, 9, frame), 0);
    // A frame of 2050 characters is refused with 8 and leaves no row; the counts below still show
    // one command for controller 2.
    EXPECT_EQ(module->Pull_AddEmpCtrol(0, 2, 0, 0, 13, 9, QString(2050, u'A')), 8);

    auto groups = module->GetPullCmdGrpDataSet();
    ASSERT_TRUE(groups.has_value());
    QList<QPair<int, int>> counts;
    while (groups->next())
        counts.append({TDataOp::Field(*groups, QStringLiteral("ControlID")).toInt(),
                       TDataOp::Field(*groups, QStringLiteral("Num")).toInt()});
    EXPECT_EQ(counts, (QList<QPair<int, int>>{{1, 2}, {2, 1}}));

    // Delivery order: per controller, higher priority first.
    QSqlQuery scan = QueryVScanPullCmd(GetDataSystem()->ADOConnection());
    QList<int> commands;
    QList<int> ids;
    while (scan.next()) {
        commands << TDataOp::Field(scan, QStringLiteral("Command")).toInt();
        ids << TDataOp::Field(scan, QStringLiteral("ID")).toInt();
        EXPECT_EQ(TDataOp::Field(scan, QStringLiteral("CmdHex")).toString(), frame);
    }
    // 102 overtakes 98, which was queued earlier, because its priority is 10 against 0. The 13
    // comes last despite its priority of 9, since the controller counts before the priority.
    EXPECT_EQ(commands, (QList<int>{102, 98, 13}));
    // This read has a result on the server database alone.
    auto x = module->GetPullCmdDataSetX();
    EXPECT_EQ(x.has_value(), GetParam() == 1);

    // Despite its name the call keeps the row: it marks the command as finished and stores the
    // result and the run time. ids[0] is command 102, the first in delivery order.
    ASSERT_TRUE(module->DeletePullCmd(ids[0], 255));
    EXPECT_EQ(count(QStringLiteral("select Result from TPullCmd where ID = %1").arg(ids[0])), 255);
    const QVariant runTime =
        env.PeerValue(QStringLiteral("select RunTime from TPullCmd where ID = %1").arg(ids[0]));
    EXPECT_FALSE(runTime.isNull());
    // A second finish changes nothing and still reports done.
    EXPECT_TRUE(module->DeletePullCmd(ids[0], 7));
    EXPECT_EQ(count(QStringLiteral("select Result from TPullCmd where ID = %1").arg(ids[0])), 255);

    // The list ends in a comma, and that form must be accepted.
    EXPECT_TRUE(module->DeletePullCmdX(QStringLiteral("%1,%2,").arg(ids[1]).arg(ids[2])));
    EXPECT_EQ(count(QStringLiteral("select count(*) from TPullCmd where Finished <> 1")), 0);
    // All three commands are finished and all three rows are still in the table.
    EXPECT_EQ(count(QStringLiteral("select count(*) from TPullCmd")), 3);
    // A text that is not a list of IDs is refused.
    EXPECT_FALSE(module->DeletePullCmdX(QStringLiteral("1) or (1=1")));
    // An empty queue is a result without rows, not a missing result. Callers can tell it from a
    // failed read, which has no value.
    auto none = module->GetPullCmdDataSet();
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->next());
}

// A failed read of the queue is logged, and the next call works on a fresh connection.
TEST_P(MDHardwareTest, FailedPullReadIsLoggedAndTheNextCallWorks)
{
    ASSERT_TRUE(env.PeerExec(QStringLiteral("drop view VPullCmdGrp")));
    ASSERT_TRUE(env.PeerExec(QStringLiteral("alter table TPullCmd rename to TPullCmdAway")));
    env.ClosePeer();
    // Table and view are both gone, because on some engines a view goes on working when its table
    // is renamed. Each of the three calls reports the failure in its own way, as no value, false
    // or 8, and each adds one log entry in the order of the calls.
    EXPECT_FALSE(module->GetPullCmdGrpDataSet().has_value());
    EXPECT_FALSE(module->DeletePullCmd(1, 0));
    EXPECT_EQ(module->Pull_AddEmpCtrol(0, 1, 0, 0, 13, 9, QStringLiteral("00")), 8);
    EXPECT_EQ(env.LogTitles(), (QStringList{QStringLiteral("TMDHardware.GetPullCmdGrpDataSet"),
                                            QStringLiteral("TMDHardware.DeletePullCmd"),
                                            QStringLiteral("TMDHardware.Pull_AddEmpCtrol")}));
    ASSERT_TRUE(env.PeerExec(QStringLiteral("alter table TPullCmdAway rename to TPullCmd")));
    // The view selects from TPullCmd, so the table has to have its name back first.
    ASSERT_TRUE(
        env.PeerExec(QStringLiteral("create view VPullCmdGrp as select ControlID, count(*) as Num from "
                                    "TPullCmd where Finished <> 1 group by ControlID")));
    env.ClosePeer();
    EXPECT_EQ(module->Pull_AddEmpCtrol(0, 1, 0, 0, 13, 9, QStringLiteral("00")), 0);
    auto rows = module->GetPullCmdGrpDataSet();
    ASSERT_TRUE(rows && rows->next());
    // Just the insert after the repair counts; the one that failed with 8 left nothing behind.
    EXPECT_EQ(TDataOp::Field(*rows, QStringLiteral("Num")).toInt(), 1);
}

TEST_P(MDHardwareTest, CommandTable)
{
    // Both commands below share this time, number and computer name, so a search by these three
    // meets two rows.
    const TDateTime t = DateTimeValue::FromQt(QDateTime(QDate(2026, 5, 1), QTime(9, 0, 0)));
    qint32 id1 = 0, id2 = 0;
    ASSERT_TRUE(module->AddCmd(5, t, 1, QStringLiteral("admin"), QStringLiteral("10.0.0.1"),
                               QStringLiteral("pc1"), QStringLiteral("srv"), 1, 2, QStringLiteral("a"), {},
                               {}, {}, {}, id1));
    ASSERT_TRUE(module->AddCmd(5, t, 1, QStringLiteral("admin"), QStringLiteral("10.0.0.1"),
                               QStringLiteral("pc1"), QStringLiteral("srv"), 1, 2, QStringLiteral("b"), {},
                               {}, {}, {}, id2));
    EXPECT_GT(id2, id1);
    // Of the two matching commands the one added first is returned. A search without a match gives
    // 0, as the next line shows.
    EXPECT_EQ(module->GetCommandID(QStringLiteral("pc1"), 5, t), id1);
    EXPECT_EQ(module->GetCommandID(QStringLiteral("pc2"), 5, t), 0);

    bool done = false;
    module->UpdateCmd(id1, 100, 100, QStringLiteral("again"), t, done);
    EXPECT_TRUE(done);
    // The update with 100 leaves 9 in the Command column, in place of the 5 given to AddCmd().
    EXPECT_EQ(count(QStringLiteral("select Command from TCommand where CommandID = %1").arg(id1)), 9);
    module->UpdateCmd(id2, 2, 0, QStringLiteral("ok"), t, done);
    // The second command was updated to status 2 and is no longer handed out; the first still is,
    // even after its update.
    auto waiting = module->GetCommand();
    ASSERT_TRUE(waiting && waiting->next());
    EXPECT_EQ(TDataOp::Field(*waiting, QStringLiteral("CommandID")).toInt(), id1);
    EXPECT_FALSE(waiting->next());

    qint32 status = -1, result = -1;
    QString text = QStringLiteral("old");
    TDateTime finish = 0;
    done = false;
    module->GetCmdStatus(id2, status, result, text, finish, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(text, QStringLiteral("ok"));
    EXPECT_DOUBLE_EQ(finish, t);
    done = false;
    status = -1;
    // For an unknown ID the call leaves its output variables alone, so both the false and the -1
    // set just before must survive.
    module->GetCmdStatus(999, status, result, text, finish, done);
    EXPECT_FALSE(done);
    EXPECT_EQ(status, -1);
    // The row is really removed here, unlike a finished pull command, which stays in its table.
    EXPECT_TRUE(module->DelCmd(id1));
    EXPECT_EQ(count(QStringLiteral("select count(*) from TCommand")), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, MDHardwareTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace
