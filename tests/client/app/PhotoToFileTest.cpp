// The options dialog's "数据库存为文件" on both engines: the photos of the employee rows become
// JPEG files (checked with ffprobe) in the folder and under the naming rule the dialog shows;
// unsafe names touch nothing outside that folder; failures are named in one message; long runs
// step the progress window; without the right nothing is written.
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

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
        TAllEmployee::OnProgress = nullptr;
        TAllEmployee::OnProgressClose = nullptr;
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
        d->reject();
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
    EXPECT_TRUE(Boxes[0].contains(QStringLiteral("\r7 ..: no file name"))) << Boxes[0].toStdString();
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

TEST_P(PhotoToFileTest, LongRunsStepTheProgressWindow)
{
    // 1001 employees with the same photo: one step each, then the window closes.
    Exec({"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1001) "
          "INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo) "
          "SELECT i, 'E' || i, 'N' || i, '0' FROM n"});
    SyncIdentity();
    QSqlQuery q(GetDataSystem()->ADOConnection());
    ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE TEmployee SET Photo = ?")));
    q.addBindValue(encoded(8, 6, "JPEG"));
    ASSERT_TRUE(q.exec());
    Load();
    int steps = 0, last = 0, closes = 0;
    TAllEmployee::OnProgress = [&](qint32 i, qint32 all) {
        steps += i == last + 1 && all == 1001;
        last = i;
    };
    TAllEmployee::OnProgressClose = [&] { ++closes; };
    const QString photos = Dir.path() + QStringLiteral("/many");
    Press(1, photos);
    EXPECT_EQ(steps, 1001);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(QDir(photos).entryList(QDir::Files).size(), 1001);
    EXPECT_EQ(ProbePicture(photos + "/E1001.jpg"), QStringLiteral("mjpeg,8,6"));
}

INSTANTIATE_TEST_SUITE_P(Engines, PhotoToFileTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "PostgreSQL" : "SQLite"; });
