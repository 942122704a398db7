#pragma once
// A small installation for the event road tests on either engine: two areas (A and A's child
// B), controllers in A, in B and in no area, a door on each, two employees with cards, and the
// logged-in operator holding area B only. Events are inserted behind the client's back on a
// peer connection, as the server program writes them.
#include <gtest/gtest.h>

#include <memory>

#include "DataTestEnv.h"
#include "data/TDataOp.h"
#include "data/TDevLookupRows.h"
#include "data/TMDCard.h"
#include "data/TMDEvent.h"
#include "data/TMDHardware.h"
#include "foundation/DateTimeValue.h"

namespace vmtest {

class EventRoadTest : public ::testing::TestWithParam<int>
{
public:
    // The engine of the test (its parameter unless told otherwise).
    virtual int Engine() const { return GetParam(); }
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(Engine()));
        configure({});
        ASSERT_TRUE(GetDataSystem()->Connect());
        hw = std::make_unique<TMDHardware>(nullptr, GetDataSystem());
        card = std::make_unique<TMDCard>(nullptr, GetDataSystem());
        areaA = area(0, QStringLiteral("A"));
        areaB = area(areaA, QStringLiteral("B"));
        ctlA = control(areaA, QStringLiteral("CtlA"));
        ctlB = control(areaB, QStringLiteral("CtlB"));
        ctlNone = control(0, QStringLiteral("CtlNone"));
        doorA = door(ctlA, 0, QStringLiteral("DoorA"));
        doorB = door(ctlB, 1, QStringLiteral("DoorB"));
        doorNone = door(ctlNone, 0, QStringLiteral("DoorNone"));
        emp1 = employee(QStringLiteral("E1"), QStringLiteral("Ann"), QStringLiteral("1001"));
        emp2 = employee(QStringLiteral("E2"), QStringLiteral("Bob"), QStringLiteral("1002"));
        SetCurUser(new TUser(RUser{0, 2, QStringLiteral("guard"), QStringLiteral("Guard"), {}, {}}));
        CurUser->AreaSet = {RUserArea{areaB}};
        lookup = std::make_unique<TDevLookupRows>(GetDataSystem());
    }
    void TearDown() override
    {
        lookup.reset();
        card.reset();
        hw.reset();
    }
    // Writes RUNCONFIG / OEM / FORM keys into Config.ini and reloads the settings.
    void configure(const QList<std::tuple<const char *, const char *, const char *>> &keys)
    {
        IniFile ini(env.Folder() + QStringLiteral("/Config.ini"));
        for (const auto &[section, key, value] : keys)
            ini.WriteString(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(value));
        FreeConfig();
    }
    qint32 area(qint32 up, const QString &name)
    {
        RAreaData a;
        a.UpAreaID = up;
        a.AreaName = name;
        EXPECT_EQ(GetDataSystem()->AddArea(a), 0);
        return a.AreaID;
    }
    qint32 control(qint32 areaID, const QString &name)
    {
        RControl c;
        c.AreaID = areaID;
        c.ControlName = name;
        c.SerialNo = name;
        c.ControlType = KVDoor2;
        c.Enabled = true;
        EXPECT_EQ(hw->AddControl(c), 0);
        return c.ControlID;
    }
    qint32 door(qint32 controlID, qint32 address, const QString &name)
    {
        RDoor d;
        d.ControlID = controlID;
        d.Address = address;
        d.DoorName = name;
        EXPECT_EQ(hw->AddDoor(d), 0);
        return d.DoorID;
    }
    qint32 employee(const QString &code, const QString &name, const QString &cardNo)
    {
        REmployee e;
        e.EmployeeCode = code;
        e.EmployeeName = name;
        EXPECT_EQ(card->AddEmployee(e), 0);
        EXPECT_EQ(card->SetEmployeeCard(e.EmployeeID, cardNo, QString(), 0, 0), 0);
        return e.EmployeeID;
    }
    // A card event as the server program inserts it (employee found by card).
    qint32 cardEvent(qint32 doorID, qint32 controlID, const QString &cardNo, qint32 type = 11,
                     TDateTime time = DateTimeValue::Now())
    {
        return InsertCardEvent(env.Peer(), doorID, controlID, cardNo, time, type, QString());
    }
    qint32 alarm(qint32 doorID, qint32 controlID, qint32 type = 30, TDateTime time = DateTimeValue::Now())
    {
        return InsertAlarmEvent(env.Peer(), doorID, controlID, time, type, QString());
    }

    DataEnv env;
    std::unique_ptr<TMDHardware> hw;
    std::unique_ptr<TMDCard> card;
    std::unique_ptr<TDevLookupRows> lookup;
    qint32 areaA = 0, areaB = 0, ctlA = 0, ctlB = 0, ctlNone = 0, doorA = 0, doorB = 0, doorNone = 0;
    qint32 emp1 = 0, emp2 = 0;
};

} // namespace vmtest
