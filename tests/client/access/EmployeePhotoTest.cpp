// Employee photos on both engines: the database column and the photo files for every naming
// rule, checked with ffprobe; hostile names stay inside the employee's own files; a photo file
// that does not load is kept; a failed store answers false.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "AccessTestEnv.h"
#include "access/TAllEmployee.h"
#include "foundation/TConfig.h"

using namespace vmtest;

namespace {
QImage picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    return img;
}

// ffprobe's codec and size of the first video stream of a file.
QString probe(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                        "stream=codec_name,width,height", "-of", "csv=p=0", file});
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
} // namespace

class EmployeePhotoTest : public AccessTest
{
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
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
        GetConfig()->SetEmpPhotoDir(REmpPhotoDir{});
        AccessTest::TearDown();
    }
    void Store(int saveType, int nameType, const QString &dir)
    {
        GetConfig()->SetEmpPhotoDir(REmpPhotoDir{quint8(saveType), quint8(nameType), dir});
    }
    static void Touch(const QString &file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    QTemporaryDir Dir;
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
        ASSERT_TRUE(e->EditEmpPhotox(picture(40, 30)));
        ASSERT_TRUE(e->EditEmpPhotox2(picture(20, 10)));
        EXPECT_EQ(e->EmpPhotofile(), Photos + u'/' + r.name + QStringLiteral(".jpg"));
        EXPECT_EQ(probe(e->EmpPhotofile()), QStringLiteral("mjpeg,40,30"));
        if (r.type == 0) {
            EXPECT_EQ(probe(Photos + QStringLiteral("/ID/") + r.name + QStringLiteral(".jpg")),
                      QStringLiteral("mjpeg,20,10"));
        }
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

TEST_P(EmployeePhotoTest, DatabaseColumnRoundTrips)
{
    Store(0, 0, Photos);
    TEmployee *e = AllEmployee->GetEmployeeByIndex(1);
    ASSERT_TRUE(e->EditEmpPhotox(picture(33, 21)));
    const QByteArray stored = Value("select Photo from TEmployee where EmployeeID = 1").toByteArray();
    const QString file = Dir.path() + QStringLiteral("/fromdb.jpg");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(stored);
    f.close();
    EXPECT_EQ(probe(file), QStringLiteral("mjpeg,33,21"));
    e->EmpPhoto().Clear();
    e->RefreshPhoto();
    EXPECT_EQ(e->EmpPhoto().Width(), 33);
    EXPECT_FALSE(QDir(Photos).exists() && !QDir(Photos).isEmpty(QDir::Files)) << "no file written";
}

TEST_P(EmployeePhotoTest, HostileNamesTouchOnlyTheEmployeesOwnFiles)
{
    QDir().mkpath(Photos);
    const QStringList others = {Dir.path() + "/escape.jpg", Photos + "/other.jpg", Photos + "/aXb.jpg",
                                Photos + "/a_b.backup.jpg", Dir.path() + "/x.jpg"};
    for (const QString &f : others)
        Touch(f);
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
    Store(1, 0, Dir.path() + QStringLiteral("/plainfile/photos"));
    EXPECT_FALSE(e->EditEmpPhotox(picture(16, 16)));
    EXPECT_FALSE(e->EditEmpPhotox2(picture(16, 16)));
}

INSTANTIATE_TEST_SUITE_P(Engines, EmployeePhotoTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "PostgreSQL" : "SQLite"; });
