// Damaged link settings and data files never start the program on another database than the
// one meant: the damaged DataConfig.ini is copied beside as ".bad", an empty data file is not
// opened, and the operator reads which file or database it was, in the client's language, and
// what to do (the link dialog). Every other file of the program folder stays as it was.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <iostream>
#include <random>
#include <utility>

#include "data/TAllUser.h"
#include "data/TDBLink.h"
#include "data/TDataSystem.h"
#include "data/TEventType.h"
#include "data/TFrmLogin.h"
#include "foundation/DamagedFile.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "platform/ProgramPath.h"
#include "support/DamagedFileKit.h"
#include "support/FolderHashes.h"

namespace {

using vmtest::RandomBytes;
using vmtest::RTold;

class DamagedDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FDir = std::make_unique<QTemporaryDir>();
        ProgramPath::SetFolder(FDir->path());
        FreeDBLink();
        FreeConfig();
        FreeLanguages();
        DamagedFile::ForgetTold();
        FTold.clear();
        vmtest::CatchTold(FTold);
    }
    void TearDown() override
    {
        OperatorMessage::SetHandler({});
        FreeDBLink();
        FreeConfig();
        FreeLanguages();
    }
    QString Path(const QString &ARelative) const { return FDir->path() + u'/' + ARelative; }
    void Write(const QString &ARelative, const QByteArray &ABytes) const
    {
        QFile f(Path(ARelative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ABytes);
    }
    QByteArray Read(const QString &ARelative) const
    {
        QFile f(Path(ARelative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The login's database check: a data module on the link settings, and its link test.
    bool TestLink()
    {
        TDataSystem ds(*GetDBLink());
        return ds.TestDBLink();
    }

    std::unique_ptr<QTemporaryDir> FDir;
    QList<RTold> FTold;
};

// A server installation's link settings, damaged five ways: no database is opened, no local data file
// appears, the copy is kept and the operator is told; once new settings are saved, the link works and the
// file is sound again. A file of no settings at all is damage too: its defaults would open a new, empty
// local database in place of the server's.
TEST_F(DamagedDatabaseTest, DamagedLinkSettingsOpenNoDatabase)
{
    RDBConfig server;
    server.DBType = 1;
    server.SQLServerName = QStringLiteral("127.0.0.1,1");
    server.SQLDataBase = QStringLiteral("VQData");
    server.SQLUserCode = QStringLiteral("sa");
    server.SQLPassword = QStringLiteral("secret");
    server.SQLindentify = true;
    TDBLink(FDir->path()).SaveConfig(server);
    const QByteArray sound = Read("DataConfig.ini");
    const int cutAt = sound.indexOf("SQLServerName=") + 6;
    ASSERT_GT(cutAt, 6);

    struct Case
    {
        const char *Name;
        QByteArray Bytes;
    };
    const Case cases[] = {
        {"random bytes", RandomBytes(600, 9)},
        {"cut in the middle of a line", sound.left(cutAt)},
        {"DBtype 7", QByteArray(sound).replace("DBtype=1", "DBtype=7")},
        {"no bytes", QByteArray()},
        {"blanks only", QByteArray("\xEF\xBB\xBF \r\n\t\r\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Write("Config.ini", "[RUNCONFIG]\r\nServerPort=9001\r\n");
        Write("DataConfig.ini", c.Bytes);
        const vmtest::FolderHashes before = vmtest::HashFolder(FDir->path());

        EXPECT_FALSE(TestLink());

        EXPECT_FALSE(QFile::exists(Path("VQData.mdb")));
        EXPECT_EQ(Read("DataConfig.ini.bad"), c.Bytes);
        EXPECT_EQ(vmtest::ChangedFiles(before, vmtest::HashFolder(FDir->path())).join(u',').toStdString(),
                  "");
        ASSERT_EQ(FTold.size(), 1);
        EXPECT_EQ(FTold[0].Icon, OperatorMessage::Icon::Error);
        EXPECT_FALSE(FTold[0].Caption.trimmed().isEmpty());
        EXPECT_TRUE(FTold[0].Text.contains(Path("DataConfig.ini") + QStringLiteral(".bad")))
            << FTold[0].Text.toStdString();
        EXPECT_TRUE(FTold[0].Text.contains(QStringLiteral("数据库配置"))) << FTold[0].Text.toStdString();

        // The operator chooses the database in the link dialog, which saves it.
        RDBConfig local;
        local.AccessFile = QStringLiteral("VQData.mdb");
        ASSERT_TRUE(GetDBLink()->SaveConfig(local));
        FTold.clear();
        EXPECT_TRUE(TestLink());
        EXPECT_TRUE(FTold.isEmpty());
        // The next start reads the new file as sound.
        FreeDBLink();
        EXPECT_EQ(GetDBLink()->DBType(), 0);
        EXPECT_TRUE(TestLink());
        EXPECT_TRUE(FTold.isEmpty());
        EXPECT_FALSE(QFile::exists(Path("DataConfig.ini.bad2")));
        TearDown();
    }
}

// The login's road: the damaged settings are told, then the link dialog is offered; once the
// operator saved a database there, the login goes on with it.
TEST_F(DamagedDatabaseTest, LoginOffersTheLinkDialogAfterTheNotice)
{
    Write("DataConfig.ini", RandomBytes(400, 4));
    int links = 0;
    {
        TFrmLogin login;
        login.ShowDataLink = [&] {
            ++links;
            EXPECT_EQ(FTold.size(), 1); // the notice came first
            RDBConfig local;
            local.AccessFile = QStringLiteral("site.mdb");
            return GetDBLink()->SaveConfig(local);
        };
        EXPECT_TRUE(login.ProSystem());
    }
    EXPECT_EQ(links, 1);
    EXPECT_EQ(FTold.size(), 1);
    EXPECT_TRUE(QFile::exists(Path("site.mdb")));
    EXPECT_FALSE(QFile::exists(Path("VQData.mdb")));
    delete std::exchange(AllUser, nullptr);
    FreeEventType();
    delete GetDataSystem();
}

// Link settings as an older program or a person wrote them are taken as they stand.
TEST_F(DamagedDatabaseTest, SoundLinkSettingsAreRead)
{
    const QString text = QStringLiteral("; 数据库\r\n[System]\r\nDBtype=0\r\nDataFile=数据.mdb\r\n");
    const QByteArray utf16 = vmtest::Utf16LeWithMark(text);
    struct Case
    {
        const char *Name;
        QByteArray Bytes;
        QString DataFile;
    };
    const Case cases[] = {
        {"UTF-8", text.toUtf8(), QStringLiteral("数据.mdb")},
        {"UTF-16LE", utf16, QStringLiteral("数据.mdb")},
        // "数据.mdb" in code page 936, no line end after the last pair.
        {"code page 936", QByteArray("[System]\r\nDBtype=0\r\nDataFile=\xCA\xFD\xBE\xDD.mdb"),
         QStringLiteral("数据.mdb")},
        {"no section System (the defaults)", QByteArray("[Other]\r\nx=1\r\n"), QStringLiteral("VQData.mdb")},
        // Installation keys written by hand before the first save.
        {"section without DBtype", QByteArray("[System]\r\nAdminPassword=abc123\r\n"),
         QStringLiteral("VQData.mdb")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Write("DataConfig.ini", c.Bytes);
        EXPECT_EQ(GetDBLink()->DBConif().AccessFile, c.DataFile);
        EXPECT_TRUE(TestLink());
        EXPECT_TRUE(QFile::exists(Path(c.DataFile)));
        EXPECT_TRUE(FTold.isEmpty());
        EXPECT_FALSE(QFile::exists(Path("DataConfig.ini.bad")));
        TearDown();
    }
}

// A data file of no bytes would become a new, empty database when opened: it is not opened,
// stays as it is (a copy beside), and the operator reads which file it is.
TEST_F(DamagedDatabaseTest, EmptyDataFileIsNotMadeANewDatabase)
{
    RDBConfig local;
    local.AccessFile = QStringLiteral("VQData.mdb");
    TDBLink(FDir->path()).SaveConfig(local);
    Write("VQData.mdb", QByteArray());
    const vmtest::FolderHashes before = vmtest::HashFolder(FDir->path());

    EXPECT_FALSE(TestLink());

    EXPECT_EQ(QFileInfo(Path("VQData.mdb")).size(), 0);
    EXPECT_TRUE(QFile::exists(Path("VQData.mdb.bad")));
    EXPECT_EQ(vmtest::ChangedFiles(before, vmtest::HashFolder(FDir->path())).join(u',').toStdString(), "");
    ASSERT_EQ(FTold.size(), 1);
    EXPECT_TRUE(FTold[0].Text.contains(Path("VQData.mdb"))) << FTold[0].Text.toStdString();
    EXPECT_TRUE(FTold[0].Text.contains(QStringLiteral("0 字节"))) << FTold[0].Text.toStdString();
}

// The data file an installation opened before is gone (deleted, a drive not mounted): it is
// not made anew and empty; the operator reads which file, and once he saved a database in the
// link dialog, that one is opened (a new file made if need be).
TEST_F(DamagedDatabaseTest, MissingDataFileOfAnInstallationIsNotMadeNew)
{
    RDBConfig local;
    local.AccessFile = QStringLiteral("VQData.mdb");
    TDBLink(FDir->path()).SaveConfig(local);
    ASSERT_TRUE(TestLink()); // the first open makes the data file
    FreeDBLink();
    for (const char *f : {"VQData.mdb", "VQData.mdb-wal", "VQData.mdb-shm"})
        QFile::remove(Path(QString::fromLatin1(f)));

    EXPECT_FALSE(TestLink());
    EXPECT_FALSE(QFile::exists(Path("VQData.mdb")));
    ASSERT_EQ(FTold.size(), 1);
    EXPECT_TRUE(FTold[0].Text.contains(Path("VQData.mdb"))) << FTold[0].Text.toStdString();
    EXPECT_TRUE(FTold[0].Text.contains(QStringLiteral("不存在"))) << FTold[0].Text.toStdString();
    EXPECT_TRUE(FTold[0].Text.contains(QStringLiteral("数据库配置"))) << FTold[0].Text.toStdString();

    FTold.clear();
    local.AccessFile = QStringLiteral("site.mdb");
    ASSERT_TRUE(GetDBLink()->SaveConfig(local));
    EXPECT_TRUE(TestLink());
    EXPECT_TRUE(QFile::exists(Path("site.mdb")));
    EXPECT_TRUE(FTold.isEmpty());
}

// A data file that another program holds locked is right, only in use: the operator is told
// so within 2 s (not after the operations' busy time-out) and is not sent to choose another
// file; once the other program lets go, the link works.
TEST_F(DamagedDatabaseTest, DataFileLockedByAnotherProgramIsToldAsInUse)
{
    RDBConfig local;
    local.AccessFile = QStringLiteral("VQData.mdb");
    TDBLink(FDir->path()).SaveConfig(local);
    ASSERT_TRUE(TestLink());
    // Another program's connection holds every lock of the file and keeps it.
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sqlite3, sys, time\n"
                                 "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                 "c.execute('pragma locking_mode = exclusive')\n"
                                 "c.execute('begin exclusive')\n"
                                 "c.execute('update TUser set UserName = UserName')\n"
                                 "print('locked', flush=True)\n"
                                 "sys.stdin.read()\n"),
                  Path("VQData.mdb")});
    ASSERT_TRUE(holder.waitForStarted(5000));
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readAll().trimmed(), QByteArray("locked"));

    QElapsedTimer took;
    took.start();
    EXPECT_FALSE(TestLink());
    EXPECT_LT(took.elapsed(), 2000);
    ASSERT_EQ(FTold.size(), 1);
    EXPECT_TRUE(FTold[0].Text.contains(QStringLiteral("另一个程序使用"))) << FTold[0].Text.toStdString();
    EXPECT_TRUE(FTold[0].Text.contains(Path("VQData.mdb"))) << FTold[0].Text.toStdString();
    EXPECT_FALSE(FTold[0].Text.contains(QStringLiteral("选择正确的数据库文件"))) << FTold[0].Text.toStdString();

    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(10000));
    FTold.clear();
    EXPECT_TRUE(TestLink());
    EXPECT_TRUE(FTold.isEmpty());
}

// A database that cannot be opened is named, with what to do, in the client's language and
// under the program's title; the driver's text follows as detail. The box is drawn.
TEST_F(DamagedDatabaseTest, OpenErrorsNameTheDatabaseAndTheNextStep)
{
    struct Case
    {
        const char *Name;
        RDBConfig Config;
        QStringList Says;
    };
    RDBConfig notDb;
    notDb.AccessFile = QStringLiteral("notes.mdb");
    RDBConfig noServer;
    noServer.DBType = 1;
    noServer.SQLServerName = QStringLiteral("127.0.0.1,1");
    noServer.SQLDataBase = QStringLiteral("VQData");
    const Case cases[] = {
        {"not a database",
         notDb,
         {QStringLiteral("无法打开数据库文件"), QStringLiteral("%DIR%/notes.mdb"),
          QStringLiteral("数据库配置"), QStringLiteral("file is not a database")}},
        {"server not there",
         noServer,
         {QStringLiteral("无法连接数据库服务器 127.0.0.1,1 上的数据库 VQData"),
          QStringLiteral("数据库配置")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Write("notes.mdb", QByteArray(4096, 'x'));
        TDBLink(FDir->path()).SaveConfig(c.Config);
        EXPECT_FALSE(TestLink());
        ASSERT_EQ(FTold.size(), 1);
        EXPECT_EQ(FTold[0].Icon, OperatorMessage::Icon::Error);
        EXPECT_EQ(FTold[0].Caption, RSoftware::Shipped().SoftwareName); // the shipped software name
        for (QString s : c.Says) {
            s.replace(QStringLiteral("%DIR%"), FDir->path());
            EXPECT_TRUE(FTold[0].Text.contains(s))
                << FTold[0].Text.toStdString() << " lacks " << s.toStdString();
        }
        EXPECT_EQ(Read("notes.mdb"), QByteArray(4096, 'x'));

        const auto box = OperatorMessage::MakeBox(FTold[0].Icon, OperatorMessage::Buttons::Ok,
                                                  FTold[0].Caption, FTold[0].Text);
        box->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(box->windowTitle(), RSoftware::Shipped().SoftwareName);
        const QImage img = box->grab().toImage();
        const QString png = QDir::current().filePath(QStringLiteral("db-error-%1.png").arg(&c - cases));
        EXPECT_TRUE(img.save(png, "PNG"));
        std::cout << "database error box: " << png.toStdString() << std::endl;
        // The text is drawn: dark pixels on the box's light face.
        int dark = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                dark += qGray(img.pixel(x, y)) < 80;
        EXPECT_GT(dark, 200);
        EXPECT_GT(img.width(), 200);
        TearDown();
    }
}

} // namespace
