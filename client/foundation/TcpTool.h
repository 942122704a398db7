#pragma once

#include "foundation/UDataType.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Conversions between the byte forms of the controller protocol and the client's texts and
// numbers. Class operations only; no state. None of them throws: where a text is not a number
// the operation reports failure instead.
class TcpTool
{
public:
    TcpTool() = delete;

    // 0-9 give "0"-"9", 10-15 "A"-"F"; any other value gives the character with code 0.
    static QChar CommHexToHex(int value);
    // "0"-"9" give 0-9, "A"-"Z" and "a"-"z" give 10-35; any other character 0.
    static int HexToCommHex(QChar c);
    // True when the text is not empty, of even length and only hexadecimal digits (0-9A-Fa-f).
    static bool IsHexText(const QString &text);

    // The first Len bytes as uppercase hexadecimal, two digits per byte (Len is kept to the
    // array's length).
    static void DecodeCommHexToHex(const QByteArray &bytes, QString &text, int Len);
    // Count bytes from the first 2 x Count characters; false (bytes untouched) when the text is
    // shorter.
    static bool DecodeHexToCommHex(const QString &text, QByteArray &bytes, int Count);
    // Decimal digits packed as BCD, right-aligned ("12345" gives 01 23 45); false for a
    // character that is not a decimal digit or more than eight digits.
    static bool DecodeHexToCommHex(const QString &digits, QByteArray &bytes);

    // Byte form: an even, non-empty text becomes its bytes; an odd length gives no bytes.
    static void StringToHex(const QString &text, QByteArray &bytes);
    // Text form: a decimal integer as uppercase hexadecimal with at least 8 digits (a negative
    // value gives the 16 digits of its two's complement). False when the text is not an integer.
    static bool StringToHex(const QString &text, QString &hex);
    static QString HexToString(const QByteArray &bytes);
    // Reads from the end; the first character that is not a hexadecimal digit stops it.
    static qint64 HexToInt(const QString &text);
    // Values in decimal, padded with "0" to Digits; empty when it needs more than Digits.
    static QString IntToString(qint32 Values, qint32 Digits);
    static qint32 BCDToInt(quint8 value);
    // "A" gives 1, "B" gives 2 (surrounding blanks and control characters ignored), else 0.
    static quint8 GetABByte(const QString &text);

    // The typed or shown card number in its four download bytes, most significant first, after
    // the reader data format's conversion; a stored form above 32 bits keeps its first eight
    // hexadecimal digits. No value when the text is not a number.
    static std::optional<TChar4> FormatCardNo(const QString &card);
    // The decimal text of the big-endian number in the first Len bytes; "0" on any failure.
    static QString GetCardNo(const QByteArray &bytes, int Len);
    // PIN digits packed as BCD ("1234" gives 12 34). A PIN shorter than the byte form (an
    // employee without a PIN) gives all 0xFF, the bytes no keypad can enter.
    static TChar2 FormatCardPIN(const QString &pin);
    static TChar3 FormatCardPIN3(const QString &pin);
    static TChar4 FormatCardPIN4(const QString &pin);
    // Eight digit places, 0xFF where the PIN has no digit ("12a4" gives 12 F4 FF FF); characters
    // after the eighth are ignored.
    static TChar4 FormatPIN4(const QString &pin);

    static Time_Struct FormatTimeRecord(TDateTime time);
    // Plain numbers, year 2000 + AYear. An impossible date or time gives the current local time
    // (an event is then stamped with its arrival); valid, when given, tells which it was.
    static TDateTime FormatEventTimeA(int ASecond, int AMinute, int AHour, int ADay, int AMonth, int AYear,
                                      bool *valid = nullptr);
    // As FormatEventTimeA, each argument's low byte read as BCD first.
    static TDateTime FormatEventTime(int ASecond, int AMinute, int AHour, int ADay, int AMonth, int AYear,
                                     bool *valid = nullptr);
};
