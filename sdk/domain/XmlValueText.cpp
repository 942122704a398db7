/*
 * Converts attribute values to and from text. Numbers are written with std::to_chars, which uses
 * no locale, and reals are read with strtof_l and strtod_l under one shared "C" locale, so a
 * process locale with a decimal comma affects neither. The float and double readers assign only
 * after a number was scanned, so the caller's earlier value serves as the default.
 */
#include "domain/XmlValueText.h"

#include "base/DataConverter.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace {
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// The part of the text that "%f" would scan: blanks, then a number.
bool startsWithNumber(const char *text, char *&end, double &value)
{
    value = strtod_l(text, &end, cLocale());
    return end != text;
}
} // namespace

void xmlIntText(int value, char (&text)[16])
{
    // The longest result, -2147483648, has 11 characters, so the 15 offered suffice and no error
    // check is needed.
    auto result = std::to_chars(text, text + sizeof(text) - 1, value);
    *result.ptr = '\0';
}

void xmlRealText(double value, char (&text)[kXmlRealTextSize])
{
    auto result = std::to_chars(text, text + sizeof(text) - 1, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc()) {
        text[0] = '\0';
        return;
    }
    *result.ptr = '\0';
}

int xmlIntValue(const char *text)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    while (std::isspace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    long long magnitude = 0;
    // The negative limit is one larger so that INT_MIN can be reached; 2147483648 without a sign
    // ends as 2147483647.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    while (*p >= '0' && *p <= '9') {
        // Once at the limit, further digits are only skipped, so magnitude cannot overflow however
        // long the number is.
        if (magnitude < limit)
            magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > limit)
            magnitude = limit;
        ++p;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

void xmlFloatValue(const char *text, float &value)
{
    char *end = nullptr;
    const float scanned = strtof_l(text, &end, cLocale());
    if (end != text)
        value = scanned;
}

void xmlDoubleValue(const char *text, double &value)
{
    char *end = nullptr;
    double scanned = 0;
    if (startsWithNumber(text, end, scanned))
        value = scanned;
}

void xmlBoolValue(const char *text, bool &value)
{
    DataConverter::toBool(text, value);
}
