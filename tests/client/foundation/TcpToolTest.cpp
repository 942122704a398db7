#include "foundation/TcpTool.h"
#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"
#include "foundation/UYWDatatype.h"
#include "platform/ProgramPath.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QByteArray bytes(std::initializer_list<int> v)
{
    QByteArray b;
    for (int x : v)
        b.append(char(x));
    return b;
}

template <size_t N> QByteArray bytes(const std::array<quint8, N> &a)
{
    return QByteArray(reinterpret_cast<const char *>(a.data()), int(N));
}

TEST(TcpToolTest, DigitsAndHexTexts)
{
    const QString digits = "0123456789ABCDEF";
    for (int v = 0; v < 16; ++v) {
        EXPECT_EQ(TcpTool::CommHexToHex(v), digits[v]);
        EXPECT_EQ(TcpTool::HexToCommHex(digits[v]), v);
        EXPECT_EQ(TcpTool::HexToCommHex(digits[v].toLower()), v);
    }
    EXPECT_EQ(TcpTool::CommHexToHex(16), QChar(0));
    EXPECT_EQ(TcpTool::CommHexToHex(-1), QChar(0));
    EXPECT_EQ(TcpTool::HexToCommHex('G'), 16);
    EXPECT_EQ(TcpTool::HexToCommHex('z'), 35);
    EXPECT_EQ(TcpTool::HexToCommHex('#'), 0);

    struct Case
    {
        const char *text;
        QByteArray expected;
    } cases[] = {
        {"G0", bytes({0x00})}, // 16 x 16 kept to 8 bits
        {"0aFF", bytes({0x0A, 0xFF})},
        {"ABC", QByteArray()},
        {"", QByteArray()},
    };
    for (const Case &c : cases) {
        QByteArray out("junk");
        TcpTool::StringToHex(c.text, out);
        EXPECT_EQ(out, c.expected) << c.text;
    }
    EXPECT_TRUE(TcpTool::IsHexText("0aFF"));
    EXPECT_FALSE(TcpTool::IsHexText("G0"));
    EXPECT_FALSE(TcpTool::IsHexText("ABC"));
    EXPECT_FALSE(TcpTool::IsHexText(""));

    QString text;
    TcpTool::DecodeCommHexToHex(bytes({0x01, 0xAB, 0xFF}), text, 2);
    EXPECT_EQ(text, "01AB");
    TcpTool::DecodeCommHexToHex(bytes({0x01}), text, 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(TcpTool::HexToString(bytes({0x00, 0x7F, 0xC3})), "007FC3");
    EXPECT_EQ(TcpTool::HexToString(QByteArray()), "");

    QByteArray out = bytes({9, 9, 9});
    EXPECT_FALSE(TcpTool::DecodeHexToCommHex(QString("123"), out, 2));
    EXPECT_EQ(out, bytes({9, 9, 9}));
    EXPECT_TRUE(TcpTool::DecodeHexToCommHex(QString("1234ff"), out, 2));
    EXPECT_EQ(out, bytes({0x12, 0x34, 9}));

    QByteArray bcd;
    EXPECT_TRUE(TcpTool::DecodeHexToCommHex(QString("12345"), bcd));
    EXPECT_EQ(bcd, bytes({0x01, 0x23, 0x45}));
    EXPECT_FALSE(TcpTool::DecodeHexToCommHex(QString("12a4"), bcd));
}

TEST(TcpToolTest, Numbers)
{
    struct Case
    {
        const char *text;
        qint64 value;
    } hex[] = {{"", 0}, {"FF", 255}, {"ff", 255}, {"12G4", 4}, {"0001", 1}, {"7654321", 0x7654321}};
    for (const Case &c : hex)
        EXPECT_EQ(TcpTool::HexToInt(c.text), c.value) << c.text;
    QString h;
    EXPECT_TRUE(TcpTool::StringToHex(QString("7654321"), h));
    EXPECT_EQ(h, "0074CBB1");
    EXPECT_TRUE(TcpTool::StringToHex(QString("4294967296"), h));
    EXPECT_EQ(h, "100000000");
    EXPECT_TRUE(TcpTool::StringToHex(QString("-1"), h));
    EXPECT_EQ(h, "FFFFFFFFFFFFFFFF");
    EXPECT_FALSE(TcpTool::StringToHex(QString("12x"), h));
    EXPECT_EQ(TcpTool::IntToString(123, 2), "");
    EXPECT_EQ(TcpTool::IntToString(123, 5), "00123");
    EXPECT_EQ(TcpTool::IntToString(123, 3), "123");
    EXPECT_EQ(TcpTool::BCDToInt(0x59), 59);
    EXPECT_EQ(TcpTool::BCDToInt(0x00), 0);
    EXPECT_EQ(TcpTool::GetABByte(" B "), 2);
    EXPECT_EQ(TcpTool::GetABByte("\tA"), 1);
    EXPECT_EQ(TcpTool::GetABByte("a"), 0);
    EXPECT_EQ(TcpTool::GetABByte("AB"), 0);
}

TEST(TcpToolTest, CardNumbersAndPins)
{
    QTemporaryDir dir;
    ProgramPath::SetFolder(dir.path());
    FreeConfig();
    TConfig *c = GetConfig();
    c->SetReaderDataFormat(1);
    EXPECT_EQ(bytes(*TcpTool::FormatCardNo("7654321")), bytes({0x00, 0x74, 0xCB, 0xB1}));
    EXPECT_EQ(bytes(*TcpTool::FormatCardNo("")), bytes({0, 0, 0, 0}));
    EXPECT_EQ(bytes(*TcpTool::FormatCardNo("4294967295")), bytes({0xFF, 0xFF, 0xFF, 0xFF}));
    // Above 32 bits the first eight hexadecimal digits of the stored form go to the controller.
    EXPECT_EQ(bytes(*TcpTool::FormatCardNo("4294967296")), bytes({0x10, 0x00, 0x00, 0x00}));
    EXPECT_EQ(bytes(*TcpTool::FormatCardNo("81985529216486895")), bytes({0x12, 0x34, 0x56, 0x78}));
    EXPECT_FALSE(TcpTool::FormatCardNo("12x").has_value());
    c->SetReaderDataFormat(0);
    EXPECT_EQ(bytes(*TcpTool::FormatCardNo("16777217")), bytes({0, 0, 0, 0x01}));
    c->SetReaderDataFormat(3);
    EXPECT_EQ(bytes(*TcpTool::FormatCardNo("1200001")), bytes({0x00, 0x0C, 0x00, 0x01}));
    c->SetReaderDataFormat(9); // unknown format: the text unchanged; longer values keep the top digits
    EXPECT_EQ(bytes(*TcpTool::FormatCardNo("4294967296")), bytes({0x10, 0x00, 0x00, 0x00}));
    FreeConfig();

    EXPECT_EQ(TcpTool::GetCardNo(bytes({0x00, 0x74, 0xCB, 0xB1}), 4), "7654321");
    EXPECT_EQ(TcpTool::GetCardNo(bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x01}), 4), "4294967295");
    EXPECT_EQ(TcpTool::GetCardNo(bytes({0x01, 0x02}), 3), "0");
    EXPECT_EQ(TcpTool::GetCardNo(bytes({0x01}), 0), "0");

    struct Pin
    {
        const char *pin;
        QByteArray two, three, four, pin4;
    } pins[] = {
        {"1234", bytes({0x12, 0x34}), bytes({0xFF, 0xFF, 0xFF}), bytes({0xFF, 0xFF, 0xFF, 0xFF}),
         bytes({0x12, 0x34, 0xFF, 0xFF})},
        {"12a4", bytes({0x12, 0xA4}), bytes({0xFF, 0xFF, 0xFF}), bytes({0xFF, 0xFF, 0xFF, 0xFF}),
         bytes({0x12, 0xF4, 0xFF, 0xFF})},
        {"", bytes({0xFF, 0xFF}), bytes({0xFF, 0xFF, 0xFF}), bytes({0xFF, 0xFF, 0xFF, 0xFF}),
         bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {"12345678", bytes({0x12, 0x34}), bytes({0x12, 0x34, 0x56}), bytes({0x12, 0x34, 0x56, 0x78}),
         bytes({0x12, 0x34, 0x56, 0x78})},
        {"1234567890", bytes({0x12, 0x34}), bytes({0x12, 0x34, 0x56}), bytes({0x12, 0x34, 0x56, 0x78}),
         bytes({0x12, 0x34, 0x56, 0x78})},
        {"5", bytes({0xFF, 0xFF}), bytes({0xFF, 0xFF, 0xFF}), bytes({0xFF, 0xFF, 0xFF, 0xFF}),
         bytes({0x5F, 0xFF, 0xFF, 0xFF})},
    };
    for (const Pin &p : pins) {
        EXPECT_EQ(bytes(TcpTool::FormatCardPIN(p.pin)), p.two) << p.pin;
        EXPECT_EQ(bytes(TcpTool::FormatCardPIN3(p.pin)), p.three) << p.pin;
        EXPECT_EQ(bytes(TcpTool::FormatCardPIN4(p.pin)), p.four) << p.pin;
        EXPECT_EQ(bytes(TcpTool::FormatPIN4(p.pin)), p.pin4) << p.pin;
    }
}

TEST(TcpToolTest, ClockAndEventTimes)
{
    struct Case
    {
        QDateTime when;
        Time_Struct expected;
    } cases[] = {
        {QDateTime(QDate(2024, 3, 10), QTime(13, 14, 15)), {15, 14, 13, 1, 10, 3, 24}}, // a Sunday
        {QDateTime(QDate(2024, 3, 16), QTime(0, 0, 0)), {0, 0, 0, 7, 16, 3, 24}},       // a Saturday
        {QDateTime(QDate(2000, 1, 3), QTime(23, 59, 59)), {59, 59, 23, 2, 3, 1, 0}},    // a Monday
    };
    for (const Case &c : cases)
        EXPECT_EQ(TcpTool::FormatTimeRecord(DateTimeValue::FromQt(c.when)), c.expected);

    bool valid = false;
    EXPECT_EQ(DateTimeValue::ToQt(TcpTool::FormatEventTimeA(5, 4, 3, 29, 2, 24, &valid)),
              QDateTime(QDate(2024, 2, 29), QTime(3, 4, 5)));
    EXPECT_TRUE(valid);
    EXPECT_EQ(DateTimeValue::ToQt(TcpTool::FormatEventTime(0x59, 0x30, 0x23, 0x31, 0x12, 0x24)),
              QDateTime(QDate(2024, 12, 31), QTime(23, 30, 59)));
    struct Bad
    {
        int s, m, h, d, mo, y;
    } bad[] = {{0, 0, 0, 1, 13, 24}, {0, 0, 0, 29, 2, 23}, {60, 0, 0, 1, 1, 24}, {0, 0, 24, 1, 1, 24}};
    for (const Bad &b : bad) {
        const TDateTime t = TcpTool::FormatEventTimeA(b.s, b.m, b.h, b.d, b.mo, b.y, &valid);
        EXPECT_FALSE(valid);
        EXPECT_LT(std::fabs(t - DateTimeValue::Now()), 1.0 / 86400 * 5); // the time of arrival
    }
}

TEST(YWDatatypeTest, HexForm)
{
    const std::array<quint8, 2> two = {0x0A, 0xFF};
    EXPECT_EQ(BytesToHexText(two), "0AFF");
    EXPECT_EQ(BytesToHexText(two.data(), 0), "");
    struct Case
    {
        const char *text;
        bool ok;
        QByteArray expected;
    } cases[] = {
        {"0aff", true, bytes({0x0A, 0xFF})},  {"0AFF1234", true, bytes({0x0A, 0xFF})},
        {"0AF", false, bytes({0x55, 0x55})},  {"0AG0", false, bytes({0x55, 0x55})},
        {"+1FF", false, bytes({0x55, 0x55})},
    };
    for (const Case &c : cases) {
        std::array<quint8, 2> out = {0x55, 0x55};
        EXPECT_EQ(HexTextToBytes(QString(c.text), out), c.ok) << c.text;
        EXPECT_EQ(bytes(out), c.expected) << c.text;
    }
    RReadAction a;
    a.InNode[15] = 0xAB;
    EXPECT_EQ(BytesToHexText(a.InNode), QString(30, '0') + "AB");
    EXPECT_EQ(BytesToHexText(a.OutNode).size(), 16);
    RYWSystem s;
    EXPECT_TRUE(HexTextToBytes(QString("0102030405060708"), s.OutNodeMast));
    EXPECT_EQ(s.OutNodeMast[7], 8);
}

} // namespace
