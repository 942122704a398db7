#include "xml/RecorderXmlSupport.h"

#include "base/SplitString.h"

#include "domain/MapperShape.h"

#include <cctype>
#include <climits>
#include <cstdio>

namespace {
// Collects the children named `name` as borrowed views (the first only, when `first`).
struct ChildSearch
{
    const char *name;
    bool first;
    std::vector<SafePointer<DomainXmlNode>> found;
};

bool collectChild(void *context, SafePointer<DomainXmlNode> &child)
{
    ChildSearch &search = *static_cast<ChildSearch *>(context);
    std::string name;
    if (child->getName(name) && name == search.name) {
        search.found.emplace_back(DomainXmlNode::borrow(child->element()));
        return !search.first;
    }
    return true;
}
} // namespace

SafePointer<DomainXmlNode> xmlChildOf(const SafePointer<DomainXmlNode> &node, const char *name)
{
    ChildSearch search{name, true, {}};
    if (node.get())
        xmlVisitChildren(node, &collectChild, &search);
    return search.found.empty() ? SafePointer<DomainXmlNode>() : search.found.front();
}

std::vector<SafePointer<DomainXmlNode>> xmlChildrenOf(const SafePointer<DomainXmlNode> &node, const char *name)
{
    ChildSearch search{name, false, {}};
    if (node.get())
        xmlVisitChildren(node, &collectChild, &search);
    return search.found;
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
