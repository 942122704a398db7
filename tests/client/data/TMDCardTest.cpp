// The card data module on both engines with the same expectations: employees and their rows,
// the reuse of a deleted employee's row, uniqueness checks, access rows replaced all or
// nothing, reference tables and the event polls of the server database.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlRecord>

#include "DataTestEnv.h"
#include "data/TDataOp.h"
#include "data/TMDCard.h"
#include "data/TMDEvent.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TPublicObject.h"

using vmtest::DataEnv;

namespace {

// Code, name and person code all come from the one argument, so "A" yields "Name A" and "PA"; the
// person code check further down relies on that "PA". EmployeeID is not set here: AddEmployee
// fills it in, and an edit has to set it by hand.
REmployee makeEmp(const QString &code)
{
    REmployee e;
    e.EmployeeCode = code;
    e.EmployeeName = QStringLiteral("Name ") + code;
    e.PersonCode = QStringLiteral("P") + code;
    e.EmpEnable = true;
    e.DeptID = 2;
    e.Birthday = DateTimeValue::FromQt(QDateTime(QDate(1990, 2, 3), QTime(0, 0)));
    e.note4 = QStringLiteral("n4");
    return e;
}

// Items made here differ in TZItem alone, so a test can tell from that number which access row
// survived.
RAcsItem item(qint32 tz)
{
    RAcsItem i;
    i.ControlID = 1;
    i.DoorID = 2;
    i.TZItem = tz;
    i.AcsType = AsReaderTZ;
    return i;
}

// The parameter chooses the engine: 1 is the server database, 0 the data file. GoogleTest builds a
// new fixture object for each test and engine, so env, ds and card are not carried from one test
// to the next.
class MDCardTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so the tests use ds and card
        // without checking them for null.
        ASSERT_TRUE(env.Start(GetParam()));
        ds = GetDataSystem();
        ASSERT_TRUE(ds->Connect());
        card = new TMDCard(nullptr, ds);
    }
    // TearDown runs even when SetUp stopped early; card is then still nullptr, which delete
    // accepts. env is a member, so it outlives the card deleted here.
    void TearDown() override { delete card; }

    // Reads through env rather than through card, so the module under test does not vouch for its
    // own writes. A null or non-numeric value comes out as 0.
    int count(const QString &sql) { return env.PeerValue(sql).toInt(); }
    void setConfig(const QString &section, const QString &key, const QString &value)
    {
        // The value goes straight into the ini file, so FreeConfig must follow for the change to
        // take effect: EmployeeFieldUpdates switches EmpEventCheck in mid-test and expects the
        // very next call to obey it.
        IniFile(ProgramPath::Folder() + QStringLiteral("Config.ini")).WriteString(section, key, value);
        FreeConfig();
    }
    qint32 add(const QString &code)
    {
        REmployee e = makeEmp(code);
        // EXPECT is used because ASSERT macros need a function returning void. AddEmployee writes
        // the new ID back into e, which is where the return value comes from.
        EXPECT_EQ(card->AddEmployee(e), 0);
        return e.EmployeeID;
    }
    // Makes inserts into TEmpAccess with TZItem 99 fail.
    void refuseTZ99()
    {
        // PostgreSQL needs a trigger function besides the trigger; its "return new" lets rows with
        // another TZItem through unchanged.
        if (GetParam() == 1) {
            ASSERT_TRUE(
                env.PeerExec(QStringLiteral("create function refuse99() returns trigger language plpgsql as "
                                            "$$ begin if new.TZItem = 99 then "
                                            "raise exception 'refused'; end if; return new; end $$")));
            ASSERT_TRUE(
                env.PeerExec(QStringLiteral("create trigger t99 before insert on TEmpAccess for each row "
                                            "execute function refuse99()")));
        } else {
            // In SQLite, raise(abort) undoes just the failing statement and leaves earlier inserts
            // of the same transaction in place, so those disappear only if the module itself rolls
            // back.
            ASSERT_TRUE(
                env.PeerExec(QStringLiteral("create trigger t99 before insert on TEmpAccess when "
                                            "new.TZItem = 99 begin select raise(abort, 'refused'); end")));
        }
        env.ClosePeer();
    }

    DataEnv env;
    // Obtained from GetDataSystem and not deleted by the fixture, unlike card.
    TDataSystem *ds = nullptr;
    TMDCard *card = nullptr;
};

// Employee a is given data in every place checked below, is deleted, and its row then goes to C.
// With no deleted row left, D must get a new ID, b + 1.
TEST_P(MDCardTest, NewEmployeesTakeDeletedRowsCleanOrGetTheNextID)
{
    const qint32 a = add(QStringLiteral("A")), b = add(QStringLiteral("B"));
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(count(QStringLiteral("select max(EmployeeID) from TEmployee")), b);
    // Card, PIN, access rows and photo are filled first so that the later checks for empty values
    // have something to prove.
    ASSERT_EQ(card->SetEmployeeCard(a, QStringLiteral("00012345"), QStringLiteral("4321"), 0, 0), 0);
    ASSERT_EQ(card->SetEmpAccSelf({item(1), item(2)}, a, 0), 0);
    // The length is given because the bytes are binary: FF, D8 and the four letters make 6.
    ASSERT_EQ(card->EditEmployeePhoto(a, QByteArray("\xFF\xD8jpeg", 6)), 0);
    // These values are written directly in SQL; the 77 must read 0 once the row has a new holder.
    ASSERT_TRUE(env.PeerExec(QStringLiteral("update TEmployee set LastEventID = 77, Password = 'pw' where "
                                            "EmployeeID = %1")
                                 .arg(a)));
    ASSERT_TRUE(env.PeerExec(QStringLiteral("insert into TKQInfo (EmployeeID) values (%1)").arg(a)));
    ASSERT_TRUE(InsertCardEvent(ds->ADOConnection(), 1, 1, QStringLiteral("00012345"), DateTimeValue::Now(),
                                0, QString()) > 0);
    // The event was inserted with a card number and no employee, so finding a's ID here shows that
    // the insert looked up the holder of the card.
    EXPECT_EQ(count(QStringLiteral("select EmployeeID from TEvent")), a);

    // Setting the ID is enough for a deletion; the other fields of the record stay at their
    // defaults.
    REmpData d;
    d.Emp.EmployeeID = a;
    ASSERT_EQ(card->DelEmployee(d), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEvent")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TKQInfo")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEmpAccess")), 0);
    QSqlQuery q(env.Peer());
    // Deletion keeps the row and marks it, which is what makes it available for reuse. The card
    // number becomes "0" rather than empty.
    ASSERT_TRUE(q.exec(QStringLiteral(
                           "select Deleted, CardNo, EmployeeName, EmployeeCode, PersonCode, pin, Password, "
                           "Photo, Note4 from TEmployee where EmployeeID = %1")
                           .arg(a)) &&
                q.next());
    EXPECT_TRUE(q.value(0).toBool());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("0"));
    // Columns 2 to 6 run from EmployeeName to Password. toString turns null into an empty string,
    // so either form of "no value" passes on both engines.
    for (int col = 2; col <= 6; ++col)
        EXPECT_TRUE(q.value(col).toString().isEmpty()) << col;
    EXPECT_TRUE(q.value(7).isNull());
    EXPECT_TRUE(q.value(8).toString().isEmpty());
    // Ends the select before the module writes again; an open read can hold a lock on an SQLite
    // file.
    q.finish();

    // The next employee takes the deleted row, without anything of its former holder, photo
    // files named by the ID included.
    const QString photoDir = env.Folder() + QStringLiteral("/Photo");
    ASSERT_TRUE(ProgramPath::MakeFolder(photoDir + QStringLiteral("/ID")));
    setConfig(QStringLiteral("EmpPhotoDir"), QStringLiteral("FileDir"), photoDir);
    setConfig(QStringLiteral("EmpPhotoDir"), QStringLiteral("FileNameType"), QStringLiteral("0"));
    // Two files carry a's ID, one in the photo folder and one in its ID subfolder, and the third
    // carries b's. Reusing a's row must remove the first two and leave the third, as b is still
    // employed.
    const QStringList photos{photoDir + QStringLiteral("/%1.jpg").arg(a),
                             photoDir + QStringLiteral("/ID/%1.jpg").arg(a),
                             photoDir + QStringLiteral("/%1.jpg").arg(b)};
    // Empty files will do, since only their existence is checked. Each QFile closes at the end of
    // its pass, so no open handle stands in the way of the removal.
    for (const QString &f : photos) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    REmployee c = makeEmp(QStringLiteral("C"));
    ASSERT_EQ(card->AddEmployee(c), 0);
    EXPECT_EQ(c.EmployeeID, a);
    // Still two rows after the third AddEmployee: C was written over a's row, not added beside it.
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEmployee")), 2);
    ASSERT_TRUE(
        q.exec(QStringLiteral("select Deleted, CardNo, pin, LastEventID, EmployeeCode, Photo from TEmployee "
                              "where EmployeeID = %1")
                   .arg(a)) &&
        q.next());
    EXPECT_FALSE(q.value(0).toBool());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("0"));
    EXPECT_TRUE(q.value(2).toString().isEmpty());
    EXPECT_EQ(q.value(3).toInt(), 0);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("C"));
    EXPECT_TRUE(q.value(5).isNull());
    q.finish();
    EXPECT_FALSE(QFile::exists(photos[0]));
    EXPECT_FALSE(QFile::exists(photos[1]));
    EXPECT_TRUE(QFile::exists(photos[2]));
    EXPECT_EQ(add(QStringLiteral("D")), b + 1);
}

// There is a single employee in this test, which is why its SQL statements need no where clause.
TEST_P(MDCardTest, EmployeeFieldUpdates)
{
    const qint32 a = add(QStringLiteral("A"));
    REmployee e = makeEmp(QStringLiteral("A2"));
    // makeEmp leaves the ID unset, and EditEmployee needs it to find the row.
    e.EmployeeID = a;
    e.TimeStamp = DateTimeValue::FromQt(QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
    EXPECT_EQ(card->EditEmployee(e), 0);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select EmployeeCode from TEmployee")).toString(),
              QStringLiteral("A2"));

    // The data file keeps an empty PIN as "0"; the server keeps it empty.
    EXPECT_EQ(card->SetEmployeeCard(a, QStringLiteral("123"), QString(), 0, 0), 0);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select pin from TEmployee")).toString(),
              GetParam() == 1 ? QString() : QStringLiteral("0"));

    // LastEventID serves as a marker here. Enabling keeps the 5 while EmpEventCheck is not set and
    // clears it once the setting is "1"; disabling keeps the 6 even then, and ResetCardstatus
    // clears it.
    ASSERT_TRUE(env.PeerExec(QStringLiteral("update TEmployee set LastEventID = 5")));
    EXPECT_EQ(card->SetEnableEmployee(a, true, 0), 0);
    EXPECT_EQ(count(QStringLiteral("select LastEventID from TEmployee")), 5);
    setConfig(QStringLiteral("OEM"), QStringLiteral("EmpEventCheck"), QStringLiteral("1"));
    EXPECT_EQ(card->SetEnableEmployee(a, true, 0), 0);
    EXPECT_EQ(count(QStringLiteral("select LastEventID from TEmployee")), 0);
    ASSERT_TRUE(env.PeerExec(QStringLiteral("update TEmployee set LastEventID = 6")));
    EXPECT_EQ(card->SetEnableEmployee(a, false, 0), 0);
    EXPECT_EQ(count(QStringLiteral("select LastEventID from TEmployee")), 6);
    EXPECT_EQ(card->ResetCardstatus(a, 0), 0);
    EXPECT_EQ(count(QStringLiteral("select LastEventID from TEmployee")), 0);

    EXPECT_EQ(card->SetEmployeeAccess(a, 4, 0), 0);
    EXPECT_EQ(card->SetEmpDept(a, 5, 0), 0);
    EXPECT_EQ(card->SetEmpJob(a, 6, 0), 0);
    // Passed as a number but stored as text in Note3, hence the string comparison below.
    EXPECT_EQ(card->SetESDEmployee(a, 258, 0), 0);
    EXPECT_EQ(card->SetEmpKQ(a, true), 0);
    EXPECT_EQ(card->EmpLeave(a, true, DateTimeValue::Now()), 0);
    EXPECT_EQ(card->EmpEndDate(a, DateTimeValue::Now()), 0);
    QSqlQuery q(env.Peer());
    ASSERT_TRUE(q.exec(QStringLiteral("select ACCESSID, DeptID, JobID, Note3, BeKQ, Leave from TEmployee")) &&
                q.next());
    EXPECT_EQ(q.value(0).toInt(), 4);
    EXPECT_EQ(q.value(1).toInt(), 5);
    EXPECT_EQ(q.value(2).toInt(), 6);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("258"));
    EXPECT_TRUE(q.value(4).toBool());
    EXPECT_TRUE(q.value(5).toBool());
    q.finish();

    // Starts non-empty so that the empty result proves GetEmpPhoto clears the buffer when the
    // employee has no photo.
    QByteArray photo("x");
    EXPECT_EQ(card->GetEmpPhoto(a, photo), 0);
    EXPECT_TRUE(photo.isEmpty());
    // The explicit length keeps the zero byte; without it the array would end after two bytes, and
    // the test would not show that photos are stored as binary.
    const QByteArray jpeg("\xFF\xD8\x00\x01", 4);
    EXPECT_EQ(card->EditEmployeePhoto(a, jpeg), 0);
    EXPECT_EQ(card->GetEmpPhoto(a, photo), 0);
    EXPECT_EQ(photo, jpeg);
    // The list returns Photo as null although the row now has one; the bytes come with the
    // single-employee read below.
    auto all = card->GetEmpDataSet(true);
    ASSERT_TRUE(all && all->next());
    EXPECT_TRUE(TDataOp::Field(*all, QStringLiteral("Photo")).isNull());
    all.reset();
    auto one = card->GetEmployeeDataSetOne(a);
    ASSERT_TRUE(one && one->next());
    EXPECT_EQ(TDataOp::Field(*one, QStringLiteral("Photo")).toByteArray(), jpeg);
    one.reset();
    // A string argument selects the overload that searches by card number, here the "123" set
    // above, while an integer searches by employee ID.
    auto byCard = card->GetEmployeeDataSetOne(QStringLiteral("123"));
    ASSERT_TRUE(byCard && byCard->next());
    EXPECT_EQ(TDataOp::Field(*byCard, QStringLiteral("EmployeeID")).toInt(), a);
    byCard.reset();

    // The change feed of the server database: oldest pending changes first.
    auto changes = card->GetEmpChangeDataSet();
    EXPECT_EQ(changes.has_value(), GetParam() == 1);
    if (changes) {
        ASSERT_TRUE(changes->next());
        EXPECT_GE(changes->record().indexOf(QStringLiteral("TimeStampx")), 0);
        changes.reset();
        // Reading the feed does not empty it; a change stays pending until it is cleared for that
        // employee.
        EXPECT_EQ(card->SetEmpChangeClear(a), 0);
        changes = card->GetEmpChangeDataSet();
        ASSERT_TRUE(changes.has_value());
        EXPECT_FALSE(changes->next());
    }
}

TEST_P(MDCardTest, UniquenessChecksCountOnlyOtherUndeletedEmployees)
{
    setConfig(QStringLiteral("RUNCONFIG"), QStringLiteral("MinPinLen"), QStringLiteral("4"));
    const qint32 a = add(QStringLiteral("A")), b = add(QStringLiteral("B")), gone = add(QStringLiteral("G"));
    ASSERT_EQ(card->SetEmployeeCard(a, QStringLiteral("1001"), QStringLiteral("1111"), 0, 0), 0);
    ASSERT_EQ(card->SetEmployeeCard(b, QStringLiteral("1002"), QStringLiteral("2222"), 0, 0), 0);
    ASSERT_EQ(card->SetEmployeeCard(gone, QStringLiteral("1003"), QStringLiteral("3333"), 0, 0), 0);
    REmpData d;
    d.Emp.EmployeeID = gone;
    ASSERT_EQ(card->DelEmployee(d), 0);
    // Deletion wipes card number and PIN, so both are put back by hand. Otherwise the "deleted
    // employee" cases would pass simply because nobody holds 1003 or 3333, without testing the
    // Deleted mark.
    ASSERT_TRUE(env.PeerExec(
        QStringLiteral("update TEmployee set CardNo = '1003', pin = '3333' where EmployeeID = %1")
            .arg(gone)));
    // The checks return true when the value is taken by someone else. The first argument is the
    // employee to leave out, and 0 leaves out nobody, as for an employee not yet saved.
    struct Case
    {
        const char *what;
        std::function<bool()> check;
        bool taken;
    } cases[] = {
        {"own card", [&] { return card->CheckCard(a, QStringLiteral("1001")); }, false},
        {"other's card", [&] { return card->CheckCard(b, QStringLiteral("1001")); }, true},
        {"new employee, taken card", [&] { return card->CheckCard(0, QStringLiteral("1002")); }, true},
        {"deleted employee's card", [&] { return card->CheckCard(a, QStringLiteral("1003")); }, false},
        {"other's code", [&] { return card->CheckCode(a, QStringLiteral("B")); }, true},
        {"own code", [&] { return card->CheckCode(a, QStringLiteral("A")); }, false},
        {"other's person code", [&] { return card->CheckNO(b, QStringLiteral("PA")); }, true},
        {"other's PIN", [&] { return card->CheckPIN(b, QStringLiteral("1111")); }, true},
        {"deleted employee's PIN", [&] { return card->CheckPIN(b, QStringLiteral("3333")); }, false},
        {"PIN shorter than the minimum", [&] { return card->CheckPIN(b, QStringLiteral("111")); }, false},
        {"quote in a code", [&] { return card->CheckCode(a, QStringLiteral("x' or '1'='1")); }, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.check(), c.taken) << c.what;
    // An empty log shows that the "not taken" answers above came from queries that ran.
    EXPECT_TRUE(env.LogTitles().isEmpty());

    // A database that cannot answer never gives "free".
    ASSERT_TRUE(env.PeerExec(QStringLiteral("alter table TEmployee rename to TEmployeeAway")));
    env.ClosePeer();
    EXPECT_TRUE(card->CheckCode(a, QStringLiteral("Z")));
    EXPECT_TRUE(card->CheckPIN(a, QStringLiteral("9999")));
    EXPECT_EQ(env.LogTitles(),
              (QStringList{QStringLiteral("TMDCard.CheckCode"), QStringLiteral("TMDCard.CheckPIN")}));
}

TEST_P(MDCardTest, AccessRowsAreReplacedAllOrNothingAndNeverEmptiedWholesale)
{
    const qint32 a = add(QStringLiteral("A")), b = add(QStringLiteral("B"));
    ASSERT_EQ(card->SetEmpAccSelf({item(1), item(2), item(3)}, a, 0), 0);
    // b's single row is the control: no change to a's rows may touch it.
    ASSERT_EQ(card->SetEmpAccSelf({item(4)}, b, 0), 0);
    auto rows = card->GetEmpAcs(a);
    QList<int> tz;
    while (rows && rows->next())
        tz << TDataOp::Field(*rows, QStringLiteral("TZItem")).toInt();
    rows.reset();
    EXPECT_EQ(tz, (QList<int>{1, 2, 3}));
    EXPECT_EQ(count(QStringLiteral("select Type from TEmpAccess where EmployeeID = %1").arg(b)),
              int(AsReaderTZ));

    refuseTZ99();
    // Items 5 and 6 go in before 99 is refused, so the old rows have already been replaced in part
    // when the call fails with 8. Three rows with a lowest TZItem of 1 mean that 1, 2 and 3 are
    // back; leftovers of the new set would change one of the two numbers.
    EXPECT_EQ(card->SetEmpAccSelf({item(5), item(6), item(99)}, a, 0), 8);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEmpAccess where EmployeeID = %1").arg(a)), 3);
    EXPECT_EQ(count(QStringLiteral("select min(TZItem) from TEmpAccess where EmployeeID = %1").arg(a)), 1);
    // The failure is logged once, under the method for a single row and not under SetEmpAccSelf.
    EXPECT_EQ(env.LogTitles(), QStringList{QStringLiteral("TMDCard.AddEmpAcsOne")});

    // An empty list is a valid replacement and clears the employee's rows.
    EXPECT_EQ(card->SetEmpAccSelf({}, a, 0), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEmpAccess where EmployeeID = %1").arg(a)), 0);
    // No employee ID never means every employee.
    EXPECT_EQ(card->DelEmpAcsAll(0, 0), 8);
    EXPECT_EQ(card->SetEmpAccSelf({item(1)}, 0, 0), 8);
    // The remaining row is b's item 4, untouched by both refused calls.
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEmpAccess")), 1);
    EXPECT_EQ(card->DelEmpAcsAll(b, 0), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEmpAccess")), 0);
    ASSERT_EQ(card->AddEmpAcsOne(b, item(7)), 0);
    // Inserted in SQL in order to set the Item column, which DelEmpACS matches together with
    // employee, control and door.
    ASSERT_TRUE(env.PeerExec(
        QStringLiteral("insert into TEmpAccess (EmployeeID, ControlID, DoorAddress, Item) values "
                       "(%1, 1, 2, 3)")
            .arg(a)));
    // Returns true on success, whereas the neighbouring calls return 0.
    EXPECT_TRUE(card->DelEmpACS(a, 1, 2, 3));
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEmpAccess where EmployeeID = %1").arg(a)), 0);
    // Clearing the whole table has its own method; b's item 7 is still there for it to remove.
    EXPECT_EQ(card->DelAllEmpAcsAll(), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEmpAccess")), 0);
}

TEST_P(MDCardTest, ReferenceTables)
{
    RDeptData dept;
    dept.DeptName = QStringLiteral("R&D");
    dept.UpDeptID = 0;
    ASSERT_EQ(card->AddDept(dept), 0);
    dept.DeptNote = QStringLiteral("note");
    EXPECT_EQ(card->EditDept(dept), 0);
    RJobData job;
    job.JobName = QStringLiteral("Engineer");
    // The Add calls write the new ID into the record, so the later edit and delete calls can pass
    // the same variable.
    ASSERT_EQ(card->AddJob(job), 0);
    EXPECT_GT(job.ID, 0);
    RJobData ghostJob;
    ghostJob.ID = 999;
    // Result 3 reports that no row has this ID, so editing or deleting a missing job is not taken
    // for success.
    EXPECT_EQ(card->EditJob(ghostJob), 3);
    EXPECT_EQ(card->DelJob(ghostJob), 3);
    RHoliday h;
    h.HolidayName = QStringLiteral("New year");
    h.FrmTime = DateTimeValue::FromQt(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    h.ToTime = DateTimeValue::FromQt(QDateTime(QDate(2027, 1, 2), QTime(0, 0)));
    h.Group = 3;
    ASSERT_EQ(card->AddHolidy(h), 0);
    auto hol = card->GetHolidayDataSet();
    ASSERT_TRUE(hol && hol->next());
    // GROUP is a reserved word in SQL, so reading the 3 back also shows that the column name is
    // quoted properly on both engines.
    EXPECT_EQ(TDataOp::Field(*hol, QStringLiteral("Group")).toInt(), 3);
    EXPECT_DOUBLE_EQ(TDataOp::TimeOf(TDataOp::Field(*hol, QStringLiteral("ToTime"))), h.ToTime);
    hol.reset();
    RLandlordData l;
    l.Name = QStringLiteral("Owner");
    ASSERT_EQ(card->AddLandlord(l), 0);
    RHouseData house;
    house.Name = QStringLiteral("H1");
    // Uses the ID that AddLandlord has just filled in.
    house.LandlordID = l.ID;
    // The fraction shows that the size is not cut to a whole number on its way through the
    // database.
    house.size = 72.5;
    ASSERT_EQ(card->AddHouse(house), 0);
    auto houses = card->GetHouseDataSet();
    ASSERT_TRUE(houses && houses->next());
    EXPECT_DOUBLE_EQ(TDataOp::Field(*houses, QStringLiteral("Housesize")).toDouble(), 72.5);
    houses.reset();
    house.size = 80;
    EXPECT_EQ(card->EditHouse(house), 0);
    EXPECT_EQ(card->EditHoliday(h), 0);
    EXPECT_EQ(card->EditLandlord(l), 0);
    // A braced list is evaluated from left to right, so the house is deleted before the landlord
    // it refers to.
    for (int r : {card->DelDept(dept), card->DelJob(job), card->DelHoliday(h), card->DelHouse(house),
                  card->DelLandlord(l)})
        EXPECT_EQ(r, 0);
    for (auto rows : {card->GetDeptDataSet(), card->GetJobDataSet(), card->GetLandlordDataSet()}) {
        ASSERT_TRUE(rows.has_value());
        EXPECT_FALSE(rows->next());
    }
}

TEST_P(MDCardTest, EmployeeListConditionsTakeTypedTextOnlyAsValues)
{
    REmployee e = makeEmp(QStringLiteral("A"));
    // The apostrophe would end an SQL string early if the name were put into the statement
    // unquoted.
    e.EmployeeName = QStringLiteral("O'Brien");
    ASSERT_EQ(card->AddEmployee(e), 0);
    // A second employee gives a condition that matches too much something to return, which the
    // second next() would reveal.
    add(QStringLiteral("B"));
    // A bound value, and a value quoted by the where-clause helper, find the row and nothing else.
    for (const auto &[where, binds] :
         {std::pair{QStringLiteral("EmployeeName = :name"),
                    QVariantMap{{QStringLiteral(":name"), e.EmployeeName}}},
          std::pair{QStringLiteral("EmployeeName = ") + TPublicObject::QuotedStr(e.EmployeeName),
                    QVariantMap{}}}) {
        auto rows = card->GetEmployeeDataSet(where, QString(), binds);
        ASSERT_TRUE(rows.has_value()) << where.toStdString();
        ASSERT_TRUE(rows->next());
        EXPECT_EQ(TDataOp::Field(*rows, QStringLiteral("EmployeeID")).toInt(), e.EmployeeID);
        EXPECT_FALSE(rows->next());
    }
    // An empty condition lists everyone; B was added last and has the higher ID, so it comes first
    // in descending order.
    auto ordered = card->GetEmployeeDataSet(QString(), QStringLiteral("EmployeeID desc"));
    ASSERT_TRUE(ordered && ordered->next());
    EXPECT_EQ(TDataOp::Field(*ordered, QStringLiteral("EmployeeCode")).toString(), QStringLiteral("B"));
}

TEST_P(MDCardTest, EventPollsAnswerInEventIdOrderAndStartAtTheNewest)
{
    QSqlDatabase db = ds->ADOConnection();
    // All events share one time, so the expected order can rest only on EventID.
    const TDateTime t = DateTimeValue::Now();
    const qint32 e1 = InsertCardEvent(db, 1, 1, QStringLiteral("11"), t, 0, {});
    const qint32 e2 = InsertCardEvent(db, 1, 1, QStringLiteral("12"), t, 0, {});
    const qint32 a1 = InsertAlarmEvent(db, 1, 1, t, 30, {});
    const qint32 a2 = InsertAlarmEvent(db, 1, 1, t, 31, {});
    const qint32 a3 = InsertAlarmEvent(db, 1, 1, t, 32, {});
    // none keeps its default EventID and stands for a first poll, which gets just the newest row;
    // after asks for what follows a1, namely a2 and a3.
    REventDsp none, after;
    after.EventID = a1;
    // A missing query and an empty result both give an empty list, so where the difference matters
    // the tests check has_value themselves.
    const auto ids = [](std::optional<QSqlQuery> q) {
        QList<int> out;
        while (q && q->next())
            out << TDataOp::Field(*q, QStringLiteral("EventID")).toInt();
        return out;
    };
    // Both engines answer the polls; only the server database has the change feed's reads.
    if (GetParam() == 0)
        EXPECT_FALSE(card->GetEmpLastEvent(none).has_value());
    else
        EXPECT_EQ(ids(card->GetEmpLastEvent(none)), QList<int>{e2});
    EXPECT_EQ(ids(card->GetLastAlarmEvent(none)), QList<int>{a3});
    EXPECT_EQ(ids(card->GetLastAlarmEvent(after)), (QList<int>{a2, a3}));
    REventDsp newest;
    newest.EventID = a3;
    // A poller that has already seen the newest alarm gets nothing, not that alarm again.
    EXPECT_TRUE(ids(card->GetLastAlarmEvent(newest)).isEmpty());
    EXPECT_EQ(ids(card->GetEmpLastEventP(none)), QList<int>{e2});
    REventDsp first;
    first.EventID = e1;
    EXPECT_EQ(ids(card->GetEmpLastEventP(first)), QList<int>{e2});
    // After 0 means every row, unlike the first poll's newest row.
    EXPECT_EQ(ids(card->GetCardEventsAfter(0)), (QList<int>{e1, e2}));
    EXPECT_EQ(ids(card->GetAlarmsAfter(0)), (QList<int>{a1, a2, a3}));
    EXPECT_TRUE(card->GetEmpLastEventDataSet().has_value());
    // The procedure itself answers the same on both engines.
    QSqlQuery r = RefreshEvent(db, 0);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(TDataOp::Field(r, QStringLiteral("EventID")).toInt(), e2);
    EXPECT_FALSE(r.next());
}

// Runs every test above once per engine, with the engine's name as the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Engines, MDCardTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace
