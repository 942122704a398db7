#include "foundation/UDataType.h"
#include "foundation/UDataTypeMap.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

RControlFun allTrue()
{
    RControlFun f;
    f.isUseFun = f.isOrPIN = f.isRX485 = f.isCard8 = f.isEndDate = f.isCardorPIN = f.isShowName = f.isXP =
        f.isTimes = f.isAdr16 = true;
    f.CardNumInPack = 30;
    return f;
}

TEST(ControlFunTest, EachStoredFlagHasItsOwnBit)
{
    struct Case
    {
        bool RControlFun::*field;
        qint32 bit;
    } cases[] = {
        {&RControlFun::isUseFun, 0x01},   {&RControlFun::isXP, 0x02},    {&RControlFun::isEndDate, 0x10},
        {&RControlFun::isShowName, 0x20}, {&RControlFun::isOrPIN, 0x40}, {&RControlFun::isTimes, 0x80},
        {&RControlFun::isRX485, 0},       {&RControlFun::isCard8, 0},    {&RControlFun::isCardorPIN, 0},
        {&RControlFun::isAdr16, 0},
    };
    for (const Case &c : cases) {
        RControlFun f;
        f.*c.field = true;
        EXPECT_EQ(ControlFunToByte(f), c.bit);
        if (c.bit != 0) {
            EXPECT_EQ(ByteToControlFun(c.bit), f);
        }
    }
}

TEST(ControlFunTest, AllFlagsGiveF3AndFFReadsBackTheSixStoredFlags)
{
    EXPECT_EQ(ControlFunToByte(allTrue()), 0xF3);
    RControlFun f = ByteToControlFun(0xFF);
    EXPECT_TRUE(f.isUseFun && f.isXP && f.isEndDate && f.isShowName && f.isOrPIN && f.isTimes);
    EXPECT_FALSE(f.isRX485 || f.isCard8 || f.isCardorPIN || f.isAdr16);
    EXPECT_EQ(f.CardNumInPack, 0);
    EXPECT_EQ(ControlFunToByte(f), 0xF3);
    // Bits 2 and 3 and bits above 7 are ignored.
    EXPECT_EQ(ByteToControlFun(0x10C), RControlFun());
}

TEST(RecordTest, CopiesAreIndependentOfTheirSource)
{
    REventDsp a;
    a.Emp.CardNo = "123";
    a.Door.ControlData4Show.Edit().ControlName = "C1";
    a.EventType.EventCN[2] = "x";
    a.EmpImage = std::make_shared<QImage>(2, 2, QImage::Format_RGB32);
    REventDsp b = a;
    b.Emp.CardNo = "456";
    b.Door.ControlData4Show.Edit().ControlName = "C2";
    b.EventType.EventCN[2] = "y";
    EXPECT_EQ(a.Emp.CardNo, "123");
    EXPECT_EQ(a.Door.ControlData4Show->ControlName, "C1");
    EXPECT_EQ(b.Door.ControlData4Show->ControlName, "C2");
    EXPECT_EQ(a.EventType.EventCN[2], "x");
    EXPECT_EQ(b.EmpImage, a.EmpImage); // the bitmap is a shared reference

    RDev dev;
    dev.Doors[63].DoorName = "last";
    RDev dev2 = dev;
    dev2.Doors[63].DoorName = "changed";
    EXPECT_EQ(dev.Doors[63].DoorName, "last");

    RLEDMap led;
    led.Items.append(RLEDValueItem{1, 2, "o", "t", "v"});
    RLEDMap led2 = led;
    led2.Items[0].ObjectName = "p";
    EXPECT_EQ(led.Items[0].ObjectName, "o");
}

TEST(RecordTest, NewRecordsAreEmpty)
{
    REmployee e;
    EXPECT_TRUE(e.CardNo.isEmpty());
    EXPECT_EQ(e.EmployeeID, 0);
    EXPECT_EQ(e.EndDate, 0.0);
    REmp2TCPData d;
    EXPECT_EQ(d.Card, TChar4({0, 0, 0, 0}));
    EXPECT_EQ(d.STData[31], 0);
}

} // namespace
