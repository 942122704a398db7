#include "foundation/TPublicFun.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TLangType.h"
#include "platform/ProgramPath.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QDateTime qt(TDateTime t)
{
    return DateTimeValue::ToQt(t);
}

TEST(TPublicFunTest, ValuesAndTexts)
{
    EXPECT_TRUE(TPublicFun::str2Bool(""));
    EXPECT_TRUE(TPublicFun::str2Bool("false"));
    EXPECT_FALSE(TPublicFun::str2Bool("0"));
    EXPECT_EQ(TPublicFun::StrToIntX("12"), 12);
    EXPECT_EQ(TPublicFun::StrToIntX("x", 9), 9);
    EXPECT_TRUE(TPublicFun::StrInOther(12, "12"));
    EXPECT_FALSE(TPublicFun::StrInOther(12, "012"));
    EXPECT_TRUE(TPublicFun::IDInOther(0, 5));
    EXPECT_TRUE(TPublicFun::IDInOther(5, 5));
    EXPECT_FALSE(TPublicFun::IDInOther(4, 5));
    EXPECT_EQ(TPublicFun::CompareValue(quint8(3), quint8(200)), -1);

    struct Card
    {
        const char *a, *b;
        int expected;
    } cards[] = {
        {"", "0", 0},
        {"10", "9", 1},
        {"2147483648", "5", 1}, // WG34 cards above 2^31 sort after small ones
        {"4294967295", "4294967294", 1},
        {"4294967296", "1", 1},
        {"7", "abc", 1}, // a text that is not a number counts as 0
    };
    for (const Card &c : cards) {
        EXPECT_EQ(TPublicFun::CompareCardValue(c.a, c.b), c.expected) << c.a << " " << c.b;
        EXPECT_EQ(TPublicFun::CompareCardValue(c.b, c.a), -c.expected) << c.b << " " << c.a;
    }
    EXPECT_EQ(TPublicFun::FormatKQValue(0), "");
    EXPECT_EQ(TPublicFun::FormatKQValue(2.25), "2.3");
    EXPECT_EQ(TPublicFun::FormatKQValueX(0), "0");
    EXPECT_EQ(TPublicFun::FormatKQValueX(0.5), ".5");
    EXPECT_EQ(TPublicFun::GetColorMoreB(0x00C86432), 0x006400CE); // red 0x32 - 100 wraps to 0xCE
    EXPECT_EQ(TPublicFun::GetColorMoreB(TColor(0xFF000000)), 0x009C9C9C);
}

TEST(TPublicFunTest, DatesAndTimes)
{
    const TDateTime before = DateTimeValue::Now();
    EXPECT_LT(std::fabs(TPublicFun::GetDateTime(2019, 2, 30) - before), 1.0 / 86400 * 5);
    EXPECT_EQ(qt(TPublicFun::GetDateTime(2019, 2, 28)), QDateTime(QDate(2019, 2, 28), QTime(0, 0)));
    TDateTime t = 1.5;
    EXPECT_FALSE(TPublicFun::GetDateTimeX(t, 19, 2, 29, 0, 0, 0));
    EXPECT_EQ(t, 1.5);
    EXPECT_TRUE(TPublicFun::GetDateTimeX(t, 20, 2, 29, 23, 59, 58));
    EXPECT_EQ(qt(t), QDateTime(QDate(2020, 2, 29), QTime(23, 59, 58)));
    EXPECT_EQ(TPublicFun::GetDateCharStr(t), "20200229");
    EXPECT_EQ(TPublicFun::GetTimeCharStr(t), "23:59");
    EXPECT_EQ(TPublicFun::GetTimeCharStr(qint32(7)), "07");
    EXPECT_EQ(TPublicFun::GetTimeCharStr(qint32(12)), "12");
    EXPECT_EQ(TPublicFun::GetDateTime("", 3.0), 3.0);
    EXPECT_EQ(TPublicFun::GetDateTime("not a date", 3.0), 3.0);
    EXPECT_EQ(qt(TPublicFun::GetDateTime(TPublicFun::GetDateTime(t), 0)).date(), QDate(2020, 2, 29));
}

// The Chinese console (language 0, the built-in one) writes one form everywhere, whatever the
// system's locale, and reads it back.
TEST(TPublicFunTest, LanguageZeroWritesDatesAsTheChineseConsole)
{
    QTemporaryDir dir;
    ProgramPath::SetFolder(dir.path());
    FreeLangType();
    ASSERT_EQ(GetLangType()->DefaultLang(), 0);
    const TDateTime t = DateTimeValue::FromQt(QDateTime(QDate(2026, 12, 19), QTime(14, 14, 41)));
    EXPECT_EQ(TPublicFun::GetDateTime(t), QStringLiteral("2026-12-19 14:14:41"));
    EXPECT_EQ(TPublicFun::DateStr(t), QStringLiteral("2026-12-19"));
    EXPECT_EQ(qt(TPublicFun::GetDateTime(QStringLiteral("2026-12-19 14:14:41"), 0)), qt(t));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"))
                    .match(GetPublicFun()->GetSoftFileDateTime())
                    .hasMatch())
        << qPrintable(GetPublicFun()->GetSoftFileDateTime());
    FreeLangType();
}

TEST(TPublicFunTest, ReportDateRanges)
{
    struct Case
    {
        int index;
        QDate today, from, to;
    } cases[] = {
        {0, QDate(2019, 3, 1), QDate(2019, 2, 28), QDate(2019, 2, 28)},
        {1, QDate(2019, 3, 15), QDate(2019, 3, 15), QDate(2019, 3, 15)},
        {2, QDate(2019, 3, 15), QDate(2019, 3, 3), QDate(2019, 3, 9)},   // a Friday: last week
        {3, QDate(2019, 3, 17), QDate(2019, 3, 17), QDate(2019, 3, 23)}, // a Sunday starts its week
        {3, QDate(2019, 3, 16), QDate(2019, 3, 10), QDate(2019, 3, 16)}, // a Saturday ends it
        {4, QDate(2019, 3, 15), QDate(2019, 2, 1), QDate(2019, 2, 28)},
        {4, QDate(2019, 1, 10), QDate(2018, 12, 1), QDate(2018, 12, 31)},
        {5, QDate(2020, 2, 10), QDate(2020, 2, 1), QDate(2020, 2, 29)},
        {6, QDate(2019, 12, 31), QDate(2020, 1, 1), QDate(2020, 1, 31)},
        {7, QDate(2019, 12, 31), QDate(2020, 1, 1), QDate(2020, 1, 1)},
        {8, QDate(2019, 5, 20), QDate(2019, 4, 1), QDate(2019, 6, 30)},
        {9, QDate(2019, 11, 5), QDate(2020, 1, 1), QDate(2020, 3, 31)},
        {10, QDate(2019, 11, 5), QDate(2019, 1, 1), QDate(2019, 12, 31)},
        {11, QDate(2019, 11, 5), QDate(2019, 1, 1), QDate(2020, 12, 31)},
    };
    for (const Case &c : cases) {
        TDateTime f = 0, t = 0;
        ASSERT_TRUE(TPublicFun::SetDate(c.index, f, t, c.today)) << c.index;
        EXPECT_EQ(qt(f), QDateTime(c.from, QTime(0, 0, 0)))
            << c.index << " " << c.today.toString().toStdString();
        EXPECT_EQ(qt(t), QDateTime(c.to, QTime(23, 59, 59)))
            << c.index << " " << c.today.toString().toStdString();
    }
    TDateTime f = 1, t = 2;
    EXPECT_FALSE(TPublicFun::SetDate(12, f, t));
    EXPECT_FALSE(TPublicFun::SetDate(-1, f, t));
    EXPECT_EQ(f, 1);
    EXPECT_EQ(t, 2);
    EXPECT_TRUE(TPublicFun::SetDate(1, f, t));
    EXPECT_EQ(qt(f).date(), QDate::currentDate());
}

TEST(TPublicFunTest, ProgramFiles)
{
    QTemporaryDir dir;
    ProgramPath::SetFolder(dir.path());
    FreePublicFun();
    TPublicFun *fun = GetPublicFun();
    EXPECT_EQ(fun->ExePath(), dir.path() + '/');
    EXPECT_EQ(fun->VerSionInfo().LocalPort, "66500");
    EXPECT_EQ(fun->GetFullFileName("/abs/x.png"), "/abs/x.png");
    EXPECT_EQ(fun->GetFullFileName("pic\\x.png"), dir.path() + "/pic\\x.png");

    {
        QFile src(dir.path() + "/in.png");
        ASSERT_TRUE(src.open(QIODevice::WriteOnly));
        src.write("one");
    }
    EXPECT_EQ(fun->FileSetCopy("in.png", "Map\\Pic"), "Map/Pic/in.png");
    EXPECT_TRUE(QFile::exists(dir.path() + "/Map/Pic/in.png"));
    {
        QFile src(dir.path() + "/in.png");
        ASSERT_TRUE(src.open(QIODevice::WriteOnly));
        src.write("two");
    }
    EXPECT_EQ(fun->FileSetCopy(dir.path() + "/in.png", "map/pic"), "Map/Pic/in.png"); // existing kept
    QFile copied(dir.path() + "/Map/Pic/in.png");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "one");
    EXPECT_EQ(fun->FileSetCopy("Map/Pic/in.png", "Map/Pic"), "Map/Pic/in.png"); // already at the target
    EXPECT_EQ(fun->FileSetCopy("missing.png", "Map"), "");

    EXPECT_FALSE(TPublicFun::IsFileInUse(dir.path() + "/nothing"));
    EXPECT_FALSE(TPublicFun::IsFileInUse(dir.path() + "/in.png"));
    const int fd = ::open(QFile::encodeName(dir.path() + "/in.png").constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(TPublicFun::IsFileInUse(dir.path() + "/in.png"));
    ::close(fd);
    FreePublicFun();
    ProgramPath::SetFolder(QString());
}

TEST(TSelectTest, ListsAndConditions)
{
    TSelect s;
    EXPECT_EQ(s.GetQueryStr("DoorID"), "");
    EXPECT_EQ(s.GetShowStr(), "");
    EXPECT_FALSE(TSelect::CheckInAry(3, s));
    EXPECT_TRUE(TSelect::CheckInAry(3, QList<qint32>()));
    EXPECT_TRUE(TSelect::CheckInAry(3, QList<qint32>({1, 3})));
    EXPECT_FALSE(TSelect::CheckInAry(2, QList<qint32>({1, 3})));
    s.append({"five", 5});
    QList<qint32> ary;
    EXPECT_FALSE(s.GetAry(ary));
    EXPECT_EQ(ary, QList<qint32>({5}));
    s.append({"three", 3});
    EXPECT_TRUE(s.GetAry(ary));
    EXPECT_EQ(s.GetQueryStr("DoorID"), "(DoorID=3 or DoorID=5)");
    EXPECT_EQ(s.GetShowStr(), "three|five");
    EXPECT_TRUE(s.Found(5));
    EXPECT_TRUE(TSelect::CheckInAry(3, s));
    EXPECT_FALSE(s.Found(4));
}

TEST(TPaceLabelTest, ShownLabelsAreSpacedEvenly)
{
    QWidget parent;
    QLabel a("a", &parent), empty("", &parent), b("b", &parent);
    QLabel ca("A:", &parent), cempty("E:", &parent), cb("B:", &parent);
    TPaceLabel pace;
    pace << &a << &empty << &b;
    pace.AddCaptionLabel(&ca);
    pace.AddCaptionLabel(&cempty);
    pace.AddCaptionLabel(&cb);
    pace.DoCaptionList(90);
    EXPECT_EQ(a.y(), 30);
    EXPECT_EQ(b.y(), 60);
    EXPECT_TRUE(empty.isHidden());
    EXPECT_FALSE(a.isHidden());
    EXPECT_EQ(ca.y(), 30);
    EXPECT_EQ(cb.y(), 60);
    EXPECT_TRUE(cempty.isHidden());
    b.setText("");
    pace.DoValueList(90);
    EXPECT_EQ(a.y(), 45);
    EXPECT_TRUE(b.isHidden());
    EXPECT_TRUE(pace.CaptionLabel.isEmpty());
}

} // namespace
