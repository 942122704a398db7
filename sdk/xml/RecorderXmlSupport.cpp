#include "xml/RecorderXmlSupport.h"

#include "base/SplitString.h"

#include "domain/MapperShape.h"

#include <cctype>
#include <climits>
#include <cstdio>

SafePointer<DomainXmlNode> xmlChildOf(const SafePointer<DomainXmlNode> &node, const char *name)
{
    return xmlChildView(node, name);
}

std::string xmlNumberListText(const char *format, const std::vector<int> &numbers, int perItem)
{
    std::string text;
    for (std::size_t i = 0; i + perItem <= numbers.size(); i += perItem) {
        // Two ints with their signs and a pattern of a few characters always fit.
        char item[96];
        if (perItem == 2)
            std::snprintf(item, sizeof item, format, numbers[i], numbers[i + 1]);
        else
            std::snprintf(item, sizeof item, format, numbers[i]);
        if (!text.empty())
            text += ';';
        text += item;
    }
    return text;
}

namespace {
// One "%d": optional blanks, sign and digits, saturating at the int range.
bool matchInt(const char *&p, int &value)
{
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    long long v = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        if (v <= INT_MAX)
            v = v * 10 + (*p - '0');
    v = negative ? -v : v;
    value = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    return true;
}
} // namespace

std::vector<int> xmlReadNumberListText(const std::string &text, const char *pattern, int perItem)
{
    std::vector<std::string> pieces;
    splitString(text, pieces, ";");
    std::vector<int> out;
    out.reserve(pieces.size() * perItem);
    for (const std::string &piece : pieces) {
        int numbers[2] = {0, 0};
        int read = 0;
        const char *p = piece.c_str();
        for (const char *f = pattern; *f && read < perItem;) {
            if (f[0] == '%' && f[1] == 'd') {
                if (!matchInt(p, numbers[read]))
                    break;
                ++read;
                f += 2;
            } else if (std::isspace(static_cast<unsigned char>(*f))) {
                while (std::isspace(static_cast<unsigned char>(*p)))
                    ++p;
                ++f;
            } else if (*p == *f) {
                ++p;
                ++f;
            } else {
                break;
            }
        }
        for (int i = 0; i < perItem; ++i)
            out.push_back(numbers[i]);
    }
    return out;
}
