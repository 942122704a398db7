#include "services/SensorReplyText.h"

#include <climits>
#include <cstddef>

namespace {
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A decimal number at pos as "%d" reads it; pos moves past it. False when no digit follows.
bool readNumber(const std::string &text, size_t &pos, int &out)
{
    size_t i = pos;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const size_t digits = i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (value <= INT_MAX)
            value = value * 10 + (text[i] - '0');
    if (i == digits)
        return false;
    if (negative)
        value = -value;
    out = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
    pos = i;
    return true;
}
} // namespace

int sensorTextValue(const std::string &text)
{
    size_t pos = 0;
    int value = 0;
    return readNumber(text, pos, value) ? value : 0;
}

bool lastSensorGroupValue(const std::string &text, int &value)
{
    bool found = false;
    for (size_t open = text.find('('); open != std::string::npos;) {
        const size_t close = text.find(')', open);
        if (close == std::string::npos)
            break;
        const std::string group = text.substr(open, close - open + 1);
        size_t pos = 1;
        int id = 0, v = 0;
        if (readNumber(group, pos, id) && pos < group.size() && group[pos] == ',' && readNumber(group, ++pos, v)) {
            value = v;
            found = true;
        }
        open = text.find('(', close);
    }
    return found;
}
