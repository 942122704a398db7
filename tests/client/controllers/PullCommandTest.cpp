// Controller frames and pull commands on both engines: the golden bytes of the time-zone and
// status frames, rows that tools/serversim/framecheck.py decodes (with and without AES), no
// rows with "PullCmd" off, and the queue the client watches (order, skipped rows, interval).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "ControllersTestEnv.h"
#include "controllers/TKVTcpData.h"
#include "foundation/AES.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "foundation/TcpTool.h"
#include "platform/IniFile.h"
#include "support/TestEnv.h"

using namespace vmtest;

namespace {

// Both sides need this text: Run sets it for the program and frameCheck passes it to the script.
// If they differed, the enciphered frames could not be decoded.
const QString kKeyText = QStringLiteral("VelmoraFrameKey7");

// framecheck.py's JSON for each frame.
QList<QJsonObject> frameCheck(const QStringList &hex, bool aes)
{
    QStringList args{QString::fromStdString(sourcePath("tools/serversim/framecheck.py"))};
    if (aes)
        args << QStringLiteral("--key-text") << kKeyText;
    // The key option comes first, then one argument for each frame. The script answers with one
    // line for each, in the same order, so the results can be matched by index.
    args << hex;
    QProcess p;
    p.start(QStringLiteral("python3"), args);
    QList<QJsonObject> out;
    if (!p.waitForFinished(20000)) {
        ADD_FAILURE() << "framecheck.py did not finish";
        return out;
    }
    // The output ends with a line break, which leaves an empty last piece after the split, so
    // empty lines are passed over.
    for (const QByteArray &line : p.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            out.append(QJsonDocument::fromJson(line).object());
    if (out.size() != hex.size())
        ADD_FAILURE() << "framecheck.py answered " << out.size() << " lines";
    // Fills up with empty objects after too few answers. A missing field then reads as false or 0,
    // and the caller's checks fail on the values instead of on an index out of range.
    while (out.size() < hex.size())
        out.append(QJsonObject{});
    return out;
}

// A zone whose fields differ enough to show a mix-up. Times are fractions of a day: 08:30:00 is
// 30600 / 86400. Days 1, 3 and 7 are set, month has its lowest bit and bit 30, and Group has a bit
// above the low 32, which the frame has no room for.
RDoorTimer zone()
{
    RDoorTimer t;
    t.Item = 3;
    t.FromTime = (8 * 3600 + 30 * 60) / 86400.0;
    t.ToTime = (17 * 3600 + 45 * 60 + 5) / 86400.0;
    t.EndDate = DateTimeValue::FromDate(QDate(2031, 12, 24));
    t.Week1 = t.week3 = t.week7 = true;
    t.Holiday = true;
    t.PassBack = true;
    t.month = 0x40000001;
    t.Indetify = is_CardPIN;
    t.Group = 0x1'0000'0102ull;
    return t;
}

} // namespace

class PullCommandTest : public ControllersTest
{
protected:
    // The type of the value picks the way it is written: true goes in as a boolean and 1 as an
    // integer, so callers must pass the type that the setting is stored in.
    void Run(const char *key, const QVariant &value)
    {
        IniFile ini(env.Folder() + QStringLiteral("/Config.ini"));
        if (value.typeId() == QMetaType::Bool)
            ini.WriteBool(QStringLiteral("RUNCONFIG"), QLatin1String(key), value.toBool());
        else
            ini.WriteInteger(QStringLiteral("RUNCONFIG"), QLatin1String(key), value.toInt());
        // The order matters: the old configuration is dropped, the new one is loaded from the file
        // just written, and the test key is set last, so it is the one in force after each Run.
        FreeConfig();
        GetConfig();
        SetFrameKeyText(kKeyText);
    }
    // Sorted by ID, so rows come back in the order they were added and a test can take them by
    // index. A failed query gives an empty list, which the size check of the caller catches.
    QList<QPair<int, QString>> Rows()
    {
        QList<QPair<int, QString>> out;
        QSqlQuery q(GetDataSystem()->ADOConnection());
        q.exec(QStringLiteral("select Command, CmdHex from TPullCmd order by ID"));
        while (q.next())
            out.append({q.value(0).toInt(), q.value(1).toString()});
        return out;
    }
};

// A plain test without the fixture: building and reading a frame without the cipher needs no
// database.
TEST(ControllerFrame, GoldenBytes)
{
    const QByteArray tz = TKVTcpData::Frame(13, 2, QByteArray(), false);
    EXPECT_EQ(tz.toHex().toUpper(), QByteArray("02000DFF020000F203"));
    TChar10 a{}, b{};
    a[0] = 0x11;
    b[9] = 0x22;
    SetFrameKeyText(QString());
    const QByteArray st = TKVTcpData::Frame(102, 0, QByteArray::fromHex("0C0000000105000000") + QByteArray(reinterpret_cast<const char *>(a.data()), 10) + QByteArray(reinterpret_cast<const char *>(b.data()), 10), false);
    RFrame f;
    ASSERT_TRUE(TKVTcpData::ReadFrame(st, false, f));
    EXPECT_EQ(f.Command, 102);
    // The 9 bytes given in hex and two blocks of 10 make 29.
    EXPECT_EQ(f.Data.size(), 29);
    // An empty frame is 9 bytes long, so 503 data bytes give exactly 512 and 504 would give 513. A
    // frame that is too long comes back empty and is not cut.
    EXPECT_TRUE(TKVTcpData::Frame(1, 0, QByteArray(504, 'x'), false).isEmpty()) << "beyond 512 bytes";
    EXPECT_EQ(TKVTcpData::Frame(1, 0, QByteArray(503, 'x'), false).size(), 512);

    // The first entry is the good frame from above. Four others change a single byte of it, one
    // has a byte too many, one is cut short, one is not hex and one is empty. Each of these must
    // be refused.
    struct
    {
        const char *hex;
        bool ok;
    } reads[] = {{"02000DFF020000F203", true},     {"02000DFF020000F303", false}, {"02000DFF020000F204", false},
                 {"03000DFF020000F203", false},   {"02000DFF020100F203", false}, {"02000DFF020000F20300", false},
                 {"02000DFF0200", false},         {"zz", false},                 {"", false}};
    for (const auto &r : reads)
        EXPECT_EQ(TKVTcpData::ReadHexFrame(QString::fromLatin1(r.hex), false, f), r.ok) << r.hex;
}

// Engine and whether frames are enciphered.
class PullFrameTest : public PullCommandTest
{
};

TEST_P(PullFrameTest, TimeZoneAndStatusRowsDecode)
{
    {
        // The parameter carries two choices: its remainder by 2 is the engine, and 2 or more turns
        // the cipher on. So 3 is engine 1 with AES.
        const bool aes = GetParam() >= 2;
        Exec({QStringLiteral("delete from TPullCmd")});
        Run("PullCmd", true);
        Run("UseAESA", aes ? 1 : 0);
        // Stops the test here if the setting did not take effect, since the frames below would
        // otherwise be checked in the wrong form.
        ASSERT_EQ(TKVTcpData::CipherOn(), aes);
        const QByteArray frame = TKVTcpData::TCPSetTimeZone(4, zone());
        // The plain frame is compared byte by byte: 22 data bytes and 9 around them, 31 in all.
        // The enciphered one is only checked for whole 16-byte AES blocks here, as its content is
        // checked by the script below.
        if (!aes)
            EXPECT_EQ(frame.toHex().toUpper(),
                      QByteArray("02000DFF051600" "03081E00112D051F0C18C5010102010000400201000041" "03"));
        else
            EXPECT_EQ(frame.size() % 16, 0);
        ASSERT_TRUE(GetMyAcsList()->SetData(9, 4, frame, 13, 3));
        // One block is marked in its first byte and the other in its last, so swapped, shifted or
        // shortened blocks show up in the decoded text.
        TChar10 a{}, b{};
        a[0] = 0xAB;
        b[9] = 0xCD;
        ASSERT_TRUE(GetMyAcsList()->SendEmpStatus(9, 1234, 1, 6, a, b));
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 2);

        const QList<QJsonObject> checked = frameCheck({rows[0].second, rows[1].second}, aes);
        const QJsonObject tz = checked[0];
        EXPECT_TRUE(tz.value("ok").toBool()) << QJsonDocument(tz).toJson().toStdString();
        EXPECT_EQ(tz.value("command").toInt(), 13);
        // The frame carries the door address plus one, so address 4 is sent as door 5.
        EXPECT_EQ(tz.value("door").toInt(), 5);
        const QJsonObject f = tz.value("fields").toObject();
        EXPECT_EQ(f.value("DoorAddress").toInt(), 4);
        EXPECT_EQ(f.value("Item").toInt(), 3);
        EXPECT_EQ(f.value("From").toString(), QStringLiteral("08:30:00"));
        EXPECT_EQ(f.value("To").toString(), QStringLiteral("17:45:05"));
        EXPECT_EQ(f.value("EndDate").toString(), QStringLiteral("2031-12-24"));
        EXPECT_EQ(f.value("Week").toArray(), (QJsonArray{true, false, true, false, false, false, true}));
        EXPECT_TRUE(f.value("Holiday").toBool());
        EXPECT_TRUE(f.value("Enabled").toBool());
        EXPECT_TRUE(f.value("PassBack").toBool());
        EXPECT_EQ(f.value("Identify").toInt(), 2);
        EXPECT_EQ(f.value("Month").toInteger(), 0x40000001);
        // Only the low 32 bits of Group are sent: 0x100000102 arrives as 0x102.
        EXPECT_EQ(f.value("Group").toInteger(), 0x102);

        const QJsonObject st = checked[1];
        EXPECT_TRUE(st.value("ok").toBool()) << QJsonDocument(st).toJson().toStdString();
        EXPECT_EQ(st.value("command").toInt(), 102);
        const QJsonObject s = st.value("fields").toObject();
        EXPECT_EQ(s.value("EmpIndex").toInt(), 1234);
        EXPECT_EQ(s.value("Status").toInt(), 1);
        EXPECT_EQ(s.value("Group").toInt(), 6);
        EXPECT_EQ(s.value("Data1").toString(), QStringLiteral("AB000000000000000000"));
        EXPECT_EQ(s.value("Data2").toString(), QStringLiteral("000000000000000000CD"));
        // The status row is stored with a higher priority than the time zone, so it goes ahead in
        // the queue although it was added later.
        EXPECT_EQ(Value(QStringLiteral("select Priority from TPullCmd where Command = 102")).toInt(), 10);
        EXPECT_EQ(Value(QStringLiteral("select Priority from TPullCmd where Command = 13")).toInt(), 9);
        EXPECT_EQ(Value(QStringLiteral("select DataIndex from TPullCmd where Command = 13")).toInt(), 3);
    }
}

TEST_P(PullCommandTest, PullCmdOffWritesNone)
{
    // With the setting off, SetData reports false and adds no row, so false here is not a database
    // error.
    Run("PullCmd", false);
    EXPECT_FALSE(GetMyAcsList()->SetData(9, 0, TKVTcpData::TCPSetTimeZone(0, zone()), 13, 0));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TPullCmd")).toInt(), 0);
}

TEST_P(PullCommandTest, QueueOrderSkipsAndInterval)
{
    Run("PullCmd", true);
    Run("UseAESA", 0);
    TMDHardware hw(nullptr, GetDataSystem());
    AllPullCmd = new TAllPullCmd(&hw, 4500, 1500);
    // The timer is stopped so that only the Refresh calls in this test read the table. A tick in
    // between could change the counts and the interval.
    AllPullCmd->Timer().stop();
    AllPullCmd->Refresh();
    // With no rows waiting the longer interval applies, and it drops to 1500 once there are some.
    EXPECT_EQ(AllPullCmd->Interval(), 4500);
    const QString tz = TcpTool::HexToString(TKVTcpData::TCPSetTimeZone(0, zone()));
    TChar10 a{}, b{};
    ASSERT_EQ(hw.Pull_AddEmpCtrol(0, 7, 0, 0, 13, 9, tz), 0);
    // This text is cut short and cannot be read as a frame. Adding it succeeds all the same,
    // because the text is only checked when the queue is read.
    ASSERT_EQ(hw.Pull_AddEmpCtrol(0, 7, 0, 0, 13, 9, QStringLiteral("02000DFF0200")), 0);
    ASSERT_EQ(hw.Pull_AddEmpCtrol(5, 7, 0, 0, 102, 10,
                                  TcpTool::HexToString(TKVTcpData::EmpStatusFrame(5, 0, 0, a, b))),
              0);
    ASSERT_EQ(hw.Pull_AddEmpCtrol(0, 8, 0, 0, 13, 9, tz), 0);
    AllPullCmd->Refresh();
    EXPECT_EQ(AllPullCmd->Interval(), 1500) << "rows wait";
    EXPECT_EQ(AllPullCmd->Skipped(), 1) << "the row whose text is not a frame";
    // Three rows were added for 7 and one is unreadable, so two are pending. The status row was
    // added last but has priority 10 against 9 and comes first.
    const QList<RPullCmd> seven = AllPullCmd->Pending(7);
    ASSERT_EQ(seven.size(), 2);
    EXPECT_EQ(seven[0].Command, 102) << "higher priority first";
    EXPECT_EQ(seven[1].Frame.Command, 13);
    // The count takes in the unreadable row, so it is 3 where Pending gives 2.
    EXPECT_EQ(AllPullCmd->Counts().value(7), 3);
    EXPECT_EQ(AllPullCmd->Pending(8).size(), 1);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TPullCmd where Finished = 1")).toInt(), 0)
        << "the client never finishes rows";
    // The test marks the rows itself, as the client does not. The next Refresh must then drop them
    // and go back to the longer interval.
    Exec({QStringLiteral("update TPullCmd set Finished = 1")});
    AllPullCmd->Refresh();
    EXPECT_EQ(AllPullCmd->Interval(), 4500);
    EXPECT_TRUE(AllPullCmd->Pending(7).isEmpty());
}

// PullFrameTest is a suite of its own and needs its own instantiation, with four values for two
// engines, each with and without the cipher.
INSTANTIATE_TEST_SUITE_P(EnginesCipher, PullFrameTest, ::testing::Values(0, 1, 2, 3), [](const auto &info) {
    return std::string(EngineName(info.param % 2)) + (info.param >= 2 ? "AES" : "Plain");
});
INSTANTIATE_TEST_SUITE_P(Engines, PullCommandTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(EngineName(info.param)); });
