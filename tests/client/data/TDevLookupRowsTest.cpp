// The look-up's stand-in over table rows on both engines: controllers, doors and employees by
// ID and card, the operator's area filter over the area tree, the door display name.
#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/IDevLookup.h"
#include "data/ProgramFlags.h"
#include "data/TDevLookupRows.h"
#include "data/TMDCard.h"
#include "data/TMDHardware.h"

namespace {

class DevLookupRowsTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(GetParam()));
        ASSERT_TRUE(GetDataSystem()->Connect());
        hw = std::make_unique<TMDHardware>(nullptr, GetDataSystem());
        card = std::make_unique<TMDCard>(nullptr, GetDataSystem());
        SetCurUser(new TUser(RUser{0, 1, QStringLiteral("admin"), QStringLiteral("admin"), {}, {}}));
    }
    void TearDown() override
    {
        AppExiting = false;
        card.reset();
        hw.reset();
    }
    qint32 area(qint32 up, const QString &name)
    {
        RAreaData a;
        a.UpAreaID = up;
        a.AreaName = name;
        EXPECT_EQ(GetDataSystem()->AddArea(a), 0);
        return a.AreaID;
    }
    qint32 control(qint32 areaID, TControlType type = KVDoor2)
    {
        RControl c;
        c.AreaID = areaID;
        c.ControlName = QStringLiteral("C%1").arg(++serial);
        c.SerialNo = QStringLiteral("S%1").arg(serial);
        c.ControlType = type;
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
    qint32 employee(const QString &code, const QString &cardNo)
    {
        REmployee e;
        e.EmployeeCode = code;
        e.EmployeeName = code;
        EXPECT_EQ(card->AddEmployee(e), 0);
        EXPECT_EQ(card->SetEmployeeCard(e.EmployeeID, cardNo, QString(), 0, 0), 0);
        return e.EmployeeID;
    }
    void operatorAreas(QList<qint32> ids)
    {
        CurUser->AreaSet.clear();
        for (qint32 id : ids)
            CurUser->AreaSet.append(RUserArea{id});
    }

    vmtest::DataEnv env;
    std::unique_ptr<TMDHardware> hw;
    std::unique_ptr<TMDCard> card;
    int serial = 0;
};

TEST_P(DevLookupRowsTest, FindsControllersDoorsAndEmployeesFromTheirRows)
{
    const qint32 c1 = control(0), c2 = control(0, KVGate1);
    const qint32 d1 = door(c1, 0, QStringLiteral("Front")), d2 = door(c2, 1, QStringLiteral("Back"));
    const qint32 e1 = employee(QStringLiteral("E1"), QStringLiteral("1001"));
    TDevLookupRows rows(GetDataSystem());
    ASSERT_NE(rows.GetControlByID(c2), nullptr);
    EXPECT_EQ(rows.GetControlByID(c2)->ControlType, KVGate1);
    EXPECT_EQ(rows.GetControlByID(c2)->ControlName, QStringLiteral("C2"));
    EXPECT_EQ(rows.GetControlByID(999), nullptr);
    ASSERT_NE(rows.GetDoorByID(d2), nullptr);
    EXPECT_EQ(rows.GetDoorByID(d2)->Address, 1);
    EXPECT_EQ(rows.GetDoorByID(c1, -1), rows.GetDoorByID(d1)); // a negative door item is address 0
    EXPECT_EQ(rows.GetDoorByID(c2, 0), nullptr);
    ASSERT_NE(rows.GetEmployeeByIndex(e1), nullptr);
    EXPECT_EQ(rows.GetEmployeeByIndex(e1)->CardNo, QStringLiteral("1001"));
    EXPECT_EQ(rows.GetEmployeeByCard(QStringLiteral("1001")), rows.GetEmployeeByIndex(e1));
    EXPECT_EQ(rows.GetEmployeeByIndex(e1 + 1), nullptr);

    // An employee added after the load is found by reloading his card; a card nobody holds is not.
    const qint32 e2 = employee(QStringLiteral("E2"), QStringLiteral("2002"));
    EXPECT_EQ(rows.GetEmployeeByIndex(e2), nullptr);
    const REmployee *fresh = rows.RefreshEmpFrmDBbyCard(QStringLiteral("2002"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->EmployeeID, e2);
    EXPECT_EQ(rows.GetEmployeeByIndex(e2), fresh);
    EXPECT_EQ(rows.RefreshEmpFrmDBbyCard(QStringLiteral("3003")), nullptr);

    // Without controller objects a state has nowhere to go; while exiting no controller is found.
    RControlStatusDsp st;
    st.Control.ControlID = c1;
    EXPECT_FALSE(rows.SendStatus(st));
    AppExiting = true;
    EXPECT_EQ(rows.GetControlByID(c1), nullptr);
}

TEST_P(DevLookupRowsTest, AreaFilterFollowsTheOperatorsListDownTheTree)
{
    // A chain of three, a second top-level branch, and a chain ten levels deep.
    const qint32 a1 = area(0, QStringLiteral("Building A")), a2 = area(a1, QStringLiteral("Floor 2")),
                 a3 = area(a2, QStringLiteral("Lobby")), b1 = area(-1, QStringLiteral("Building B"));
    QList<qint32> deep{area(0, QStringLiteral("L1"))};
    for (int i = 2; i <= 10; ++i)
        deep << area(deep.last(), QStringLiteral("L%1").arg(i));
    TDevLookupRows rows(GetDataSystem());
    const qint32 unknown = 9999;

    struct RCase
    {
        const char *Name;
        QList<qint32> Areas;
        QList<std::pair<qint32, bool>> Seen;
    };
    const QList<RCase> cases = {
        {"empty list", {}, {{a1, false}, {a3, false}, {0, false}, {unknown, true}, {deep[8], true}}},
        {"middle area", {a2}, {{a1, false}, {a2, true}, {a3, true}, {b1, false}, {0, false}}},
        {"all-areas entry", {0}, {{a1, true}, {a3, true}, {b1, true}, {0, true}}},
        {"-1 opens nothing", {-1}, {{a1, false}, {0, false}, {-1, false}}},
        // Level 8 is found (hidden from an operator without it); level 9 is not found, so shown.
        {"deep chain", {b1}, {{deep[7], false}, {deep[8], true}, {deep[9], true}}},
    };
    for (const RCase &c : cases) {
        operatorAreas(c.Areas);
        for (const auto &[id, seen] : c.Seen)
            EXPECT_EQ(rows.AreaInUser(id), seen) << c.Name << ": area " << id;
    }
    EXPECT_EQ(rows.AreaPath(a3), QStringLiteral("Building A|Floor 2|Lobby"));
    EXPECT_EQ(rows.AreaPath(b1), QStringLiteral("Building B"));
    EXPECT_TRUE(rows.AreaPath(deep[8]).isEmpty());
}

TEST_P(DevLookupRowsTest, AChildReadBeforeItsParentIsDropped)
{
    const qint32 a1 = area(0, QStringLiteral("A"));
    const qint32 a2 = area(a1, QStringLiteral("B"));
    const qint32 a3 = area(a2, QStringLiteral("C"));
    // Re-parent so that the rows in table order read 1 under 0, 2 under 3, 3 under 1: area 2's
    // parent comes later and is lost, as in the managers' load.
    ASSERT_TRUE(env.PeerExec(QStringLiteral("update TArea set UpAreaID = %1 where AreaID = %2").arg(a3).arg(a2)));
    ASSERT_TRUE(env.PeerExec(QStringLiteral("update TArea set UpAreaID = %1 where AreaID = %2").arg(a1).arg(a3)));
    TDevLookupRows rows(GetDataSystem());
    EXPECT_EQ(rows.AreaPath(a3), QStringLiteral("A|C"));
    EXPECT_TRUE(rows.AreaPath(a2).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, DevLookupRowsTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

TEST(DevLookupTest, GateDoorsShowTheSideOfTheirAddress)
{
    const QString gate = QStringLiteral(R"({"In":"North in","Out":"North out"})");
    struct RCase
    {
        int Type, Address;
        QString Name, Shown;
    };
    const QList<RCase> cases = {
        {KVGate1, 0, gate, QStringLiteral("North in")},
        {KVGate1, 1, gate, QStringLiteral("North out")},
        {KVGate1, 0, QStringLiteral("Main"), QStringLiteral("Main")},
        {KVGate1, 0, QStringLiteral("[1,2]"), QStringLiteral("[1,2]")},
        {KVDoor4, 0, gate, gate},
        {KVGate1, 0, QString(), QString()},
    };
    for (const RCase &c : cases)
        EXPECT_EQ(IDevLookup::GetGataName(c.Type, c.Address, c.Name), c.Shown) << c.Name.toStdString();
}

} // namespace
