/*
 * Checks an ini reader and writer against real files: a test puts raw bytes into a temporary
 * folder, opens them through IniFile, and then compares the values read or the exact bytes left on
 * disk. Bytes are compared where line ends, comments or the encoding must survive, since reading
 * back through IniFile could hide such changes. Later tests let several objects, processes and
 * threads write one file, where each write must build on what the others have stored or keys get
 * lost. A Batch delays its object's writes until its scope ends.
 */
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// An ASSERT leaves only the function it stands in, so a failed open is reported here while the
// calling test goes on. The file is closed on return, so the IniFile built next finds all the
// bytes.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class IniFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.path() + '/' + name; }
};

TEST_F(IniFileTest, NamesMatchWithoutCaseOrBlanksAndValuesLoseBlanksAndOneQuotePair)
{
    // One pair of quotes is removed: Twice, stored as ""q"", reads as "q". Inner keeps both of its
    // quotes, because a"b" does not begin with one.
    writeBytes(path("a.ini"), "[ Run Config ]\n  LastUser =  \"admin\"  \nQuoted='x'\nInner=a\"b\"\n"
                              "Twice=\"\"q\"\"\n");
    IniFile ini(path("a.ini"));
    struct Case
    {
        const char *section, *key, *expected;
    } cases[] = {
        {"run config", "lastuser", "admin"}, {"RUN CONFIG ", " LASTUSER", "admin"},
        {"Run Config", "quoted", "x"},       {"Run Config", "Inner", "a\"b\""},
        {"Run Config", "Twice", "\"q\""},    {"Run Config", "Missing", "dflt"},
        {"Other", "LastUser", "dflt"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "dflt"), QString(c.expected)) << c.section << "/" << c.key;
}

TEST_F(IniFileTest, EnumeratesInFileOrderAndFirstDuplicateWins)
{
    // A name finds the first section that matches it, so "b" reaches [B], and z=9 in the later [b]
    // is never returned. The three listing calls still show duplicates: both sections, and z
    // twice.
    writeBytes(path("a.ini"), "; head comment\n[B]\nz=1\na=2\nz=3\n[A]\nk=v\n[b]\nz=9\n");
    IniFile ini(path("a.ini"));
    EXPECT_EQ(ini.ReadSections(), QStringList({"B", "A", "b"}));
    EXPECT_EQ(ini.ReadSection("b"), QStringList({"z", "a", "z"}));
    EXPECT_EQ(ini.ReadString("B", "Z", ""), "1");
    auto pairs = ini.ReadSectionValues("B");
    ASSERT_EQ(pairs.size(), 3);
    EXPECT_EQ(pairs[2], IniFile::Pair("z", "3"));
    EXPECT_TRUE(ini.SectionExists("a"));
    EXPECT_FALSE(ini.SectionExists("C"));
    EXPECT_TRUE(ini.ValueExists("A", "K"));
    EXPECT_FALSE(ini.ValueExists("A", "x"));
}

TEST_F(IniFileTest, WritesKeepOtherLinesAndPlaceNewKeysAndSections)
{
    // The file ends its lines with CR LF, and each added line must do the same; the byte
    // comparison also catches a moved comment or blank line.
    writeBytes(path("a.ini"), "; keep me\r\n[One]\r\nA=1\r\n# and me\r\nB=2\r\n\r\n[Two]\r\nC=3\r\n");
    IniFile ini(path("a.ini"));
    EXPECT_TRUE(ini.WriteString("one", "b", "20"));   // changed in place, original spelling kept
    EXPECT_TRUE(ini.WriteString("ONE", "New", "x"));  // end of its section, before the blank line
    EXPECT_TRUE(ini.WriteInteger("Three", "N", -5));  // new section at the end
    EXPECT_TRUE(ini.WriteBool("Two", "F", false));
    EXPECT_EQ(readBytes(path("a.ini")), QByteArray("; keep me\r\n[One]\r\nA=1\r\n# and me\r\nB=20\r\nNew=x\r\n\r\n"
                                                   "[Two]\r\nC=3\r\nF=0\r\n\r\n[Three]\r\nN=-5\r\n"));
    EXPECT_TRUE(ini.DeleteKey("one", "a"));
    // One blank line goes with the section, so just one is left between New=x and [Three].
    EXPECT_TRUE(ini.EraseSection("two"));
    EXPECT_EQ(readBytes(path("a.ini")),
              QByteArray("; keep me\r\n[One]\r\n# and me\r\nB=20\r\nNew=x\r\n\r\n[Three]\r\nN=-5\r\n"));
}

TEST_F(IniFileTest, MissingFileIsEmptyAndFirstWriteCreatesFolders)
{
    const QString p = path("deep/er/new.ini");
    IniFile ini(p);
    EXPECT_EQ(ini.ReadString("S", "K", "d"), "d");
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_FALSE(QFile::exists(p));
    EXPECT_TRUE(ini.WriteString("S", "K", "中文"));
    EXPECT_EQ(readBytes(p), QString("[S]\nK=中文\n").toUtf8());  // new files are UTF-8
}

TEST_F(IniFileTest, NumbersAndBooleans)
{
    // A value must parse as a whole and fit the type, or the default comes back: 12a gives 7, not
    // 12, and 99999999999, above the 32-bit limit of 2147483647, gives 7 from ReadInteger but is
    // read in full by ReadInt64. Both 0x and $ mark hex, so $10 is 16.
    writeBytes(path("a.ini"), "[S]\nneg=-42\nhex=0x1F\ndollar=$10\nbad=12a\nempty=\nbig=99999999999\n"
                              "t=1\nf=0\ntwo=2\nword=yes\n");
    IniFile ini(path("a.ini"));
    struct Case
    {
        const char *key;
        int expected;
    } ints[] = {{"neg", -42}, {"hex", 31}, {"dollar", 16}, {"bad", 7}, {"empty", 7}, {"big", 7}, {"none", 7}};
    for (const Case &c : ints)
        EXPECT_EQ(ini.ReadInteger("S", c.key, 7), c.expected) << c.key;
    EXPECT_EQ(ini.ReadInt64("S", "big", 0), 99999999999LL);
    EXPECT_TRUE(ini.ReadBool("S", "t", false));
    EXPECT_FALSE(ini.ReadBool("S", "f", true));
    EXPECT_TRUE(ini.ReadBool("S", "two", false));
    EXPECT_TRUE(ini.ReadBool("S", "word", true));  // not a number: the default
    EXPECT_FALSE(ini.ReadBool("S", "word", false));
    ini.WriteBool("S", "w", true);
    EXPECT_EQ(ini.ReadString("S", "w", ""), "1");
}

TEST_F(IniFileTest, Utf16FileStaysUtf16)
{
    QByteArray in("\xFF\xFE", 2);
    const QString text = QStringLiteral("[应用]\r\n键=值\r\n");
    // utf16() yields 16-bit units, hence two bytes each, in the byte order of the machine; that
    // agrees with the FF FE mark on a little-endian one.
    in.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    writeBytes(path("u.ini"), in);
    IniFile ini(path("u.ini"));
    EXPECT_EQ(ini.ReadString("应用", "键", ""), "值");
    ini.WriteString("应用", "新", "文字");
    const QString expected = QStringLiteral("[应用]\r\n键=值\r\n新=文字\r\n");
    QByteArray out("\xFF\xFE", 2);
    out.append(reinterpret_cast<const char *>(expected.utf16()), expected.size() * 2);
    EXPECT_EQ(readBytes(path("u.ini")), out);
}

TEST_F(IniFileTest, Cp936FileIsReadAndWrittenBackAsCp936)
{
    // "[Application]\nYes=是\n" in code page 936: 是 is 0xCA 0xC7 (not valid UTF-8).
    writeBytes(path("g.ini"), QByteArray("[Application]\nYes=\xCA\xC7\n"));
    IniFile ini(path("g.ini"));
    EXPECT_EQ(ini.ReadString("application", "yes", ""), QStringLiteral("是"));
    ini.WriteString("Application", "No", QStringLiteral("否"));  // 否 is 0xB7 0xF1
    EXPECT_EQ(readBytes(path("g.ini")), QByteArray("[Application]\nYes=\xCA\xC7\nNo=\xB7\xF1\n"));
}

TEST_F(IniFileTest, TwoObjectsOnOneFileSeeEachOtherAndLoseNothing)
{
    IniFile a(path("s.ini"));
    IniFile b(path("s.ini"));
    // This early read gives b a chance to keep an empty picture of the file. It must still notice
    // a's write, and a must in turn take in key B before it writes C, or B would be lost.
    EXPECT_EQ(b.ReadString("S", "A", "none"), "none");
    a.WriteString("S", "A", "1");
    EXPECT_EQ(b.ReadString("S", "A", ""), "1");
    b.WriteString("S", "B", "2");
    a.WriteString("S", "C", "3");
    IniFile c(path("s.ini"));
    EXPECT_EQ(c.ReadSection("S"), QStringList({"A", "B", "C"}));
}

TEST_F(IniFileTest, ConcurrentWritersInTwoProcessesLoseNoKey)
{
    const QString p = path("shared.ini");
    const int perChild = 60;
    pid_t kids[2];
    for (int k = 0; k < 2; ++k) {
        kids[k] = fork();
        ASSERT_GE(kids[k], 0);
        if (kids[k] == 0) {
            IniFile ini(p);
            bool ok = true;
            for (int i = 0; i < perChild; ++i)
                ok = ini.WriteInteger("S", QString("P%1K%2").arg(k).arg(i), i) && ok;
            // _exit ends the child at once. Returning from the test would run the clean-up in the
            // child too, and QTemporaryDir would delete the folder while the other processes still
            // use it.
            _exit(ok ? 0 : 1);
        }
    }
    for (pid_t kid : kids) {
        int status = 0;
        ASSERT_EQ(waitpid(kid, &status, 0), kid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    IniFile ini(p);
    EXPECT_EQ(ini.ReadSection("S").size(), 2 * perChild);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < perChild; ++i)
            EXPECT_EQ(ini.ReadInteger("S", QString("p%1k%2").arg(k).arg(i), -1), i);
}

TEST_F(IniFileTest, BatchWritesOnceAtTheEnd)
{
    const QString p = path("b.ini");
    IniFile ini(p);
    IniFile other(p);
    {
        // Writes made while batch lives stay in memory and reach the disk when it leaves its
        // scope, which is why other is read only after the closing brace.
        IniFile::Batch batch(ini);
        for (int i = 0; i < 300; ++i)
            ini.WriteInteger("S", QString("K%1").arg(i), i);
        EXPECT_EQ(ini.ReadInteger("S", "K299", -1), 299);  // the batch sees its own writes
        EXPECT_FALSE(QFile::exists(p));                    // nothing on disk yet
    }
    EXPECT_EQ(other.ReadSection("S").size(), 300);
}

TEST_F(IniFileTest, ABatchMayWriteOtherFilesOfItsFolder)
{
    IniFile a(path("a.ini"));
    IniFile b(path("b.ini"));
    {
        IniFile::Batch batch(a);
        a.WriteString("S", "A", "1");
        EXPECT_TRUE(b.WriteString("S", "B", "2"));  // same folder, same thread: no deadlock
        a.WriteString("S", "A2", "3");
    }
    EXPECT_EQ(IniFile(path("a.ini")).ReadSection("S"), QStringList({"A", "A2"}));
    EXPECT_EQ(IniFile(path("b.ini")).ReadString("S", "B", ""), "2");
}

TEST_F(IniFileTest, ThreadsWritingOneFileLoseNoKey)
{
    const QString p = path("threads.ini");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([p, t] {
            IniFile ini(p);
            for (int i = 0; i < 25; ++i) {
                // The batch branch runs for i = 0, 5, 10, 15 and 20: 5 batches of two keys make
                // 10, and the other 20 turns write one key each. Four threads thus leave 4 * 30 =
                // 120 keys, all with different names.
                if (i % 5 == 0) {
                    IniFile::Batch batch(ini);
                    ini.WriteInteger("S", QString("T%1B%2").arg(t).arg(i), i);
                    ini.WriteInteger("S", QString("T%1C%2").arg(t).arg(i), i);
                } else {
                    ini.WriteInteger("S", QString("T%1K%2").arg(t).arg(i), i);
                }
            }
        });
    }
    for (std::thread &th : threads)
        th.join();
    EXPECT_EQ(IniFile(p).ReadSection("S").size(), 4 * (20 + 10));
}

TEST_F(IniFileTest, NewFileModeAppliesToCreatedFileOnly)
{
    const QString p = path("secret.ini");
    IniFile ini(p);
    ini.SetNewFileMode(0600);
    ini.WriteString("S", "K", "v");
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
    // st_mode also holds the file type, so the mask keeps just the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::chmod(QFile::encodeName(p).constData(), 0640);
    ini.WriteString("S", "K", "w");
    ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // a rewrite keeps the file's own mode
}

TEST_F(IniFileTest, MixedCaseFoldersAreFoundOnDisk)
{
    writeBytes(path("config/stype/StypeConfig.ini"), "[DefaultSType]\nDefaultSType=2\n");
    // The backslashes and the different case must lead to the file already on disk. On a
    // case-sensitive file system, a write that used the path as spelled would add a second folder
    // beside config, which the folder list below would show.
    IniFile ini(path("Config\\Stype\\stypeconfig.INI"));
    EXPECT_EQ(ini.ReadInteger("DefaultSType", "DefaultSType", 0), 2);
    ini.WriteInteger("DefaultSType", "DefaultSType", 3);
    EXPECT_EQ(QDir(path("")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"config"}));
    EXPECT_EQ(readBytes(path("config/stype/StypeConfig.ini")), QByteArray("[DefaultSType]\nDefaultSType=3\n"));
}

}  // namespace
