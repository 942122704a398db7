#include "platform/ProgramPath.h"
#include "platform/CodePage936.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ProgramPathTest, ResolvesExistingPartsWithoutCaseAndKeepsNewOnesAsSpelled)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    ASSERT_TRUE(QDir().mkpath(root + "/Config/Stype/Stype0"));
    ASSERT_TRUE(QDir().mkpath(root + "/config2"));
    struct Case
    {
        QString in, out;
    } cases[] = {
        {root + "\\config\\STYPE\\stype0", root + "/Config/Stype/Stype0"},
        {root + "//CONFIG//Table\\Form.ini", root + "/Config/Table/Form.ini"},
        {root + "/Config/Stype/", root + "/Config/Stype/"},
        {root + "/New/Config", root + "/New/Config"}, // below a new part nothing is looked up
        {root + "/Config2", root + "/config2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProgramPath::Resolve(c.in), c.out) << c.in.toStdString();
}

// Two folders that differ only in case: a file is found under whichever of them holds it.
TEST(ProgramPathTest, AFileIsFoundUnderEitherSpellingOfItsFolder)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    ASSERT_TRUE(QDir().mkpath(root + "/Config/Stype"));
    ASSERT_TRUE(QDir().mkpath(root + "/config/Table"));
    auto touch = [](const QString &p) {
        QFile f(p);
        return f.open(QIODevice::WriteOnly);
    };
    ASSERT_TRUE(touch(root + "/Config/LanguageConfig.ini"));
    ASSERT_TRUE(touch(root + "/config/Table/TFrmDoor.ini"));
    struct Case
    {
        QString in, out;
    } cases[] = {
        {root + "/config/LanguageConfig.ini", root + "/Config/LanguageConfig.ini"},
        {root + "\\Config\\Table\\TFrmDoor.ini", root + "/config/Table/TFrmDoor.ini"},
        {root + "/CONFIG/stype", root + "/Config/Stype"},
        // Found in neither: the exact spelling, where it exists, takes the new file.
        {root + "/config/New.ini", root + "/config/New.ini"},
        {root + "/Config/New.ini", root + "/Config/New.ini"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProgramPath::Resolve(c.in), c.out) << c.in.toStdString();
}

TEST(ProgramPathTest, FolderAndFilesBelowIt)
{
    QTemporaryDir tmp;
    ProgramPath::SetFolder(tmp.path());
    EXPECT_EQ(ProgramPath::Folder(), tmp.path() + '/');
    ASSERT_TRUE(QDir().mkpath(tmp.path() + "/Language/Language1"));
    EXPECT_EQ(ProgramPath::File("\\language\\language1\\Application.ini"),
              tmp.path() + "/Language/Language1/Application.ini");
    EXPECT_TRUE(ProgramPath::MakeFolder(ProgramPath::File("LANGUAGE\\Language2\\Sub")));
    EXPECT_TRUE(QDir(tmp.path() + "/Language/Language2/Sub").exists());
    ProgramPath::SetFolder(QString());
    EXPECT_FALSE(ProgramPath::Folder().isEmpty()); // back to the executable's folder
    EXPECT_TRUE(ProgramPath::Folder().endsWith('/'));
}

TEST(CodePage936Test, RoundTripsAndReplacesWhatTheCodePageLacks)
{
    EXPECT_EQ(CodePage936::encode(QStringLiteral("abc中文")), QByteArray("abc\xD6\xD0\xCE\xC4"));
    EXPECT_EQ(CodePage936::decode(QByteArray("abc\xD6\xD0\xCE\xC4")), QStringLiteral("abc中文"));
    // U+0628 (Arabic ba) and an emoji (a surrogate pair) are not in code page 936: each becomes
    // one '?'; the lossless form keeps them.
    const QString foreign = QString::fromUtf8("a\xD8\xA8"
                                              "b\xF0\x9F\x98\x80"
                                              "c");
    EXPECT_EQ(CodePage936::encode(foreign), QByteArray("a?b?c"));
    EXPECT_EQ(CodePage936::encodeLossless(foreign).size(), 11); // GB18030: 4 bytes each
    EXPECT_EQ(CodePage936::decode(QByteArray("a\xFF"
                                             "b")),
              QString::fromUtf8("a\xEF\xBF\xBD"
                                "b"));
    EXPECT_TRUE(CodePage936::encode(QString()).isEmpty());
}

} // namespace
