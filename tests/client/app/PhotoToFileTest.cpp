// The options dialog's "数据库存为文件" on both engines: the photos of the employee rows become
// JPEG files (checked with ffprobe) in the folder and under the naming rule the dialog shows;
// unsafe names touch nothing outside that folder; failures are named in one message; long runs
// step the progress window; without the right nothing is written.
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include "client/access/AccessTestEnv.h"

#include "access/TAllEmployee.h"
#include "app/TFrmConfig.h"
#include "data/TUser.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"

using namespace vmtest;

namespace {
QByteArray encoded(int w, int h, const char *format)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkMagenta);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return bytes;
}

// Every file below Root, as paths relative to it, sorted.
QStringList filesBelow(const QString &Root)
{
    QStringList out;
    QDirIterator it(Root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(Root).relativeFilePath(it.next());
    out.sort();
    return out;
}
} // namespace

class PhotoToFileTest : public AccessTest
{
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
        OperatorMessage::SetHandler([this](auto, auto, const QString &, const QString &text) {
            Boxes << text;
            return true;
        });
        // The saved settings name another folder: the button follows the dialog.
        Saved = REmpPhotoDir{0, 0, Dir.path() + QStringLiteral("/saved")};
        GetConfig()->SetEmpPhotoDir(Saved);
    }
    void TearDown() override
    {
        FreeFrmConfig();
        delete std::exchange(AllEmployee, nullptr);
        TAllEmployee::StopPhotoJob();
        TAllEmployee::OnProgress = nullptr;
        TAllEmployee::OnProgressClose = nullptr;
        TAllEmployee::OnJobProgress = nullptr;
        OperatorMessage::SetHandler({});
        SetCurUser(nullptr);
        AccessTest::TearDown();
    }
    void SetPhoto(int id, const QByteArray &bytes)
    {
        QSqlQuery q(GetDataSystem()->ADOConnection());
        ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE TEmployee SET Photo = ? WHERE EmployeeID = %1").arg(id)));
        q.addBindValue(bytes);
        ASSERT_TRUE(q.exec());
    }
    // Employees 1 to count (codes E1 ...), every one with the same 8x6 JPEG photo, then the load.
    void LoadEmployeesWithOnePhoto(int count)
    {
        Exec({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                             "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo) "
                             "SELECT i, 'E' || i, 'N' || i, '0' FROM n")
                  .arg(count)});
        SyncIdentity();
        QSqlQuery q(GetDataSystem()->ADOConnection());
        ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE TEmployee SET Photo = ?")));
        q.addBindValue(encoded(8, 6, "JPEG"));
        ASSERT_TRUE(q.exec());
        Load();
    }
    void Load(bool admin = true)
    {
        LoadAccess();
        AllEmployee = TAllEmployee::Create();
        if (admin) {
            RUser r;
            r.UserID = 1;
            SetCurUser(new TUser(r));
        }
    }
    // Opens the options dialog, picks the naming rule and folder (unsaved) and presses the button.
    void Press(int nameType, const QString &folder)
    {
        TFrmConfig *d = GetFrmConfig();
        d->show();
        ASSERT_TRUE(d->ButtonDB2File->isEnabled());
        d->EmpPhotoFrm->setCurrentIndex(1);
        d->EmpPhotofileName->setCurrentIndex(nameType);
        d->EmpPhotoDir->setText(folder);
        Boxes.clear();
        d->ButtonDB2File->click();
        // The export runs on a thread of its own: the button comes back at its end.
        WaitForExport(d);
        d->reject();
    }
    // Turns the event loop until the export ended (the message shown, the button enabled).
    void WaitForExport(TFrmConfig *d)
    {
        QDeadlineTimer bound(120000); // 1,001 photos under the thread sanitizer
        while ((TAllEmployee::PhotoJobRunning() || !d->ButtonDB2File->isEnabled()) && !bound.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(TAllEmployee::PhotoJobRunning()) << "the export did not end";
        ASSERT_TRUE(d->ButtonDB2File->isEnabled());
    }

    QTemporaryDir Dir;
    REmpPhotoDir Saved;
    QStringList Boxes;
};

TEST_P(PhotoToFileTest, DatabasePhotosBecomeJpegFilesWhereTheDialogSays)
{
    const QByteArray jpeg = encoded(48, 36, "JPEG"), png = encoded(30, 20, "PNG");
    Exec({"INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo) VALUES (1, 'C1', 'Ann', '11')",
          "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo) VALUES (2, 'C2', 'Bob', '12')",
          "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo) VALUES (3, 'C3', 'Cy', '13')",
          "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo) VALUES (4, 'C4', 'Di', '14')",
          "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, Deleted) "
          "VALUES (5, 'C5', 'Ed', '15', true)",
          "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo) "
          "VALUES (6, '../../escape', 'F', '16')",
          "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo) VALUES (7, '..', 'G', '17')",
          "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo) VALUES (8, 'a*?b', 'H', '18')"});
    SetPhoto(1, jpeg);
    SetPhoto(2, png);                         // converted to JPEG
    SetPhoto(4, QByteArray("not a picture")); // reported
    SetPhoto(5, jpeg);                        // deleted: skipped
    SetPhoto(6, jpeg);
    SetPhoto(7, jpeg); // no file name is left of ".."
    SetPhoto(8, jpeg);
    Load();
    ASSERT_TRUE(AllEmployee->GetEmployeeByIndex(1)->EmpPhoto().isEmpty()) << "the load reads no photos";
    // Files outside the folder, and a neighbour whose name a wildcard would match.
    const QString photos = Dir.path() + QStringLiteral("/out/photos");
    QDir().mkpath(photos);
    for (const QString &f : {Dir.path() + "/escape.jpg", Dir.path() + "/out/escape.jpg", photos + "/aXXb.jpg"}) {
        QFile t(f);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("keep");
    }

    Press(1, photos);

    EXPECT_EQ(filesBelow(Dir.path()),
              (QStringList{"escape.jpg", "out/escape.jpg", "out/photos/.._.._escape.jpg", "out/photos/C1.jpg",
                           "out/photos/C2.jpg", "out/photos/aXXb.jpg", "out/photos/a__b.jpg"}));
    EXPECT_EQ(ProbePicture(photos + "/C1.jpg"), QStringLiteral("mjpeg,48,36"));
    EXPECT_EQ(ProbePicture(photos + "/C2.jpg"), QStringLiteral("mjpeg,30,20"));
    EXPECT_EQ(ProbePicture(photos + "/a__b.jpg"), QStringLiteral("mjpeg,48,36"));
    QFile c1(photos + "/C1.jpg");
    ASSERT_TRUE(c1.open(QIODevice::ReadOnly));
    EXPECT_EQ(c1.readAll(), jpeg) << "a stored JPEG is written as it is";
    for (const QString &f : {Dir.path() + "/escape.jpg", Dir.path() + "/out/escape.jpg", photos + "/aXXb.jpg"}) {
        QFile t(f);
        ASSERT_TRUE(t.open(QIODevice::ReadOnly));
        EXPECT_EQ(t.readAll(), QByteArray("keep")) << f.toStdString();
    }
    // One message naming the two employees whose photos were not written, nothing else.
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes[0].startsWith(QStringLiteral("照片未能存为文件：2\r已存为文件：4\r"))) << Boxes[0].toStdString();
    EXPECT_TRUE(Boxes[0].contains(QStringLiteral("\r4 C4: not a picture"))) << Boxes[0].toStdString();
    EXPECT_TRUE(Boxes[0].contains(QStringLiteral("\r7 ..: 没有文件名"))) << Boxes[0].toStdString();
    EXPECT_EQ(GetConfig()->EmpPhotoDir(), Saved) << "the button saves no settings";
    EXPECT_FALSE(QDir(Saved.FileDir).exists());

    // A photo in memory wins over the row; naming by ID; all written: the finished message.
    Exec({"UPDATE TEmployee SET Photo = NULL WHERE EmployeeID IN (4, 7)"});
    QImage memory(12, 10, QImage::Format_RGB32);
    memory.fill(Qt::yellow);
    AllEmployee->GetEmployeeByIndex(3)->EmpPhoto().Image = memory;
    const QString byId = Dir.path() + QStringLiteral("/byid");
    Press(0, byId);
    EXPECT_EQ(filesBelow(byId), (QStringList{"1.jpg", "2.jpg", "3.jpg", "6.jpg", "8.jpg"}));
    EXPECT_EQ(ProbePicture(byId + "/3.jpg"), QStringLiteral("mjpeg,12,10"));
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_FALSE(Boxes[0].contains(QStringLiteral("照片未能存为文件"))) << Boxes[0].toStdString();
}

TEST_P(PhotoToFileTest, NoRightOrNoFolderWritesNothingAndSaysWhy)
{
    Exec({"INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo) VALUES (1, 'C1', 'Ann', '11')"});
    SetPhoto(1, encoded(8, 8, "JPEG"));
    Load(false);
    const QString photos = Dir.path() + QStringLiteral("/photos");
    Press(1, photos); // nobody logged in
    EXPECT_FALSE(QDir(photos).exists());

    RUser r;
    r.UserID = 1;
    SetCurUser(new TUser(r));
    QFile plain(Dir.path() + QStringLiteral("/plainfile"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    Press(1, plain.fileName() + QStringLiteral("/photos"));
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes[0].startsWith(QStringLiteral("照片文件夹无法创建："))) << Boxes[0].toStdString();
    EXPECT_EQ(filesBelow(Dir.path()), QStringList{"plainfile"});
}

// 1001 employees with the same photo: the export runs beside the event loop (a timer of the
// window keeps firing), its progress climbs to the whole count, the window closes once.
TEST_P(PhotoToFileTest, LongRunsStepTheProgressWindowBesideTheEventLoop)
{
    ASSERT_NO_FATAL_FAILURE(LoadEmployeesWithOnePhoto(1001));
    int calls = 0, last = 0, closes = 0;
    bool climbs = true;
    TAllEmployee::OnJobProgress = [&](qint32 done, qint32 all) {
        ++calls;
        climbs = climbs && all == 1001 && done >= last && done <= all;
        last = done;
    };
    TAllEmployee::OnProgressClose = [&] { ++closes; };
    const QString photos = Dir.path() + QStringLiteral("/many");
    TFrmConfig *d = GetFrmConfig();
    d->show();
    d->EmpPhotoFrm->setCurrentIndex(1);
    d->EmpPhotofileName->setCurrentIndex(1);
    d->EmpPhotoDir->setText(photos);
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    clock.start(10);
    d->ButtonDB2File->click();
    EXPECT_TRUE(TAllEmployee::PhotoJobRunning()) << "the click returns while the export runs";
    EXPECT_FALSE(d->ButtonDB2File->isEnabled()) << "one export at a time";
    const int ticksAtClick = ticks;
    WaitForExport(d);
    d->reject();
    EXPECT_GT(ticks - ticksAtClick, 2) << "the event loop turned during the export";
    EXPECT_TRUE(climbs);
    EXPECT_GT(calls, 0);
    EXPECT_EQ(last, 1001);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(QDir(photos).entryList(QDir::Files).size(), 1001);
    EXPECT_EQ(ProbePicture(photos + "/E1001.jpg"), QStringLiteral("mjpeg,8,6"));
}

// The shut-down's stop ends a running export at once: its thread is gone when the stop returns,
// no message and no finishing step follow, and what it wrote is whole.
TEST_P(PhotoToFileTest, StopEndsARunningExport)
{
    ASSERT_NO_FATAL_FAILURE(LoadEmployeesWithOnePhoto(1001));
    const QString photos = Dir.path() + QStringLiteral("/stopped");
    bool finished = false;
    Boxes.clear();
    ASSERT_TRUE(AllEmployee->Photo2File(REmpPhotoDir{1, 1, photos}, [&] { finished = true; }));
    EXPECT_FALSE(AllEmployee->Photo2File(REmpPhotoDir{1, 1, photos})) << "one export at a time";
    TAllEmployee::StopPhotoJob();
    EXPECT_FALSE(TAllEmployee::PhotoJobRunning());
    // The cache the export was started from goes; nothing of the export runs afterwards.
    delete std::exchange(AllEmployee, nullptr);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished);
    EXPECT_TRUE(Boxes.isEmpty());
    for (const QString &f : QDir(photos).entryList(QDir::Files))
        EXPECT_EQ(ProbePicture(photos + u'/' + f), QStringLiteral("mjpeg,8,6")) << f.toStdString();
}

// Two employees whose names lead to one file: the first one's photo is written once, the second
// is named with the reason; under the card naming those without a card write nothing (no 0.jpg).
TEST_P(PhotoToFileTest, ANameTakenInTheRunIsNotWrittenAgain)
{
    const QByteArray ann1 = encoded(20, 10, "JPEG"), ann2 = encoded(10, 20, "JPEG");
    Exec({"INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, PersonCode) "
          "VALUES (1, 'C1', 'Ann', '0', 'P1')",
          "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, PersonCode) "
          "VALUES (2, 'C2', 'Ann', '0', 'P1')",
          "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, PersonCode) "
          "VALUES (3, 'C3', 'a/b', '33', 'P3')",
          "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, PersonCode) "
          "VALUES (4, 'C4', 'a:b', '33', 'P4')"});
    SetPhoto(1, ann1);
    SetPhoto(2, ann2);
    SetPhoto(3, ann1);
    SetPhoto(4, ann2);
    Load();
    struct
    {
        int Naming;
        QStringList Files;
        QStringList Named; // in the message, with the reason
    } cases[] = {
        {2, {"Ann.jpg", "a_b.jpg"}, {"\r2 C2: 文件名已属于人员 1 C1 (Ann.jpg)", "\r4 C4: 文件名已属于人员 3 C3 (a_b.jpg)"}},
        {3, {"33.jpg"}, {"\r1 C1: 没有卡号", "\r2 C2: 没有卡号", "\r4 C4: 文件名已属于人员 3 C3 (33.jpg)"}},
        {4, {"P1.jpg", "P3.jpg", "P4.jpg"}, {"\r2 C2: 文件名已属于人员 1 C1 (P1.jpg)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Naming);
        const QString photos = Dir.path() + QStringLiteral("/naming%1").arg(c.Naming);
        Press(c.Naming, photos);
        EXPECT_EQ(QDir(photos).entryList(QDir::Files, QDir::Name), c.Files);
        ASSERT_EQ(Boxes.size(), 1);
        EXPECT_TRUE(Boxes[0].startsWith(QStringLiteral("照片未能存为文件：%1\r").arg(c.Named.size())))
            << Boxes[0].toStdString();
        for (const QString &n : c.Named)
            EXPECT_TRUE(Boxes[0].contains(n)) << n.toStdString() << " in " << Boxes[0].toStdString();
        QFile first(photos + u'/' + c.Files.first());
        ASSERT_TRUE(first.open(QIODevice::ReadOnly));
        EXPECT_EQ(first.readAll(), ann1) << "the first employee's photo, not overwritten";
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PhotoToFileTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "PostgreSQL" : "SQLite"; });
