// A settings or language file of random bytes is kept as ".bad" and replaced by the defaults,
// with one notice to the operator; every other file of the program folder stays as it was.
// Files an older program wrote in its encodings are read as they are, not set aside.
#include "foundation/DamagedFile.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TLangType.h"
#include "platform/CodePage936.h"
#include "platform/ProgramPath.h"
#include "support/DamagedFileKit.h"
#include "support/FolderHashes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

using vmtest::RandomBytes;
using vmtest::RTold;

class DamagedSettingsTest : public ::testing::Test
{
protected:
    // Each call starts on an empty program folder of its own.
    void SetUp() override
    {
        FDir = std::make_unique<QTemporaryDir>();
        ProgramPath::SetFolder(FDir->path());
        FreeAll();
        DamagedFile::ForgetTold();
        vmtest::CatchTold(FTold);
    }
    void TearDown() override
    {
        FreeAll();
        OperatorMessage::SetHandler({});
    }
    static void FreeAll()
    {
        FreeLanguages();
        FreeLangType();
        FreeConfig();
    }
    // The foundation's part of the start: settings, language list, the two language stores.
    static void RunStart()
    {
        GetConfig();
        GetAppLanguage()->refresh();
        GetFormLanguage()->refreshX();
    }
    QString Path(const QString &ARelative) const { return FDir->path() + u'/' + ARelative; }
    void Write(const QString &ARelative, const QByteArray &ABytes) const
    {
        QDir().mkpath(QFileInfo(Path(ARelative)).path());
        QFile f(Path(ARelative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ABytes);
    }
    QByteArray Read(const QString &ARelative) const
    {
        QFile f(Path(ARelative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // A program folder as an earlier run left it: settings, language list and language files.
    void WriteInstallation()
    {
        Write("Config.ini", "[CLIENT]\r\nSoftwareName=门禁\r\n[RUNCONFIG]\r\nServerPort=9001\r\n");
        Write("config/LanguageConfig.ini", "[DefaultLang]\r\nDefaultLang=0\r\n[Language]\r\n1=简体中文\r\n");
        Write("DataConfig.ini", "[System]\r\nDBtype=1\r\n");
        RunStart();
        GetFormLanguage()->GetStr(QStringLiteral("TFrmMain"), QStringLiteral("Caption"),
                                  QStringLiteral("主界面"));
        FreeAll();
        FTold.clear();
    }

    std::unique_ptr<QTemporaryDir> FDir;
    QList<RTold> FTold;
};

TEST_F(DamagedSettingsTest, RandomBytesAreKeptAsideAndTheDefaultsUsed)
{
    struct Case
    {
        const char *File;
        QStringList MayChange; // written on purpose besides the damaged file
    };
    const Case cases[] = {
        {"Config.ini", {}},
        {"config/LanguageConfig.ini", {}},
        {"Language/Language0/Application.ini", {}},
        // The notice's texts are looked up in the general language file, as every text is.
        {"Language/Language0/FormLanguage.ini", {QStringLiteral("Language/Language0/Application.ini")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.File);
        SetUp();
        WriteInstallation();
        const QString file = QString::fromLatin1(c.File);
        const QByteArray damaged = RandomBytes(3000, 11);
        Write(file, damaged);
        const vmtest::FolderHashes before = vmtest::HashFolder(FDir->path());

        RunStart();

        EXPECT_EQ(Read(file + QStringLiteral(".bad")), damaged);
        EXPECT_NE(Read(file), damaged);
        EXPECT_EQ(
            vmtest::ChangedFiles(before, vmtest::HashFolder(FDir->path()), QStringList{file} + c.MayChange)
                .join(u',')
                .toStdString(),
            "");
        EXPECT_EQ(FTold.size(), 1);
        for (const RTold &t : FTold) {
            EXPECT_EQ(t.Icon, OperatorMessage::Icon::Warning);
            EXPECT_FALSE(t.Caption.trimmed().isEmpty());
            EXPECT_TRUE(t.Text.contains(Path(file) + QStringLiteral(".bad"))) << t.Text.toStdString();
        }
        // The defaults (or, for another file, the stored values) are in use.
        EXPECT_EQ(GetConfig()->RunConfig().ServerPort, file == QLatin1String("Config.ini") ? 8002 : 9001);
        EXPECT_EQ(GetAppLanguage()->GetLanguageStr(127), QStringLiteral("以太网"));

        // The next start reads the new files: nothing more is set aside or told.
        FreeAll();
        FTold.clear();
        DamagedFile::ForgetTold();
        RunStart();
        EXPECT_TRUE(FTold.isEmpty());
        EXPECT_FALSE(QFile::exists(Path(file) + QStringLiteral(".bad2")));
        TearDown();
    }
}

// Settings an older program wrote are read as they stand: UTF-16 with a byte-order mark, UTF-8
// with one, code page 936, an empty file, a stray control character.
TEST_F(DamagedSettingsTest, FilesOfOlderProgramsAreRead)
{
    const QString text = QStringLiteral("[CLIENT]\r\nSoftwareName=门禁系统\r\n");
    const QByteArray utf16 = vmtest::Utf16LeWithMark(text);
    struct Case
    {
        const char *Name;
        QByteArray Bytes;
        QString Name2;
    };
    const Case cases[] = {
        {"UTF-16LE", utf16, QStringLiteral("门禁系统")},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8(), QStringLiteral("门禁系统")},
        // "门禁系统" in code page 936.
        {"code page 936", QByteArray("[CLIENT]\r\nSoftwareName=\xC3\xC5\xBD\xFB\xCF\xB5\xCD\xB3\r\n"),
         QStringLiteral("门禁系统")},
        // As the program writes a text that code page 936 lacks a character of.
        {"GB18030", CodePage936::encodeLossless(QStringLiteral("[CLIENT]\r\nSoftwareName=门禁\U00020000\r\n")),
         QStringLiteral("门禁\U00020000")},
        {"empty", QByteArray(), RSoftware::Shipped().SoftwareName}, // the shipped name applies
        {"end-of-file mark", text.toUtf8() + "\x1A", QStringLiteral("门禁系统")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Write("Config.ini", c.Bytes);
        EXPECT_EQ(GetConfig()->Software().SoftwareName, c.Name2);
        EXPECT_EQ(Read("Config.ini"), c.Bytes);
        EXPECT_FALSE(QFile::exists(Path("Config.ini.bad")));
        EXPECT_TRUE(FTold.isEmpty());
        TearDown();
    }
}

TEST(DamagedFileTest, TextDamage)
{
    struct Case
    {
        const char *Name;
        QByteArray Bytes;
        bool Damaged;
    };
    const Case cases[] = {
        {"ini text", "[A]\nb=1\n", false},
        {"tabs and form feed", "[A]\n\tb=1\f\n", false},
        {"one stray control character in a long text", QByteArray(400, 'a') + "\x01", false},
        {"NUL byte", QByteArray("[A]\nb=\0", 7), true},
        {"random bytes", RandomBytes(200, 3), true},
        {"odd-sized UTF-16", "\xFF\xFE[\0A", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(!DamagedFile::TextDamage(c.Bytes).isEmpty(), c.Damaged) << c.Name;
}

} // namespace
