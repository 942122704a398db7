#include "foundation/TcpTool.h"

#include "foundation/DateTimeValue.h"
#include "foundation/TConfig.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTcpTool, "velmora.tcptool")

namespace {

bool isHexDigit(QChar c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

template <size_t N> std::array<quint8, N> pinBytes(const QString &pin)
{
    std::array<quint8, N> r;
    r.fill(0xFF);
    QByteArray bytes;
    if (TcpTool::DecodeHexToCommHex(pin, bytes, int(N)))
        std::copy(bytes.begin(), bytes.begin() + N, r.begin());
    return r;
}

}  // namespace

QChar TcpTool::CommHexToHex(int value)
{
    if (value >= 0 && value <= 9)
        return QChar('0' + value);
    if (value >= 10 && value <= 15)
        return QChar('A' + value - 10);
    return QChar(0);
}

int TcpTool::HexToCommHex(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 10;
    return 0;
}

bool TcpTool::IsHexText(const QString &text)
{
    if (text.isEmpty() || text.size() % 2 != 0)
        return false;
    for (QChar c : text) {
        if (!isHexDigit(c))
            return false;
    }
    return true;
}

void TcpTool::DecodeCommHexToHex(const QByteArray &bytes, QString &text, int Len)
{
    text.clear();
    const int n = qMin(qMax(Len, 0), int(bytes.size()));
    text.reserve(n * 2);
    for (int i = 0; i < n; ++i) {
        const quint8 b = quint8(bytes[i]);
        text += CommHexToHex(b >> 4);
        text += CommHexToHex(b & 0x0F);
    }
}

bool TcpTool::DecodeHexToCommHex(const QString &text, QByteArray &bytes, int Count)
{
    if (Count < 0 || text.size() < 2 * Count)
        return false;
    if (bytes.size() < Count)
        bytes.resize(Count);
    for (int i = 0; i < Count; ++i)
        bytes[i] = char(quint8(16 * HexToCommHex(text[2 * i]) + HexToCommHex(text[2 * i + 1])));
    return true;
}

bool TcpTool::DecodeHexToCommHex(const QString &digits, QByteArray &bytes)
{
    if (digits.size() > 8)
        return false;
    for (QChar c : digits) {
        if (c < '0' || c > '9')
            return false;
    }
    QString d = digits;
    if (d.size() % 2 != 0)
        d.prepend('0');
    QByteArray out(d.size() / 2, '\0');
    for (int i = 0; i < out.size(); ++i)
        out[i] = char(((d[2 * i].unicode() - '0') << 4) | (d[2 * i + 1].unicode() - '0'));
    if (bytes.size() < out.size())
        bytes.resize(out.size());
    std::copy(out.begin(), out.end(), bytes.begin());
    return true;
}

void TcpTool::StringToHex(const QString &text, QByteArray &bytes)
{
    bytes.clear();
    if (text.isEmpty() || text.size() % 2 != 0)
        return;
    bytes.resize(text.size() / 2);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(quint8(16 * HexToCommHex(text[2 * i]) + HexToCommHex(text[2 * i + 1])));
}

bool TcpTool::StringToHex(const QString &text, QString &hex)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return false;
    hex = QStringLiteral("%1").arg(quint64(v), 8, 16, QLatin1Char('0')).toUpper();
    return true;
}

QString TcpTool::HexToString(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

qint64 TcpTool::HexToInt(const QString &text)
{
    quint64 value = 0;
    quint64 place = 1;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (!isHexDigit(c))
            break;
        value += quint64(HexToCommHex(c)) * place;
        place <<= 4;
    }
    return qint64(value);
}

QString TcpTool::IntToString(qint32 Values, qint32 Digits)
{
    const QString s = QString::number(Values);
    if (s.size() > Digits)
        return QString();
    return s.rightJustified(Digits, '0');
}

qint32 TcpTool::BCDToInt(quint8 value)
{
    return 10 * (value >> 4) + (value & 0x0F);
}

quint8 TcpTool::GetABByte(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.front().unicode() <= 32)
        t.remove(0, 1);
    while (!t.isEmpty() && t.back().unicode() <= 32)
        t.chop(1);
    if (t == QLatin1String("A"))
        return 1;
    if (t == QLatin1String("B"))
        return 2;
    return 0;
}

std::optional<TChar4> TcpTool::FormatCardNo(const QString &card)
{
    const std::optional<QString> stored = GetConfig()->SaveInputCard(card);
    if (!stored)
        return std::nullopt;
    QString decimal = stored->trimmed();
    if (decimal.isEmpty())
        decimal = QStringLiteral("0");
    QString hex;
    if (!StringToHex(decimal, hex))
        return std::nullopt;
    QByteArray bytes;
    StringToHex(hex.left(8), bytes);
    TChar4 r{};
    std::copy(bytes.begin(), bytes.begin() + 4, r.begin());
    return r;
}

QString TcpTool::GetCardNo(const QByteArray &bytes, int Len)
{
    if (Len <= 0 || Len > bytes.size() || Len > 8)
        return QStringLiteral("0");
    QString hex;
    DecodeCommHexToHex(bytes, hex, Len);
    return QString::number(quint64(HexToInt(hex)));
}

TChar2 TcpTool::FormatCardPIN(const QString &pin)
{
    return pinBytes<2>(pin);
}

TChar3 TcpTool::FormatCardPIN3(const QString &pin)
{
    return pinBytes<3>(pin);
}

TChar4 TcpTool::FormatCardPIN4(const QString &pin)
{
    return pinBytes<4>(pin);
}

TChar4 TcpTool::FormatPIN4(const QString &pin)
{
    std::array<quint8, 8> places;
    places.fill(0xFF);
    for (int i = 0; i < pin.size() && i < 8; ++i) {
        const QChar c = pin[i];
        if (c >= '0' && c <= '9')
            places[size_t(i)] = quint8(c.unicode() - '0');
    }
    TChar4 r;
    for (size_t k = 0; k < 4; ++k)
        r[k] = quint8(((places[2 * k] << 4) & 0xFF) | (places[2 * k + 1] & 0x0F));
    return r;
}

Time_Struct TcpTool::FormatTimeRecord(TDateTime time)
{
    const QDateTime dt = DateTimeValue::ToQt(time);
    Time_Struct t;
    t.Second = quint8(dt.time().second());
    t.Minute = quint8(dt.time().minute());
    t.Hour = quint8(dt.time().hour());
    t.Week = quint8(dt.date().dayOfWeek() % 7 + 1);  // 1 Sunday ... 7 Saturday
    t.Day = quint8(dt.date().day());
    t.month = quint8(dt.date().month());
    t.Year = quint8((dt.date().year() + 48) & 0xFF);
    return t;
}

TDateTime TcpTool::FormatEventTimeA(int ASecond, int AMinute, int AHour, int ADay, int AMonth, int AYear,
                                    bool *valid)
{
    const int year = quint16(2000 + AYear);
    const QDate d(year, AMonth, ADay);
    const QTime t(AHour, AMinute, ASecond);
    const bool ok = d.isValid() && t.isValid();
    if (valid != nullptr)
        *valid = ok;
    if (ok)
        return DateTimeValue::FromQt(QDateTime(d, t));
    qCWarning(lcTcpTool).nospace() << "controller time " << year << '-' << AMonth << '-' << ADay << ' ' << AHour
                                   << ':' << AMinute << ':' << ASecond
                                   << " is not a valid date and time; the time of arrival is used";
    return DateTimeValue::Now();
}

TDateTime TcpTool::FormatEventTime(int ASecond, int AMinute, int AHour, int ADay, int AMonth, int AYear,
                                   bool *valid)
{
    return FormatEventTimeA(BCDToInt(quint8(ASecond)), BCDToInt(quint8(AMinute)), BCDToInt(quint8(AHour)),
                            BCDToInt(quint8(ADay)), BCDToInt(quint8(AMonth)), BCDToInt(quint8(AYear)), valid);
}
