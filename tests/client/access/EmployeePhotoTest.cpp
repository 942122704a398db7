// Employee photos on both engines: the database column and the photo files for every naming
// rule, checked with ffprobe; hostile names stay inside the employee's own files; a photo file
// that does not load is kept; a failed store answers false.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "AccessTestEnv.h"
#include "access/TAllEmployee.h"
#include "data/TUser.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"

using namespace vmtest;

namespace {
// The tests tell photos apart by their size alone, so each store uses dimensions that can be
// recognised when the picture is read back.
QImage picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    return img;
}
} // namespace

// Fixture with one ordinary employee (1) and two whose texts are awkward as file names (2 and 3).
// Store switches the photo setting in the global configuration, and since the cached employees
// follow it at their next call, one test can go through several settings without reloading the
// cache.
class EmployeePhotoTest : public AccessTest
{
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
        // Employee 2 carries a path as code and the wildcards * and ? as name and person code;
        // employee 3 has a code of dots only and a wildcard inside the name. The tests for the
        // naming rules rely on these exact values.
        Exec({"INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, PersonCode) "
              "VALUES (1, 'C1', 'Ann Lee', '1001', 'P1')",
              "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, PersonCode) "
              "VALUES (2, '../../escape', '*', '1002', '?')",
              "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, PersonCode) "
              "VALUES (3, '..', 'a?b', '1003', 'x')"});
        LoadAccess();
        AllEmployee = TAllEmployee::Create();
        Photos = Dir.path() + QStringLiteral("/photos");
    }
    void TearDown() override
    {
        delete std::exchange(AllEmployee, nullptr);
        // The configuration outlives the fixture, so the setting goes back to its default;
        // otherwise the next test would start with a path into a temporary folder that is gone.
        GetConfig()->SetEmpPhotoDir(REmpPhotoDir{});
        AccessTest::TearDown();
    }
    // saveType 0 keeps photos in the database column, 1 in files under dir. nameType picks the
    // field that names the file: 0 the ID, 1 the code, 2 the name, 3 the card, 4 the person code.
    void Store(int saveType, int nameType, const QString &dir)
    {
        GetConfig()->SetEmpPhotoDir(REmpPhotoDir{quint8(saveType), quint8(nameType), dir});
    }
    static void Touch(const QString &file)
    {
        // WriteOnly truncates, so an existing photo is replaced by the four bytes "keep", which do
        // not load as a picture.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    QTemporaryDir Dir;
    // SetUp only composes this path. A test that puts files there itself has to create the folder
    // first; otherwise the first successful store does.
    QString Photos;
};

TEST_P(EmployeePhotoTest, FilesRoundTripForEveryNamingRule)
{
    const struct { int type; QString name; } rules[] = {
        {0, "1"}, {1, "C1"}, {2, "Ann Lee"}, {3, "1001"}, {4, "P1"}};
    for (const auto &r : rules) {
        SCOPED_TRACE(r.type);
        Store(1, r.type, Photos);
        TEmployee *e = AllEmployee->GetEmployeeByIndex(1);
        // The two photos differ in size, 40 x 30 and 20 x 10, so a mix-up between them would show
        // in the probes and widths below.
        ASSERT_TRUE(e->EditEmpPhotox(picture(40, 30)));
        ASSERT_TRUE(e->EditEmpPhotox2(picture(20, 10)));
        EXPECT_EQ(e->EmpPhotofile(), Photos + u'/' + r.name + QStringLiteral(".jpg"));
        EXPECT_EQ(ProbePicture(e->EmpPhotofile()), QStringLiteral("mjpeg,40,30"));
        // Under the ID naming the second photo goes to the ID subfolder with the same file name,
        // here ID/1.jpg.
        if (r.type == 0) {
            EXPECT_EQ(ProbePicture(Photos + QStringLiteral("/ID/") + r.name + QStringLiteral(".jpg")),
                      QStringLiteral("mjpeg,20,10"));
        }
        // With both photos emptied in memory, the widths checked after RefreshPhoto can only come
        // from what was stored.
        e->EmpPhoto().Clear();
        e->EmpPhoto2().Clear();
        e->RefreshPhoto();
        EXPECT_EQ(e->EmpPhoto().Width(), 40);
        EXPECT_EQ(e->EmpPhoto2().Width(), 20);
        ASSERT_TRUE(e->EditEmpPhotox(QImage())) << "no picture removes the photo";
        EXPECT_FALSE(QFile::exists(e->EmpPhotofile()));
        EXPECT_TRUE(e->EmpPhoto().isEmpty());
    }
}

// In folder storage two employees whose naming gives one file name (one name, one ID card
// number; without a card under the card naming) would share one photo file: neither's store
// writes or removes it, the message names the other; a naming that tells them apart stores.
TEST_P(EmployeePhotoTest, AFileNameTwoEmployeesShareIsWrittenByNeither)
{
    // Employee 4 shares the name and the person code with employee 1 but has a code of its own;
    // card 0 stands for having no card.
    Exec({"INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, PersonCode) "
          "VALUES (4, 'C4', 'Ann Lee', '0', 'P1')"});
    // SetUp built the cache before employee 4 existed. It has to be rebuilt, or the clash could
    // not be seen among the cached employees.
    delete std::exchange(AllEmployee, nullptr);
    AllEmployee = TAllEmployee::Create();
    QStringList boxes;
    OperatorMessage::SetHandler([&](auto, auto, const QString &, const QString &text) {
        boxes << text;
        return true;
    });
    TEmployee *ann = AllEmployee->GetEmployeeByIndex(1), *other = AllEmployee->GetEmployeeByIndex(4);
    ASSERT_TRUE(ann && other);
    const struct
    {
        int type;
        const char *file;
        bool stored;
        const char *names; // in the message
    } cases[] = {
        {2, "Ann Lee.jpg", false, "4 C4"},
        {4, "P1.jpg", false, "4 C4"},
        {1, "C1.jpg", true, ""},
        {3, "1001.jpg", true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        Store(1, c.type, Photos);
        // Each case starts with just the one file in question, so nothing stored by the case
        // before it can satisfy a check.
        QDir(Photos).removeRecursively();
        QDir().mkpath(Photos);
        Touch(Photos + u'/' + QLatin1String(c.file)); // the file as another console left it
        boxes.clear();
        EXPECT_EQ(ann->EditEmpPhotox(picture(40, 30)), c.stored);
        if (c.stored) {
            // Where the name is unique, the store replaces the "keep" file with a real picture
            // instead of refusing because a file is already there.
            EXPECT_EQ(ProbePicture(Photos + u'/' + QLatin1String(c.file)), QStringLiteral("mjpeg,40,30"));
            EXPECT_TRUE(boxes.isEmpty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QLatin1String(c.file)) && boxes[0].contains(QLatin1String(c.names)))
            << boxes[0].toStdString();
        EXPECT_FALSE(ann->EditEmpPhotox(QImage())) << "nor removed";
        QFile f(Photos + u'/' + QLatin1String(c.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Comparing the content, not just the existence, also catches a store that overwrote the
        // file before it answered false.
        EXPECT_EQ(f.readAll(), QByteArray("keep"));
    }
    // Without a card under the card naming: no 0.jpg.
    Store(1, 3, Photos);
    boxes.clear();
    EXPECT_FALSE(other->EditEmpPhotox(picture(40, 30)));
    EXPECT_FALSE(QFile::exists(Photos + QStringLiteral("/0.jpg")));
    EXPECT_EQ(boxes.size(), 1);
    // The handler writes to the local list, so it is taken out before that list goes out of scope.
    OperatorMessage::SetHandler({});
}

TEST_P(EmployeePhotoTest, DatabaseColumnRoundTrips)
{
    Store(0, 0, Photos);
    TEmployee *e = AllEmployee->GetEmployeeByIndex(1);
    ASSERT_TRUE(e->EditEmpPhotox(picture(33, 21)));
    // The column is read with plain SQL, past the cache, and goes through a file because
    // ProbePicture works on a file path.
    const QByteArray stored = Value("select Photo from TEmployee where EmployeeID = 1").toByteArray();
    const QString file = Dir.path() + QStringLiteral("/fromdb.jpg");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(stored);
    // Closing flushes the bytes to disk; the probe would otherwise find an incomplete file.
    f.close();
    EXPECT_EQ(ProbePicture(file), QStringLiteral("mjpeg,33,21"));
    e->EmpPhoto().Clear();
    e->RefreshPhoto();
    EXPECT_EQ(e->EmpPhoto().Width(), 33);
    // Passes when the folder does not exist as well as when it exists without files.
    EXPECT_FALSE(QDir(Photos).exists() && !QDir(Photos).isEmpty(QDir::Files)) << "no file written";
}

TEST_P(EmployeePhotoTest, HostileNamesTouchOnlyTheEmployeesOwnFiles)
{
    QDir().mkpath(Photos);
    // Neighbours that a careless name would reach: read as a pattern, a?b fits aXb.jpg and * fits
    // everything; a_b.backup.jpg shares only a beginning with a cleaned name; x.jpg lies one
    // folder above the x.jpg that employee 3 may own.
    const QStringList others = {Dir.path() + "/escape.jpg", Photos + "/other.jpg", Photos + "/aXb.jpg",
                                Photos + "/a_b.backup.jpg", Dir.path() + "/x.jpg"};
    for (const QString &f : others)
        Touch(f);
    // These rules take their name from free text. The ID and the card are plain numbers for these
    // employees.
    for (int type : {1, 2, 4}) {
        SCOPED_TRACE(type);
        Store(1, type, Photos);
        for (int id : {2, 3}) {
            TEmployee *e = AllEmployee->GetEmployeeByIndex(id);
            const QString file = e->EmpPhotofile();
            if (file.isEmpty()) {
                EXPECT_FALSE(e->EditEmpPhotox(picture(8, 8))) << "a name of dots has no file";
                continue;
            }
            EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(Photos).absoluteFilePath());
            ASSERT_TRUE(e->EditEmpPhotox(picture(8, 8)));
            // The removal matters as much as the store: a name used as a wildcard would do its
            // damage here.
            ASSERT_TRUE(e->EditEmpPhotox(QImage()));
        }
    }
    for (const QString &f : others)
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
}

TEST_P(EmployeePhotoTest, UnreadableFileIsKeptAndFailedStoresAnswerFalse)
{
    Store(1, 0, Photos);
    TEmployee *e = AllEmployee->GetEmployeeByIndex(1);
    ASSERT_TRUE(e->EditEmpPhotox(picture(16, 16)));
    Touch(e->EmpPhotofile()); // now not a picture
    e->LoadPhotoFrmfile();
    EXPECT_TRUE(QFile::exists(e->EmpPhotofile())) << "a file that does not load is kept";
    EXPECT_EQ(e->EmpPhoto().Width(), 16) << "the photo in memory stays";
    // A photo folder that cannot be created: the stores answer false.
    Touch(Dir.path() + QStringLiteral("/plainfile"));
    // A plain file stands where the parent folder would have to be, so creating the path fails on
    // any platform and for any user rights.
    Store(1, 0, Dir.path() + QStringLiteral("/plainfile/photos"));
    EXPECT_FALSE(e->EditEmpPhotox(picture(16, 16)));
    EXPECT_FALSE(e->EditEmpPhotox2(picture(16, 16)));
}

TEST_P(EmployeePhotoTest, MaintenanceMovesPhotosAndReportsTheOnesThatDoNotLoad)
{
    QStringList boxes;
    OperatorMessage::SetHandler([&](auto, auto, const QString &, const QString &text) {
        boxes << text;
        return true;
    });
    // Photos live in the column at this point, while the export below writes files into the
    // configured folder.
    Store(0, 0, Photos);
    TEmployee *ann = AllEmployee->GetEmployeeByIndex(1), *two = AllEmployee->GetEmployeeByIndex(2);
    ASSERT_TRUE(ann->EditEmpPhotox(picture(40, 30)));

    SetCurUser(nullptr); // nobody logged in: no right, nothing written
    EXPECT_FALSE(AllEmployee->Photo2File());
    // A refused export must not leave a job behind, or the permitted one further down could find
    // it still running.
    EXPECT_FALSE(TAllEmployee::PhotoJobRunning());
    EXPECT_FALSE(QFile::exists(Photos + "/1.jpg"));

    RUser admin;
    admin.UserID = 1;
    SetCurUser(new TUser(admin));
    boxes.clear();
    // The export runs on a thread of its own; its end is told to the caller.
    bool ended = false;
    ASSERT_TRUE(AllEmployee->Photo2File([&] { ended = true; }));
    // The loop keeps handling events so that the end of the job can be delivered. The bound of 60
    // seconds turns a lost end into a failure instead of a hang.
    QDeadlineTimer bound(60000);
    while (!ended && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ProbePicture(Photos + "/1.jpg"), QStringLiteral("mjpeg,40,30"));
    EXPECT_EQ(boxes.size(), 1) << "the finished message";

    // To the column: a real photo is stored, one 5 pixels wide or less stores none.
    two->EmpPhoto().Image = picture(20, 12);
    AllEmployee->GetEmployeeByIndex(3)->EmpPhoto().Image = picture(4, 4);
    // Emptying the column first means that whatever it holds afterwards was written by Photo2DB
    // from the photos in memory.
    Exec({"UPDATE TEmployee SET Photo = NULL"});
    AllEmployee->Photo2DB();
    const QString file = Dir.path() + QStringLiteral("/two.jpg");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Value("select Photo from TEmployee where EmployeeID = 2").toByteArray());
    f.close();
    EXPECT_EQ(ProbePicture(file), QStringLiteral("mjpeg,20,12"));
    EXPECT_TRUE(Value("select Photo from TEmployee where EmployeeID = 3").toByteArray().isEmpty());

    // A column that does not load is reported with the ID and code.
    QSqlQuery q(GetDataSystem()->ADOConnection());
    ASSERT_TRUE(q.prepare("UPDATE TEmployee SET Photo = ? WHERE EmployeeID = 1"));
    q.addBindValue(QByteArray("not a picture"));
    ASSERT_TRUE(q.exec());
    // Only employee 1 is reported: the photo of employee 2 loads, and the empty column of employee
    // 3 does not count as an error.
    EXPECT_EQ(AllEmployee->TestDBPhoto(), QStringLiteral("num:1\r \r1 C1"));

    // Folder files that do not load are reported and listed in PhotoErr.txt (working folder).
    Touch(Photos + "/bad.jpg");
    // The list is written to the working folder, so the process moves into the temporary folder
    // for the call and back again, leaving later tests where they were.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(Dir.path());
    EXPECT_EQ(AllEmployee->TestPhotofile(), QStringLiteral("num:1 \r bad.jpg"));
    QDir::setCurrent(cwd);
    QFile list(Dir.path() + "/PhotoErr.txt");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), QByteArray("bad.jpg\n"));

    // Progress above 100 files: one step per file, then the window closes.
    for (int i = 0; i < 101; ++i)
        Touch(Photos + QStringLiteral("/p%1.jpg").arg(i));
    int steps = 0, closes = 0;
    TAllEmployee::OnProgress = [&](qint32 i, qint32 all) { steps += i <= all; };
    TAllEmployee::OnProgressClose = [&] { ++closes; };
    AllEmployee->LoadAllPhotoFile();
    TAllEmployee::OnProgress = nullptr;
    TAllEmployee::OnProgressClose = nullptr;
    // The 101 files just made plus 1.jpg from the export and bad.jpg. Files that do not load still
    // count as a step.
    EXPECT_EQ(steps, 103);
    EXPECT_EQ(closes, 1);
    OperatorMessage::SetHandler({});
    SetCurUser(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, EmployeePhotoTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "PostgreSQL" : "SQLite"; });
