// The event road's fill over the program's own look-up (the controller managers and the
// employee cache) on both engines, under each photo setting: card events of a known employee, of
// a card the cache holds for nobody of that ID, of a deleted employee and of an unknown card.
// The timer's road, which reads their employee rows ahead on a connection of its own, gives the
// same records and leaves the cache with the same rows, photos and access items as the reload on
// the window's connection, and the window's connection runs no statement meanwhile.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlDriver>
#include <QSqlQuery>

#include <postgresql/libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

#include "AccessTestEnv.h"
#include "client/data/WaitUntil.h"
#include "access/TAllEmployee.h"
#include "access/TDevLookupEmployees.h"
#include "controllers/TDevLookupManagers.h"
#include "data/TEventLiveGet.h"
#include "data/TMDEvent.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"

using namespace vmtest;

namespace {

// Controller 1 with door 1 (area 0). Ann (1) holds two access rows, Bob (2) one; Bob's card is
// 2002 in the table; Cy (3) is deleted and still holds card 1003.
const QStringList kFixture = {
    "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID) VALUES (1, 0, 'C1', 0, TRUE, 0)",
    "INSERT INTO TDoor (DoorID, ControlID, DoorName, DoorAddress) VALUES (1, 1, 'D1', 0)",
    "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, pin, ACCESSID, EmpEnable, Deleted) "
    "VALUES (1, 'E1', 'Ann', '1001', '1234', 0, TRUE, FALSE)",
    "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, pin, ACCESSID, EmpEnable, Deleted) "
    "VALUES (2, 'E2', 'Bob', '2002', '2345', 0, TRUE, FALSE)",
    "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, pin, ACCESSID, EmpEnable, Deleted) "
    "VALUES (3, 'E3', 'Cy', '1003', '3456', 0, FALSE, TRUE)",
    "INSERT INTO TEmpAccess (EmployeeID, AreaID, ControlID, DoorID, DoorIndex, TZItem, AccessNID, Type) "
    "VALUES (1, 0, 1, 1, 0, 1, 0, 0)",
    "INSERT INTO TEmpAccess (EmployeeID, AreaID, ControlID, DoorID, DoorIndex, TZItem, AccessNID, Type) "
    "VALUES (1, 0, 1, 1, 0, 2, 0, 0)",
    "INSERT INTO TEmpAccess (EmployeeID, AreaID, ControlID, DoorID, DoorIndex, TZItem, AccessNID, Type) "
    "VALUES (2, 0, 1, 1, 0, 3, 0, 0)",
};
// The cards of the events, in order: Ann's, Bob's new one, Cy's, nobody's.
const char *const kCards[] = {"1001", "2002", "1003", "9999"};

QByteArray jpeg(Qt::GlobalColor colour)
{
    QImage img(40, 50, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPEG");
    return bytes;
}

// Counts what one connection sends while it lives: each statement the SQLite library starts,
// each message the PostgreSQL library sends to the server.
class TStatementCount
{
public:
    explicit TStatementCount(const QSqlDatabase &db)
    {
        const QVariant h = db.driver()->handle();
        if (qstrcmp(h.typeName(), "sqlite3*") == 0) {
            FLite = *static_cast<sqlite3 *const *>(h.constData());
            sqlite3_trace_v2(FLite, SQLITE_TRACE_STMT, &TStatementCount::onLite, this);
        } else if (qstrcmp(h.typeName(), "PGconn*") == 0 || qstrcmp(h.typeName(), "pg_conn*") == 0) {
            FPg = *static_cast<PGconn *const *>(h.constData());
            FFile = open_memstream(&FBuf, &FSize);
            PQtrace(FPg, FFile);
            PQsetTraceFlags(FPg, PQTRACE_SUPPRESS_TIMESTAMPS);
        }
    }
    ~TStatementCount()
    {
        if (FLite)
            sqlite3_trace_v2(FLite, 0, nullptr, nullptr);
        if (FPg)
            PQuntrace(FPg);
        if (FFile)
            fclose(FFile);
        free(FBuf);
    }
    bool Attached() const { return FLite || FPg; }
    // Statements (SQLite) or messages sent (PostgreSQL) so far; what was sent when any.
    int Count(QString *What = nullptr)
    {
        if (!FFile)
            return FLite ? FLiteCount : 0;
        fflush(FFile);
        int n = 0;
        for (const QByteArray &line : QByteArray(FBuf, qsizetype(FSize)).split('\n'))
            if (line.startsWith("F\t")) {
                ++n;
                if (What)
                    *What += QString::fromUtf8(line) + u'\n';
            }
        return n;
    }

private:
    static int onLite(unsigned, void *self, void *, void *)
    {
        ++static_cast<TStatementCount *>(self)->FLiteCount;
        return 0;
    }
    sqlite3 *FLite = nullptr;
    int FLiteCount = 0;
    PGconn *FPg = nullptr;
    FILE *FFile = nullptr;
    char *FBuf = nullptr;
    size_t FSize = 0;
};

// Everything of an employee record, for comparison.
QString describe(const REmployee &e)
{
    return QStringList{QString::number(e.EmployeeID), QString::number(e.index), e.EmployeeCode, e.EmployeeName,
                       e.EnglishName, e.CardNo, e.PIN, QString::number(e.EmpEnable), QString::number(e.Sex),
                       QString::number(e.Birthday, 'f', 9), e.PersonCode, e.Home, e.Phone, e.Email, e.Car,
                       QString::number(e.JobID), QString::number(e.DeptID), QString::number(e.RegDate, 'f', 9),
                       QString::number(e.EndDate, 'f', 9), QString::number(e.AccessID), QString::number(e.Deleted),
                       QString::number(e.Leave), QString::number(e.LeaveDate, 'f', 9), QString::number(e.BeKQ),
                       e.PassWord, QString::number(e.OwnerDoor), QString::number(e.LastEventID),
                       QString::number(e.Event2EmpID), e.Note1, e.note2, e.note3, e.note4, e.note5,
                       QString::number(e.TimeStamp, 'f', 9), e.LastEventStr}
        .join(u'|');
}

// What one road gave: the records of the four events, then each cached employee's row, photo
// and access items.
struct ROutcome
{
    QStringList Events;
    QStringList Cached;
    QList<QByteArray> Photos;
    QStringList Access;
};

// Photos in the database, shown or not; photos in files.
struct RPhotoSetting
{
    const char *Name;
    int SaveType;
    bool Shown;
};
const RPhotoSetting kSettings[] = {
    {"database photos shown", 0, true},
    {"database photos not shown", 0, false},
    {"photo files", 1, true},
};

} // namespace

class EventFillTest : public AccessTest
{
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
        Exec(kFixture);
        SetCurUser(new TUser(RUser{0, 1, QStringLiteral("admin"), QStringLiteral("admin"), {}, {}}));
        LoadAccess();
        annPhoto = jpeg(Qt::darkCyan);
        bobPhoto = jpeg(Qt::darkYellow);
        ASSERT_EQ(GetMDCard()->EditEmployeePhoto(1, annPhoto), 0);
        ASSERT_EQ(GetMDCard()->EditEmployeePhoto(2, bobPhoto), 0);
        ASSERT_TRUE(QDir().mkpath(env.Folder() + QStringLiteral("/photos")));
        QFile f(env.Folder() + QStringLiteral("/photos/1.jpg"));
        fileAnnPhoto = jpeg(Qt::darkMagenta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(fileAnnPhoto) == fileAnnPhoto.size());
        f.close();
        lookup = std::make_unique<TDevLookupManagers>(&employees);
    }
    void TearDown() override
    {
        lookup.reset();
        delete std::exchange(AllEmployee, nullptr);
        SetCurUser(nullptr);
        AccessTest::TearDown();
    }
    void setPhotos(const RPhotoSetting &s)
    {
        RRunConfig rc = GetConfig()->RunConfig();
        rc.ShowEmpPhoto = s.Shown;
        GetConfig()->SetRunConfig(rc);
        REmpPhotoDir dir = GetConfig()->EmpPhotoDir();
        dir.SaveType = quint8(s.SaveType);
        dir.FileNameType = 0;
        dir.FileDir = env.Folder() + QStringLiteral("/photos");
        GetConfig()->SetEmpPhotoDir(dir);
    }
    // A fresh cache that is behind the table: Ann's name, photo and access items and Bob's card
    // are as they were before someone changed them.
    void staleCache()
    {
        delete std::exchange(AllEmployee, nullptr);
        AllEmployee = TAllEmployee::Create();
        TEmployee *ann = AllEmployee->GetEmployeeByIndex(1);
        TEmployee *bob = AllEmployee->GetEmployeeByIndex(2);
        ASSERT_TRUE(ann && bob);
        REmpData d = ann->Data();
        d.Emp.EmployeeName = QStringLiteral("Ann before");
        ann->SetData(d);
        ann->EmpPhoto().Clear();
        ann->Access().Clear();
        d = bob->Data();
        d.Emp.CardNo = QStringLiteral("1002");
        bob->SetData(d);
    }
    void writeEvents()
    {
        for (const char *c : kCards)
            InsertCardEvent(env.Peer(), 1, 1, QString::fromLatin1(c), DateTimeValue::Now(), 11, QString());
    }
    ROutcome outcome(const QList<REventDsp> &events) const
    {
        ROutcome o;
        for (const REventDsp &r : events)
            o.Events << describe(r.Emp);
        for (qint32 id = 1; id <= 3; ++id) {
            const TEmployee *e = AllEmployee->GetEmployeeByIndex(id);
            o.Cached << describe(e->Emp());
            o.Photos << e->EmpPhoto().Jpeg;
            QStringList items;
            for (const RAcsItem &a : e->Access().List())
                items << QStringLiteral("%1/%2/%3/%4").arg(a.AccessID).arg(a.ControlID).arg(a.DoorID).arg(a.TZItem);
            o.Access << items.join(u',');
        }
        return o;
    }
    // The reload road: one pass read and filled on the window's connection.
    ROutcome reloaded()
    {
        staleCache();
        QList<REventDsp> events;
        TEventLiveGet poller(REventDsp(), nullptr, GetMDCard(), GetMDHardware(), lookup.get(), 3600000);
        poller.OnAdd = [&](const REventDsp &r) { events << r; };
        poller.PollTimer(); // the starting point
        writeEvents();
        poller.PollTimer();
        EXPECT_EQ(events.size(), 4);
        return outcome(events);
    }
    // The timer's road, with the window's connection's statements counted from the moment the
    // rows are written until the last is filled.
    ROutcome readAhead(int &statements, QString &sent, TEventLiveGet::RLookupCost &cost)
    {
        staleCache();
        QList<REventDsp> events;
        TEventLiveGet poller(REventDsp(), nullptr, GetMDCard(), GetMDHardware(), lookup.get(), 20);
        poller.OnAdd = [&](const REventDsp &r) { events << r; };
        EXPECT_TRUE(WaitUntil([&] { return poller.Started(); }, 10000));
        TStatementCount count(GetDataSystem()->ADOConnection());
        EXPECT_TRUE(count.Attached());
        writeEvents();
        EXPECT_TRUE(WaitUntil([&] { return events.size() >= 4; }, 10000));
        statements = count.Count(&sent);
        cost = poller.LookupCost();
        EXPECT_EQ(events.size(), 4);
        return outcome(events);
    }

    TDevLookupEmployees employees;
    std::unique_ptr<TDevLookupManagers> lookup;
    QByteArray annPhoto, bobPhoto, fileAnnPhoto;
};

TEST_P(EventFillTest, ReadAheadFillMatchesTheReloadWithoutAStatementOfTheWindow)
{
    for (const RPhotoSetting &s : kSettings) {
        SCOPED_TRACE(s.Name);
        setPhotos(s);
        const ROutcome before = reloaded();
        int statements = -1;
        QString sent;
        TEventLiveGet::RLookupCost cost;
        const ROutcome after = readAhead(statements, sent, cost);
        ASSERT_EQ(before.Events.size(), 4);
        ASSERT_EQ(after.Events.size(), 4);

        EXPECT_EQ(statements, 0) << "the window's connection ran statements during the fill:\n"
                                 << sent.toStdString();
        EXPECT_GT(cost.Statements, 0) << "the reader read no employee rows";
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(after.Events[i], before.Events[i]) << "event of card " << kCards[i];
        EXPECT_EQ(after.Cached, before.Cached);
        EXPECT_EQ(after.Photos, before.Photos);
        EXPECT_EQ(after.Access, before.Access);

        // What the reload gives, in the terms of the cases: Ann as the table holds her (with photo
        // files nothing of her row is read again), Bob found by his new card, Cy deleted and so
        // not shown, the unknown card shown with nobody.
        const bool rowRead = s.SaveType == 0;
        const TEmployee *ann = AllEmployee->GetEmployeeByIndex(1);
        const TEmployee *bob = AllEmployee->GetEmployeeByIndex(2);
        const TEmployee *cy = AllEmployee->GetEmployeeByIndex(3);
        EXPECT_EQ(ann->Emp().EmployeeName, rowRead ? QStringLiteral("Ann") : QStringLiteral("Ann before"));
        EXPECT_EQ(ann->EmpPhoto().Jpeg, rowRead ? annPhoto : fileAnnPhoto);
        EXPECT_EQ(ann->Access().Count(), rowRead ? 2 : 0);
        EXPECT_EQ(bob->Emp().CardNo, QStringLiteral("2002"));
        EXPECT_EQ(bob->EmpPhoto().Jpeg, s.Shown && rowRead ? bobPhoto : QByteArray());
        EXPECT_EQ(bob->Access().Count(), 1);
        EXPECT_TRUE(cy->Emp().Deleted);
        EXPECT_TRUE(after.Events[0].startsWith(QStringLiteral("1|0|E1|") + ann->Emp().EmployeeName + u'|'))
            << after.Events[0].toStdString();
        EXPECT_TRUE(after.Events[1].startsWith(QStringLiteral("2|1|E2|Bob|"))) << after.Events[1].toStdString();
        EXPECT_TRUE(after.Events[2].startsWith(QStringLiteral("0|0|||"))) << after.Events[2].toStdString();
        EXPECT_TRUE(after.Events[3].startsWith(QStringLiteral("0|0|||"))) << after.Events[3].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, EventFillTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "PostgreSQL" : "SQLite"; });
