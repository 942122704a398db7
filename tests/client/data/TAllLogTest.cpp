// The operation log on both engines (entries, the time window query, deletes) and the daily
// text log with its day roll-over under a test clock.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include "DataTestEnv.h"
#include "foundation/DateTimeValue.h"
#include "platform/CodePage936.h"

#include <map>

using vmtest::DataEnv;

namespace {

// Runs the operation log against a real database, once per engine, with the test parameter
// choosing the engine. SetUp starts the environment, connects the data system and only then makes
// the global AllLog in the environment's folder. Entries go in through AddLog and are checked by
// three routes: AllLog's own list after QLog, a second (peer) connection, and the day's text file.
// The TXTLog tests at the end need no database; they drive the text log alone with a clock they
// set themselves.
class AllLogTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(GetParam()));
        ASSERT_TRUE(GetDataSystem()->Connect());
        AllLog = new TAllLog(env.Folder());
    }
    DataEnv env;
};

TEST_P(AllLogTest, EntriesAreWrittenAndReadBack)
{
    const QDate today = QDate::currentDate();
    // The window a new log starts with is the whole of today, up to its last second.
    EXPECT_EQ(DateTimeValue::ToQt(AllLog->QData().FrmTime), QDateTime(today, QTime(0, 0)));
    EXPECT_EQ(DateTimeValue::ToQt(AllLog->QData().ToTime), QDateTime(today, QTime(23, 59, 59)));

    // Without a logged-in operator the user code is empty; with one it is the operator's.
    ASSERT_TRUE(AllLog->AddLog(QStringLiteral("first"), QStringLiteral("m1")));
    RUser r;
    r.UserID = 1;
    r.UserCode = QStringLiteral("admin");
    SetCurUser(new TUser(r));
    ASSERT_TRUE(AllLog->AddLog(QStringLiteral("login"), QStringLiteral("登陆")));
    // With three texts the first is the user code, ahead of title and message, and it takes the
    // place of the logged-in operator's.
    ASSERT_TRUE(AllLog->AddLog(QStringLiteral("dev"), QStringLiteral("t"), QStringLiteral("m3")));
    ASSERT_TRUE(AllLog->AddLogWM(QStringLiteral("round")));

    RLogSQL w = AllLog->QData();
    w.FrmTime = DateTimeValue::FromQt(QDateTime::currentDateTime().addSecs(-3600));
    w.ToTime = DateTimeValue::FromQt(QDateTime::currentDateTime().addSecs(3600));
    ASSERT_TRUE(AllLog->QLog(w));
    // Rows come oldest first, so position 1 is the login entry and index repeats the position.
    ASSERT_EQ(AllLog->size(), 4);
    EXPECT_EQ(AllLog->QData().RecNum, 4);
    const RLog &login = AllLog->at(1);
    EXPECT_EQ(login.index, 1);
    EXPECT_EQ(login.UserCode, QStringLiteral("admin"));
    EXPECT_EQ(login.Title, QStringLiteral("login"));
    EXPECT_EQ(login.Msg, QStringLiteral("登陆"));
    EXPECT_TRUE(login.Return);
    EXPECT_LT(std::abs(DateTimeValue::ToQt(login.LogTime).secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_TRUE(AllLog->at(0).UserCode.isEmpty());
    EXPECT_EQ(AllLog->at(2).UserCode, QStringLiteral("dev"));
    EXPECT_EQ(AllLog->at(3).Title, QStringLiteral("巡更"));
    EXPECT_EQ(AllLog->at(3).UserCode, QStringLiteral("admin"));

    // A condition with its value as a parameter.
    w.SQLWhere = QStringLiteral("Event = :ev");
    ASSERT_TRUE(AllLog->QLog(w, {{QStringLiteral(":ev"), QStringLiteral("login")}}));
    ASSERT_EQ(AllLog->size(), 1);
    // RecNum follows the number of rows found, here down from 4 to 1 although the time window is
    // unchanged.
    EXPECT_EQ(AllLog->QData().RecNum, 1);

    // A window without rows empties the list and leaves RecNum.
    RLogSQL empty;
    empty.FrmTime = DateTimeValue::FromQt(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
    empty.ToTime = DateTimeValue::FromQt(QDateTime(QDate(2001, 1, 2), QTime(0, 0)));
    ASSERT_TRUE(AllLog->QLog(empty));
    EXPECT_TRUE(AllLog->isEmpty());
    EXPECT_EQ(AllLog->QData().RecNum, 1);

    // Without the condition the same window brings back all four entries.
    w.SQLWhere.clear();
    ASSERT_TRUE(AllLog->QLog(w));
    // A copy, not a reference: DeleteLog takes the row out of the list, and a reference to it
    // would be left dangling.
    const RLog gone = AllLog->at(0);
    ASSERT_TRUE(AllLog->DeleteLog(gone));
    // The entry must be gone from the list in memory and, seen over the other connection, from the
    // table.
    EXPECT_EQ(AllLog->size(), 3);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(*) from TLog")).toInt(), 3);
}

// A file that cannot be opened gives a text of its own, so a check for an empty file cannot pass
// on a missing one.
QByteArray readFile(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every entry also reaches the day's text file, one line each; one the database refused too.
TEST_P(AllLogTest, EntriesReachTheTextLogAlsoWhenTheDatabaseRefusesThem)
{
    const QString file = AllLog->TXTLog()->FileName(QDate::currentDate());
    ASSERT_TRUE(AllLog->AddLog(QStringLiteral("login"), QStringLiteral("登陆")));
    ASSERT_TRUE(env.PeerExec(QStringLiteral("drop table TLog")));
    env.ClosePeer();
    // The line break in the message must not split the entry: it becomes a dash, and the file
    // still has one line per entry.
    EXPECT_FALSE(AllLog->AddLog(QStringLiteral("dev"), QStringLiteral("x"), QStringLiteral("lost\nrow")));
    const QString text = CodePage936::decode(readFile(file));
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << text.toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" :login 登陆 True"))) << lines[0].toStdString();
    // The word at the end is the entry's own result flag. It stays True although the row never
    // reached the table.
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" :x lost-row True"))) << lines[1].toStdString();
}

// What failed is stored as a failure, in the table and in the text log: a camera's outage, an
// error a data module caught; what was done as done.
TEST_P(AllLogTest, AFailureIsStoredAsOne)
{
    ASSERT_TRUE(AllLog->AddLog(QStringLiteral("System"), QStringLiteral("TVideoRstp.Connect"),
                               QStringLiteral("camera 12 (门口): 视频中断"), false));
    // Module and method are joined with a dot into the title, TMDCard.Q, and the entry is stored
    // as a failure without the caller passing a flag.
    GetDataSystem()->LogSoftInfo(QStringLiteral("no such column"), QStringLiteral("TMDCard"), QStringLiteral("Q"));
    ASSERT_TRUE(AllLog->AddLog(QStringLiteral("login"), QStringLiteral("登陆")));
    RLogSQL w = AllLog->QData();
    w.FrmTime = DateTimeValue::FromQt(QDateTime::currentDateTime().addSecs(-3600));
    w.ToTime = DateTimeValue::FromQt(QDateTime::currentDateTime().addSecs(3600));
    ASSERT_TRUE(AllLog->QLog(w));
    ASSERT_EQ(AllLog->size(), 3);
    // Keyed by title, so the comparison does not depend on row order. Equal titles would merge
    // here, which the count of three above rules out.
    std::map<QString, bool> stored;
    for (const RLog &e : *AllLog)
        stored[e.Title] = e.Return;
    EXPECT_EQ(stored, (std::map<QString, bool>{
                          {"TVideoRstp.Connect", false}, {"TMDCard.Q", false}, {"login", true}}));
    const QStringList lines = CodePage936::decode(readFile(AllLog->TXTLog()->FileName(QDate::currentDate())))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" :TVideoRstp.Connect camera 12 (门口): 视频中断 False")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" False"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" True"))) << lines[2].toStdString();
}

TEST_P(AllLogTest, FailedWriteAnswersFalse)
{
    ASSERT_TRUE(env.PeerExec(QStringLiteral("drop table TLog")));
    env.ClosePeer();
    EXPECT_FALSE(AllLog->AddLog(QStringLiteral("t"), QStringLiteral("m")));
    // The failed write also leaves the data system disconnected, not just the one call refused.
    EXPECT_FALSE(GetDataSystem()->Connected());
    // The query cannot open the rows: the list stays empty.
    AllLog->append(RLog());
    // The row appended just before makes the empty list below prove that QLog cleared it; the call
    // answers true even so.
    EXPECT_TRUE(AllLog->QLog(AllLog->QData()));
    EXPECT_TRUE(AllLog->isEmpty());
}

// The engine's name becomes the suffix of each test name, so a failure shows which engine it came
// from.
INSTANTIATE_TEST_SUITE_P(Engines, AllLogTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

TEST(TXTLog, LinesAndDayRollOver)
{
    QTemporaryDir dir;
    QDateTime now(QDate(2026, 5, 31), QTime(23, 59, 58));
    // The clock reads now by reference: assigning now moves the log's time. It starts two seconds
    // before midnight.
    TTXTLog log(dir.path(), [&] { return now; });
    EXPECT_EQ(log.Timer2()->interval(), 5000);
    EXPECT_TRUE(log.Timer2()->isActive());
    const QString day1 = log.FileName(QDate(2026, 5, 31));
    EXPECT_TRUE(day1.startsWith(dir.path() + QStringLiteral("/log/")));
    // The constructor alone creates the day's file, before a line is written.
    EXPECT_TRUE(QFile::exists(day1));

    RLog e;
    e.Title = QStringLiteral(" 标题 ");
    // Each CR and each LF inside the text becomes one dash, so the pair gives two; the break at
    // the end and the blanks around the title are dropped.
    e.Msg = QStringLiteral("line1\r\nline2\n");
    e.Return = false;
    log.SaveToLog(e);
    // The log is still alive while the file is read through another handle, so a line must be on
    // its way out of any buffer when SaveToLog returns.
    const QByteArray line = readFile(day1);
    EXPECT_TRUE(line.endsWith(CodePage936::encode(QStringLiteral(" :标题 line1--line2 False\r\n"))))
        << line.toStdString();
    // Under the C locale the day and time take the ISO form, not an English month.
    if (QLocale::system().language() == QLocale::C) {
        EXPECT_EQ(QFileInfo(day1).fileName(), QStringLiteral("2026-05-31.txt"));
        EXPECT_TRUE(line.startsWith("2026-05-31 23:59:58 :")) << line.toStdString();
    }
    EXPECT_FALSE(QFileInfo(day1).completeBaseName().contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        << "no month name in " << day1.toStdString();

    // The check before midnight changes nothing; after it the next line goes to a new file.
    log.CheckDay();
    EXPECT_EQ(log.lastDate(), QDate(2026, 5, 31));
    // No event loop turns in this test, so the timer cannot fire and the change of day waits for
    // the call to CheckDay.
    now = QDateTime(QDate(2026, 6, 1), QTime(0, 0, 3));
    const QString day2 = log.FileName(QDate(2026, 6, 1));
    EXPECT_NE(day1, day2);
    log.CheckDay();
    EXPECT_EQ(log.lastDate(), QDate(2026, 6, 1));
    EXPECT_TRUE(QFile::exists(day2));
    // The roll-over creates the new file at once, but empty.
    EXPECT_TRUE(readFile(day2).isEmpty());
    log.SaveToLog(QStringLiteral("next day"));
    EXPECT_TRUE(readFile(day2).endsWith(" next day\r\n"));
    EXPECT_EQ(readFile(day1).count('\n'), 1);

    // An existing file is appended to.
    TTXTLog again(dir.path(), [&] { return now; });
    // Two lines now: the one from the first log object and this one. Opening the file again must
    // not truncate it.
    again.SaveToLog(QStringLiteral("more"));
    EXPECT_EQ(readFile(day2).count('\n'), 2);
}

TEST(TXTLog, TimerSwitchesTheFile)
{
    QTemporaryDir dir;
    QDateTime now(QDate(2026, 1, 1), QTime(23, 59, 59));
    TTXTLog log(dir.path(), [&] { return now; });
    // Shortened from five seconds so the test need not wait that long for the first check.
    log.Timer2()->setInterval(10);
    now = now.addSecs(2);
    // Stops as soon as the day has changed and gives up after 500 rounds, at least a second. The
    // timer only fires inside processEvents, so sleeping alone would never switch the file.
    for (int i = 0; i < 500 && log.lastDate() != QDate(2026, 1, 2); ++i) {
        QThread::msleep(2);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(log.lastDate(), QDate(2026, 1, 2));
    EXPECT_TRUE(QFile::exists(log.FileName(QDate(2026, 1, 2))));
}

} // namespace
