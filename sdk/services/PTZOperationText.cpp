#include "services/PTZOperationText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

std::string PTZOperationText::make(std::initializer_list<int> items)
{
    std::string text = "(";
    bool first = true;
    for (const int v : items) {
        if (!first)
            text += ",";
        text += std::to_string(v);
        first = false;
    }
    return text + ")";
}

namespace {
// atoi without its undefined behaviour on overflow: leading blanks, a sign, digits; the value
// saturates at the int range.
int readInt(const std::string &s)
{
    const char *p = s.c_str();
    errno = 0;
    const long long v = std::strtoll(p, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return int(v);
}
} // namespace

bool PTZOperationText::parse(const std::string &text)
{
    m_items.fill(-1);
    m_count = 0;
    const size_t open = text.find('(');
    if (open == std::string::npos || open + 1 >= text.size())
        return false;
    const size_t close = text.find(')', open + 1);
    if (close == std::string::npos)
        return false;
    const std::string inner = text.substr(open + 1, close - open - 1);
    int count = 0;
    std::array<int, kMaxItems> items;
    items.fill(-1);
    size_t start = 0;
    for (;;) {
        const size_t comma = inner.find(',', start);
        const std::string part = inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (count >= kMaxItems)
            return false;
        items[size_t(count++)] = readInt(part);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    m_items = items;
    m_count = count;
    return true;
}
