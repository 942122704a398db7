// A card number's road on both engines, over reader formats 0 to 3: what the employee row
// stores, what the cache shows (after the change and after a reload), what the controllers get
// (the employee entry and the queued command-98 frame), and the lookups by the shown card.
#include <QSqlQuery>

#include <optional>

#include "AccessTestEnv.h"
#include "access/TAllEmployee.h"
#include "controllers/TAllKVControl.h"
#include "controllers/TKVTcpData.h"
#include "data/TMDCard.h"
#include "foundation/TConfig.h"

using namespace vmtest;

namespace {
// Controller 1 with one door; level 1 grants it; employee 1 uses level 1, employee 2 holds the
// card 777 for the duplicate check.
const QStringList kFixture = {
    "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (1, 0, 'C1', 0, TRUE, 0)",
    "INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (1, 1, 'D1', 0)",
    "INSERT INTO TDoorTime (ID, DoorID, Item, FrmTime, ToTime, Deleted) VALUES (1, 1, 1, 0, 0.9999, FALSE)",
    "INSERT INTO TACCESS (AccessID, AccessName) VALUES (1, 'One')",
    "INSERT INTO TAccessItems (ID, AccessID, ControlID, DoorID, TzItem, Type) VALUES (1, 1, 1, 1, 1, 0)",
    "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, pin, ACCESSID, EmpEnable) "
    "VALUES (1, 'E1', 'Ann', '1001', '1234', 1, TRUE)",
    "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, pin, ACCESSID, EmpEnable) "
    "VALUES (2, 'E2', 'Bob', '777', '1234', 1, TRUE)",
};

struct CardCase
{
    int format;
    const char *typed;
    std::optional<QString> stored; // none: refused, nothing changes
    QString shown;
    const char *download; // the four card bytes in hexadecimal
};

// Format 0 keeps 24 bits, 1 all, 2 16 bits; format 3 is facility code and five digits, kept to
// 24 bits, and shown as the facility followed by the number in five digits.
const CardCase kCases[] = {
    {0, "1001", "1001", "1001", "000003E9"},
    {0, "16777215", "16777215", "16777215", "00FFFFFF"},
    {0, "16777217", "1", "1", "00000001"}, // above the mask
    {0, " 0012", "12", "12", "0000000C"},
    {0, "", "0", "0", "00000000"},
    {0, "12x", std::nullopt, "", ""},
    {1, "7654321", "7654321", "7654321", "0074CBB1"},
    {1, "4294967295", "4294967295", "4294967295", "FFFFFFFF"},
    {1, "4294967296", "4294967296", "4294967296", "10000000"}, // above 32 bits: the first 8 digits
    {2, "65535", "65535", "65535", "0000FFFF"},
    {2, "65537", "1", "1", "00000001"},           // above the mask
    {3, "00001", "1", "000001", "00000001"},      // facility 0
    {3, "9999", "9999", "009999", "0000270F"},    // fewer than five digits: facility 0
    {3, "100001", "65537", "100001", "00010001"}, // facility 1
    {3, "1200001", "786433", "1200001", "000C0001"},
    {3, "1048577", "703937", "1048577", "000ABDC1"},
    {3, "199999", "165535", "234463", "0002869F"}, // a number part above 65535 carries into the facility
    {3, "25565535", "16777215", "25565535", "00FFFFFF"}, // facility 255
    {3, "25600001", "1", "000001", "00000001"},          // facility 256: above the mask
    {3, "", "0", "", "00000000"},
    {3, "1a00001", std::nullopt, "", ""},
};
} // namespace

class CardRoadTest : public AccessTest
{
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
        Exec(kFixture);
        LoadAccess();
        SetPull(true);
    }
    void TearDown() override
    {
        delete std::exchange(AllEmployee, nullptr);
        SetPull(false);
        GetConfig()->SetReaderDataFormat(0);
        AccessTest::TearDown();
    }
    static void SetPull(bool on)
    {
        RRunConfig rc = GetConfig()->RunConfig();
        rc.PullCmd = on;
        GetConfig()->SetRunConfig(rc);
    }
    // The card bytes of every queued employee frame, then the queue emptied.
    QStringList QueuedCards()
    {
        QStringList out;
        QSqlQuery q(GetDataSystem()->ADOConnection());
        EXPECT_TRUE(q.exec("select CmdHex from TPullCmd where Command = 98 order by ID"));
        while (q.next())
            out << FrameCheck(q.value(0).toString()).value("fields").toObject().value("Card").toString();
        Exec({"DELETE FROM TPullCmd"});
        return out;
    }
    static QString EntryCard(const TEmployee &e)
    {
        const REmp2TCPData d =
            TKVTcpData::EmpEntry(e.Emp(), nullptr, AllKVControl->GetControlByID(1)->Data());
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(d.Card.data()), 4).toHex().toUpper());
    }
};

TEST_P(CardRoadTest, StoredShownAndDownloadedAgreePerReaderFormat)
{
    for (const CardCase &k : kCases) {
        SCOPED_TRACE(QStringLiteral("format %1, typed \"%2\"").arg(k.format).arg(k.typed).toStdString());
        GetConfig()->SetReaderDataFormat(k.format);
        Exec({"UPDATE TEmployee SET CardNo = '1001' WHERE EmployeeID = 1", "DELETE FROM TPullCmd"});
        delete std::exchange(AllEmployee, nullptr);
        AllEmployee = TAllEmployee::Create();
        TEmployee *e = AllEmployee->GetEmployeeByIndex(1);
        ASSERT_NE(e, nullptr);
        const QString before = e->Emp().CardNo;

        const bool done = e->EditCard(RCardPIN{QString::fromLatin1(k.typed), QStringLiteral("1234"), 0});
        const QString row = Value("select CardNo from TEmployee where EmployeeID = 1").toString();
        if (!k.stored) {
            EXPECT_FALSE(done) << "a card text that is no number is refused";
            EXPECT_EQ(row, QStringLiteral("1001")) << "nothing stored, the raw text least of all";
            EXPECT_EQ(e->Emp().CardNo, before);
            EXPECT_TRUE(QueuedCards().isEmpty());
            EXPECT_FALSE(GetMDCard()->CheckCard(0, QString::fromLatin1(k.typed)));
            continue;
        }
        ASSERT_TRUE(done);
        EXPECT_EQ(row, *k.stored);
        EXPECT_EQ(e->Emp().CardNo, k.shown) << "memory holds the display form of the row";
        EXPECT_EQ(QueuedCards(), QStringList{QString::fromLatin1(k.download)}) << "the queued frame";
        EXPECT_EQ(EntryCard(*e), QString::fromLatin1(k.download)) << "the employee entry of a download";

        // A reload shows the same card and downloads the same bytes.
        delete std::exchange(AllEmployee, nullptr);
        AllEmployee = TAllEmployee::Create();
        e = AllEmployee->GetEmployeeByIndex(1);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Emp().CardNo, k.shown) << "after a reload";
        EXPECT_EQ(EntryCard(*e), QString::fromLatin1(k.download)) << "after a reload";

        // The shown card finds its row again, and counts as taken for any other employee.
        if (*k.stored != QLatin1String("0")) {
            bool isNew = true;
            EXPECT_EQ(AllEmployee->RefreshEmpFrmDBbyCard(k.shown, isNew), e);
            EXPECT_TRUE(GetMDCard()->CheckCard(2, k.shown));
            EXPECT_FALSE(GetMDCard()->CheckCard(1, k.shown));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CardRoadTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "PostgreSQL" : "SQLite"; });
