// The YW family configuration tables on both engines: every table round-trips its entries,
// byte arrays in their hexadecimal form, edits and deletes by row ID.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "DataTestEnv.h"
#include "data/TDataOp.h"
#include "data/TMDHardware.h"

namespace {

// The cases here share one pattern: add an entry, read the table back through onlyRow() and f(),
// then edit or delete by the ID that the add put into the entry. Each table holds one entry at a
// time, which is why onlyRow() needs no search.
class MDHardwareYWTest : public vmtest::DataModuleTest<TMDHardware>
{
protected:
    // The only row of a table's read-all result.
    QSqlQuery onlyRow(std::optional<QSqlQuery> rows)
    {
        // EXPECT is used because ASSERT can only leave a function that returns void. The check
        // below then returns an empty query instead of reading from a missing result.
        EXPECT_TRUE(rows.has_value());
        if (!rows)
            return QSqlQuery();
        EXPECT_TRUE(rows->next());
        // The query is moved out of the optional, already standing on its first row, so the caller
        // can read fields at once.
        return std::move(*rows);
    }
    static QVariant f(const QSqlQuery &q, const char *name) { return TDataOp::Field(q, QLatin1String(name)); }

    // Gives N bytes that count up from the given one, so a lost or swapped byte shows:
    // counting<8>(0xA0) is A0 to A7. The cast makes the count wrap to 0 after 255.
    template <size_t N> static std::array<quint8, N> counting(quint8 from)
    {
        std::array<quint8, N> a{};
        for (size_t i = 0; i < N; ++i)
            a[i] = quint8(from + i);
        return a;
    }
};

TEST_P(MDHardwareYWTest, SensorsStoreNodesAsHexText)
{
    RYwBaseData<RSensor> s;
    s.Data.Door = 2;
    s.Data.OrInOut = true;
    s.Data.InNode = counting<16>(1);
    s.Data.OutNode = counting<8>(0xA0);
    // The item number is a single byte, so quint8(300) is 300 - 256 = 44, the value expected in
    // the column below.
    ASSERT_EQ(module->AddSensor(s, 7, quint8(300), true, QStringLiteral("Sensor"), s.Data), 0);
    EXPECT_GT(s.ID, 0);
    QSqlQuery r = onlyRow(module->GetSensorDataSet());
    // Each byte becomes two upper-case digits without separators, so 16 bytes give 32 characters.
    EXPECT_EQ(f(r, "InNode").toString(), QStringLiteral("0102030405060708090A0B0C0D0E0F10"));
    EXPECT_EQ(f(r, "OutNode").toString(), QStringLiteral("A0A1A2A3A4A5A6A7"));
    EXPECT_EQ(f(r, "Item").toInt(), 44);
    EXPECT_EQ(f(r, "ControlID").toInt(), 7);
    RSensor back;
    ASSERT_TRUE(HexTextToBytes(f(r, "InNode").toString(), back.InNode));
    EXPECT_EQ(back.InNode, s.Data.InNode);
    // Replaces the open result by an empty query before the next write to the same table. The
    // other cases do this too.
    r = QSqlQuery();

    s.Name = QStringLiteral("Renamed");
    // Changes the first byte alone: the text must now start with FF, and the 02 after it shows
    // that the second byte stayed.
    s.Data.InNode[0] = 0xFF;
    EXPECT_EQ(module->EditSensor(s), 0);
    r = onlyRow(module->GetSensorDataSet());
    EXPECT_EQ(f(r, "Name").toString(), QStringLiteral("Renamed"));
    EXPECT_TRUE(f(r, "InNode").toString().startsWith(QStringLiteral("FF02")));
    r = QSqlQuery();
    EXPECT_EQ(module->DelSensor(s), 0);
    // The first delete took the row, so a further delete or edit meets nothing and answers 3.
    EXPECT_EQ(module->DelSensor(s), 3);
    EXPECT_EQ(module->EditSensor(s), 3);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(*) from TYWSensor")).toInt(), 0);
}

TEST_P(MDHardwareYWTest, ReaderActionKeepsEachEventGroupInItsOwnColumns)
{
    RReadAction d;
    d.Reader = 3;
    d.EventDoor = 4;
    // Needs 31 bits, so a narrower column would lose the upper part. The 65535 for OpenTime below
    // likewise tests the full range of 16 bits.
    d.TZList = 0x7FFF0001;
    d.Path = true;
    d.InNode = counting<16>(0x10);
    d.OpenTime = 65535;
    d.Wait = 300;
    d.Identify = 2;
    d.PassBack = true;
    d.MCards = 5;
    // Group g gets event type 10 + g and index 20 + g, so a value in a wrong column is noticed:
    // group 3 has 13 and 23. Group 7 departs from this with event type 255, the largest byte.
    d.Record1 = true, d.EventType1 = 11, d.NextActEnble1 = true, d.NextActIndex1 = 21;
    d.Record2 = false, d.EventType2 = 12, d.NextActEnble2 = false, d.NextActIndex2 = 22;
    d.Record3 = true, d.EventType3 = 13, d.NextActEnble3 = true, d.NextActIndex3 = 23;
    d.Record4 = false, d.EventType4 = 14, d.NextActEnble4 = true, d.NextActIndex4 = 24;
    d.Record5 = true, d.EventType5 = 15, d.NextActEnble5 = false, d.NextActIndex5 = 25;
    d.Record6 = false, d.EventType6 = 16, d.NextActEnble6 = true, d.NextActIndex6 = 26;
    d.Record7 = true, d.EventType7 = 255, d.NextActEnble7 = false, d.NextActIndex7 = 27;
    RYwBaseData<RReadAction> e;
    ASSERT_EQ(module->AddReadAction(e, 1, 2, true, QStringLiteral("Entry"), d), 0);
    QSqlQuery r = onlyRow(module->GetReadActionDataSet());
    EXPECT_EQ(f(r, "TZList").toInt(), 0x7FFF0001);
    EXPECT_EQ(f(r, "OpenTime").toInt(), 65535);
    EXPECT_TRUE(f(r, "Passback").toBool());
    const bool records[7] = {true, false, true, false, true, false, true};
    const bool next[7] = {true, false, true, true, false, true, false};
    // The columns count from 1 and the arrays from 0, hence g - 1. The two arrays repeat the flags
    // set above and must be changed together with them.
    for (int g = 1; g <= 7; ++g) {
        EXPECT_EQ(f(r, QStringLiteral("Record%1").arg(g).toLatin1()).toBool(), records[g - 1]) << g;
        EXPECT_EQ(f(r, QStringLiteral("EventType%1").arg(g).toLatin1()).toInt(), g == 7 ? 255 : 10 + g) << g;
        EXPECT_EQ(f(r, QStringLiteral("NextActEnble%1").arg(g).toLatin1()).toBool(), next[g - 1]) << g;
        EXPECT_EQ(f(r, QStringLiteral("NextActIndex%1").arg(g).toLatin1()).toInt(), 20 + g) << g;
    }
    EXPECT_EQ(f(r, "InNode").toString(), BytesToHexText(d.InNode));
    r = QSqlQuery();
    // The add received the data as a separate argument, while the edit takes it from the entry. It
    // is therefore copied in first, and then one field of the last group is changed.
    e.Data = d;
    e.Data.EventType7 = 1;
    EXPECT_EQ(module->EditReadAction(e), 0);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select EventType7 from TYWReaderAct")).toInt(), 1);
}

TEST_P(MDHardwareYWTest, ActionsTimerActionsCardMasksAndReadersRoundTrip)
{
    RAction a;
    a.TZList = 9;
    a.Tiger = 200;
    a.ONode = counting<8>(1);
    a.NextActIndex = 7;
    RYwBaseData<RAction> ea;
    ASSERT_EQ(module->AddAction(ea, 1, 1, true, QStringLiteral("A"), a), 0);
    QSqlQuery r = onlyRow(module->GetActionDataSet());
    EXPECT_EQ(f(r, "Tiger").toInt(), 200);
    EXPECT_EQ(f(r, "ONode").toString(), QStringLiteral("0102030405060708"));
    r = QSqlQuery();
    ea.Data = a;
    ea.Data.Tiger = 1;
    EXPECT_EQ(module->EditAction(ea), 0);
    EXPECT_EQ(module->DelAction(ea), 0);

    RTimerAction t;
    // Above 32767, so a signed 16-bit column could not hold it.
    t.Times = 60000;
    t.TimerSeconds = 3600;
    t.Step = 4;
    RYwBaseData<RTimerAction> et;
    ASSERT_EQ(module->AddTimerAction(et, 1, 0, false, QStringLiteral("T"), t), 0);
    r = onlyRow(module->GetTimerActionDataSet());
    EXPECT_EQ(f(r, "Times").toInt(), 60000);
    EXPECT_FALSE(f(r, "Enable").toBool());
    r = QSqlQuery();
    et.Data = t;
    EXPECT_EQ(module->EditTimerAction(et), 0);
    EXPECT_EQ(module->DelTimerAction(et), 0);

    RCardMast m;
    m.bitLen = 34;
    m.CheckOdd = true;
    // Needs 33 bits. Together with the -1 below, which sets all 64, it shows that the masks keep
    // their full width.
    m.OddMast = 0x1FFFE0000LL;
    m.CardMast = -1;
    RYwBaseData<RCardMast> em;
    ASSERT_EQ(module->AddCardMast(em, 1, 0, true, QStringLiteral("W34"), m), 0);
    r = onlyRow(module->GetCardMastDataSet());
    EXPECT_EQ(f(r, "OddMast").toLongLong(), 0x1FFFE0000LL);
    EXPECT_EQ(f(r, "CardMast").toLongLong(), -1);
    r = QSqlQuery();
    em.Data = m;
    EXPECT_EQ(module->EditCardMast(em), 0);
    EXPECT_EQ(module->DelCardMast(em), 0);

    RYwBaseData<RReader485> rd;
    // A reader is added with its serial number in place of a name and a data record. The edit
    // takes the number from Data.serial.
    ASSERT_EQ(module->Add485Reader(rd, 3, 1, true, QStringLiteral("SN-01")), 0);
    rd.Data.serial = QStringLiteral("SN-02");
    rd.Enable = false;
    EXPECT_EQ(module->Edit485Reader(rd), 0);
    r = onlyRow(module->Get485ReaderDataSet());
    EXPECT_EQ(f(r, "serial").toString(), QStringLiteral("SN-02"));
    EXPECT_FALSE(f(r, "Enable").toBool());
    r = QSqlQuery();
    EXPECT_EQ(module->Del485Reader(rd), 0);
}

TEST_P(MDHardwareYWTest, SystemSettingsWriteTheOutputMaskOnlyOnEdit)
{
    RYWSystem s;
    s.OutNodeMast = counting<8>(0x11);
    s.YWTemp[0].Enable = true;
    // The array counts from 0 and the columns from 1: YWTemp[3] is read back from the Temp4
    // columns.
    s.YWTemp[3].TempTo = -20;
    s.YWTemp[3].EventType = 99;
    s.UseAES = true;
    s.AESPin = QStringLiteral("1234567890ABCDEF");
    RYwBaseData<RYWSystem> e;
    ASSERT_EQ(module->AddYWSystem(e, 1, 0, true, QStringLiteral("Sys"), s), 0);
    QSqlQuery r = onlyRow(module->GetYWSystemDataSet());
    // The add stores eight FF bytes whatever mask the record holds. The record's own mask, 11 to
    // 18, reaches the table with the edit below, so a new entry needs both calls.
    EXPECT_EQ(f(r, "OutNodeMast").toString(), QStringLiteral("FFFFFFFFFFFFFFFF"));
    EXPECT_TRUE(f(r, "Temp1Enable").toBool());
    EXPECT_EQ(f(r, "Temp4Down").toInt(), -20);
    EXPECT_EQ(f(r, "Temp4AlarmCode").toInt(), 99);
    EXPECT_EQ(f(r, "AESPin").toString(), s.AESPin);
    r = QSqlQuery();
    e.Data = s;
    EXPECT_EQ(module->EditYWSystem(e), 0);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select OutNodeMast from TYWSystem")).toString(),
              QStringLiteral("1112131415161718"));
    RYwBaseData<RYWSystem> ghost;
    ghost.ID = 999;
    EXPECT_EQ(module->EditYWSystem(ghost), 3);
    // The edit with an unknown ID answered 3 and did not add a row in its place.
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(*) from TYWSystem")).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, MDHardwareYWTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace
