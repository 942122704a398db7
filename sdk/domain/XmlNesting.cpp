// The one-pass nesting scan of an XML text: it reads the text the way TinyXML 1 reads it in a
// given reading (the same tag, quote, comment, CDATA, entity and UTF-8 stepping rules), keeping
// a list of the open element names instead of recursing.
#include "domain/XmlNesting.h"

#include <tinyxml.h>

#include <cctype>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {
using Byte = unsigned char;

// Bytes TinyXML steps over at a character inside text and attribute values in UTF-8 mode.
int utf8Step(Byte b)
{
    if (b < 0xC2)
        return 1;
    if (b < 0xE0)
        return 2;
    if (b < 0xF0)
        return 3;
    return b < 0xF5 ? 4 : 1;
}

// The first of the three bytes `mark` at or after from and before zero; null when there is none.
// Not memmem: the sanitizers' wrapper of memmem checks the whole rest of the text at every call,
// which makes a text of many comments quadratic in an instrumented build; memchr's wrapper
// checks only the bytes it read.
const char *findMark(const char *from, const char *zero, const char (&mark)[4])
{
    for (const char *p = from; zero - p >= 3; ++p) {
        p = static_cast<const char *>(std::memchr(p, mark[0], size_t(zero - p) - 2));
        if (p == nullptr)
            return nullptr;
        if (p[1] == mark[1] && p[2] == mark[2])
            return p;
    }
    return nullptr;
}

bool isWhite(char c)
{
    return std::isspace(Byte(c)) || c == '\n' || c == '\r';
}

// TinyXML takes every byte from 127 up as a letter.
bool nameStart(char c)
{
    return Byte(c) >= 127 || std::isalpha(Byte(c)) || c == '_';
}

bool nameChar(char c)
{
    return Byte(c) >= 127 || std::isalnum(Byte(c)) || c == '_' || c == '-' || c == '.' || c == ':';
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool startsWith(const char *p, const char *tag, bool anyCase)
{
    for (; *tag != 0; ++p, ++tag) {
        const char c = anyCase ? char(std::tolower(Byte(*p))) : *p;
        if (*p == 0 || c != *tag)
            return false;
    }
    return true;
}

class Scan
{
public:
    Scan(const char *text, size_t length, int limit, bool utf8, long long budget, long long nodeLimit)
        : m_text(text), m_length(length), m_limit(limit), m_utf8(utf8), m_budget(budget),
          m_nodeLimit(nodeLimit)
    {
    }

    int run();
    long long work() const { return m_work; }
    long long nodes() const { return m_nodes; }

private:
    const char *skipWhite(const char *p) const;
    const char *entity(const char *p) const;
    const char *zeroFrom(const char *p) const;
    const char *step(const char *p) const;
    const char *readText(const char *p, char end, bool condensed) const;
    static const char *readName(const char *p);
    const char *attribute(const char *p, size_t *nameLength = nullptr) const;
    const char *declaration(const char *p) const;
    const char *element(const char *p);
    const char *comment(const char *p) const;
    const char *cdata(const char *p) const;
    const char *unknown(const char *p) const;
    int everyStartTag() const;
    long long dearestWork(int startTags) const;
    long long mostNodes() const;

    const char *m_text;
    size_t m_length;
    int m_limit;
    bool m_utf8;
    long long m_budget;
    int m_deepest = 0;
    // The parse's steps (XmlNesting.h): parents walked, each node inside elements looking for its
    // document through every one of them, and attributes compared.
    long long m_work = 0;
    bool m_tooCostly = false;
    // The nodes the parse builds: elements, attributes, texts, comments, declarations and the
    // rest; past the limit the text is refused as too costly.
    long long m_nodeLimit;
    long long m_nodes = 0;
    // The first zero byte at or after the last position asked (the end of the C string TinyXML
    // reads there): searches stop at it without each measuring the rest of the text again.
    mutable const char *m_zeroAskedFrom = nullptr;
    mutable const char *m_zero = nullptr;

    bool addWork(long long steps)
    {
        m_work += steps;
        m_tooCostly = m_tooCostly || m_work > m_budget;
        return !m_tooCostly;
    }
    bool addNode()
    {
        ++m_nodes;
        m_tooCostly = m_tooCostly || m_nodes > m_nodeLimit;
        return !m_tooCostly;
    }
};

const char *Scan::skipWhite(const char *p) const
{
    for (;;) {
        const Byte *u = reinterpret_cast<const Byte *>(p);
        // In UTF-8 mode the three byte order mark forms count as white space.
        if (m_utf8 && u[0] == 0xEF &&
            ((u[1] == 0xBB && u[2] == 0xBF) || (u[1] == 0xBF && (u[2] == 0xBE || u[2] == 0xBF)))) {
            p += 3;
            continue;
        }
        if (*p != 0 && isWhite(*p)) {
            ++p;
            continue;
        }
        return p;
    }
}

// An entity at '&': numeric ones run to the next ';' and are checked backwards only to the
// last 'x' (or '#') before it, as TinyXML does, so they may cover markup.
const char *Scan::zeroFrom(const char *p) const
{
    if (m_zero == nullptr || p > m_zero || p < m_zeroAskedFrom) {
        m_zeroAskedFrom = p;
        m_zero = p + std::strlen(p); // the zero padding behind the text ends it
    }
    return m_zero;
}

const char *Scan::entity(const char *p) const
{
    if (p[1] == '#' && p[2] != 0) {
        const bool hex = p[2] == 'x';
        if (hex && p[3] == 0)
            return nullptr;
        const char *from = p + (hex ? 3 : 2);
        const char *semicolon = static_cast<const char *>(std::memchr(from, ';', size_t(zeroFrom(from) - from)));
        if (semicolon == nullptr)
            return nullptr;
        for (const char *q = semicolon - 1; *q != (hex ? 'x' : '#'); --q) {
            if (hex ? !isHexDigit(*q) : !(*q >= '0' && *q <= '9'))
                return nullptr;
        }
        return semicolon + 1;
    }
    static const char *const kNamed[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    for (const char *named : kNamed) {
        const size_t n = std::strlen(named);
        if (std::strncmp(named, p, n) == 0)
            return p + n;
    }
    return p + 1;
}

const char *Scan::step(const char *p) const
{
    const int n = m_utf8 ? utf8Step(Byte(*p)) : 1;
    if (n == 1)
        return *p == '&' ? entity(p) : p + 1;
    return p + n; // may step over a zero byte, into the parse's zero padding at the end
}

// Text up to and over `end`; null where TinyXML's text reading fails (the end not found, or
// nothing after it).
const char *Scan::readText(const char *p, char end, bool condensed) const
{
    while (*p != 0 && *p != end) {
        if (condensed && isWhite(*p)) {
            ++p;
            continue;
        }
        p = step(p);
        if (p == nullptr)
            return nullptr;
    }
    if (*p == 0)
        return nullptr;
    ++p;
    return *p != 0 ? p : nullptr;
}

const char *Scan::readName(const char *p)
{
    if (!nameStart(*p))
        return nullptr;
    while (nameChar(*p))
        ++p;
    return p;
}

// One attribute, name = value.
const char *Scan::attribute(const char *p, size_t *nameLength) const
{
    p = skipWhite(p);
    const char *name = p;
    p = readName(p);
    if (p == nullptr || *p == 0)
        return nullptr;
    if (nameLength != nullptr)
        *nameLength = size_t(p - name);
    p = skipWhite(p);
    if (*p != '=')
        return nullptr;
    p = skipWhite(p + 1);
    if (*p == 0)
        return nullptr;
    if (*p == '\'' || *p == '"')
        return readText(p + 1, *p, false);
    while (*p != 0 && !isWhite(*p) && *p != '/' && *p != '>') {
        if (*p == '\'' || *p == '"')
            return nullptr;
        ++p;
    }
    return p;
}

// A "<?xml" declaration, anywhere; it no longer changes the reading.
const char *Scan::declaration(const char *p) const
{
    p += 5;
    while (*p != 0) {
        if (*p == '>')
            return p + 1;
        p = skipWhite(p);
        if (startsWith(p, "version", true) || startsWith(p, "encoding", true) ||
            startsWith(p, "standalone", true)) {
            p = attribute(p);
        } else {
            while (*p != 0 && *p != '>' && !isWhite(*p))
                ++p;
        }
        if (p == nullptr)
            return nullptr;
    }
    return nullptr;
}

const char *Scan::comment(const char *p) const
{
    const char *from = p + 4;
    const char *zero = zeroFrom(from);
    const char *end = findMark(from, zero, "-->");
    return end != nullptr ? end + 3 : zero;
}

const char *Scan::cdata(const char *p) const
{
    const char *from = p + 9;
    const char *end = findMark(from, zeroFrom(from), "]]>");
    if (end == nullptr || end[3] == 0)
        return nullptr;
    return end + 3;
}

const char *Scan::unknown(const char *p) const
{
    const char *from = p + 1;
    const char *zero = zeroFrom(from);
    const char *end = static_cast<const char *>(std::memchr(from, '>', size_t(zero - from)));
    return end != nullptr ? end + 1 : zero;
}

// One element with everything inside it, from its '<' (a name start behind it); the position
// after it, or null where TinyXML stops with an error or the nesting passes the limit.
const char *Scan::element(const char *p)
{
    std::vector<std::pair<const char *, size_t>> open; // names of the open elements
    bool atStartTag = true;
    for (;;) {
        if (atStartTag) {
            const char *name = skipWhite(p + 1);
            p = readName(name);
            if (p == nullptr || *p == 0)
                return nullptr;
            open.emplace_back(name, size_t(p - name));
            if (!addWork(open.size()) || !addNode())
                return nullptr;
            if (int(open.size()) > m_deepest) {
                m_deepest = int(open.size());
                if (m_deepest > m_limit)
                    return nullptr;
            }
            bool empty = false;
            // Each attribute is compared with every earlier one of the element.
            long long earlier = 0;
            for (;;) {
                p = skipWhite(p);
                if (*p == 0)
                    return nullptr;
                if (*p == '/') {
                    if (p[1] != '>')
                        return nullptr;
                    p += 2;
                    empty = true;
                    break;
                }
                if (*p == '>') {
                    ++p;
                    break;
                }
                size_t nameLength = 0;
                p = attribute(p, &nameLength);
                if (p == nullptr || *p == 0)
                    return nullptr;
                if (!addWork(earlier * (1 + (long long)(nameLength) / kXmlNameBytesPerStep)) || !addNode())
                    return nullptr;
                ++earlier;
            }
            if (empty) {
                open.pop_back();
                if (open.empty())
                    return p;
            }
            atStartTag = false;
            p = skipWhite(p);
            continue;
        }
        // Inside the content of the innermost open element, after white space.
        if (*p == 0)
            return nullptr;
        if (*p != '<') {
            // Text runs to the next '<'; a '<' that ends the input fails.
            p = readText(p, '<', true);
            if (p == nullptr || !addNode())
                return nullptr;
            p = skipWhite(p - 1);
            continue;
        }
        if (p[1] == '/') {
            const auto &name = open.back();
            if (std::strncmp(p + 2, name.first, name.second) != 0)
                return nullptr;
            p = skipWhite(p + 2 + name.second);
            if (*p != '>')
                return nullptr;
            ++p;
            open.pop_back();
            if (open.empty())
                return p;
            p = skipWhite(p);
            continue;
        }
        if (startsWith(p, "<?xml", true)) {
            p = declaration(p);
        } else if (startsWith(p, "<!--", false)) {
            p = comment(p);
        } else if (startsWith(p, "<![CDATA[", false)) {
            p = cdata(p);
        } else if (startsWith(p, "<!", false) || !nameStart(p[1])) {
            p = unknown(p);
        } else {
            atStartTag = true;
            continue;
        }
        if (p == nullptr || !addWork(open.size() + 1) || !addNode())
            return nullptr;
        p = skipWhite(p);
    }
}

// Where the scan cannot follow the parse: each '<' of the whole text that does not begin an
// end tag could open one more level.
int Scan::everyStartTag() const
{
    int count = 0;
    const char *p = m_text;
    const char *end = m_text + m_length;
    while (count <= m_limit &&
           (p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)))) != nullptr) {
        ++p;
        if (p == end || *p != '/')
            ++count;
    }
    return count;
}

// Where the scan cannot follow the parse, the most nodes the text could build: each '<' one node
// and the text before it another, each '=' an attribute.
long long Scan::mostNodes() const
{
    long long opens = 0, equals = 0;
    for (size_t i = 0; i < m_length; ++i) {
        opens += m_text[i] == '<' ? 1 : 0;
        equals += m_text[i] == '=' ? 1 : 0;
    }
    return 2 * opens + equals + 1;
}

// Where the scan cannot follow the parse, the most work the text could cost: every node at the
// deepest level its start tags allow, and every '=' an attribute of one element with a name as
// long as the whole text. Bytes after a zero byte count too: UTF-8 stepping may pass one.
long long Scan::dearestWork(int startTags) const
{
    long long opens = 0, equals = 0;
    for (size_t i = 0; i < m_length; ++i) {
        opens += m_text[i] == '<' ? 1 : 0;
        equals += m_text[i] == '=' ? 1 : 0;
    }
    const long long length = (long long)(m_length);
    return opens * (startTags + 1) + equals * equals / 2 + equals * (length / kXmlNameBytesPerStep);
}

int Scan::run()
{
    const char *p = skipWhite(m_text);
    while (*p == '<') {
        const char *next = nullptr;
        bool isElement = false;
        if (startsWith(p, "<?xml", true))
            next = declaration(p);
        else if (startsWith(p, "<!--", false))
            next = comment(p);
        else if (startsWith(p, "<![CDATA[", false))
            next = cdata(p);
        else if (startsWith(p, "<!", false) || !nameStart(p[1]))
            next = unknown(p);
        else {
            next = element(p); // counts its own nodes
            isElement = true;
        }
        if (next != nullptr && !isElement)
            addNode();
        if (m_deepest > m_limit || m_tooCostly)
            return m_limit + 1;
        if (next == nullptr) {
            const int startTags = everyStartTag();
            if (startTags > m_limit)
                return startTags;
            m_work = dearestWork(startTags);
            m_nodes = mostNodes();
            return m_work > m_budget || m_nodes > m_nodeLimit ? m_limit + 1 : startTags;
        }
        p = skipWhite(next);
    }
    // Anything but '<' at the top level ends the parse.
    return m_deepest;
}
} // namespace

bool xmlReadsAsUtf8(const char *text)
{
    if (text == nullptr)
        return false;
    const Byte *u = reinterpret_cast<const Byte *>(text);
    if (u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF)
        return true;
    const char *p = text;
    while (*p != 0 && isWhite(*p))
        ++p;
    if (!startsWith(p, "<?xml", true))
        return false;
    // TinyXML's own reading of the declaration (one byte a character, as before any choice):
    // the encoding it names, up to its first zero byte.
    TiXmlDeclaration declaration;
    declaration.Parse(p, nullptr, TIXML_ENCODING_LEGACY);
    const char *encoding = declaration.Encoding();
    return *encoding == 0 || startsWith(encoding, "utf-8", true) || startsWith(encoding, "utf8", true);
}

int xmlNestingDepth(const char *text, size_t length, int limit, bool utf8)
{
    if (text == nullptr)
        return 0;
    return Scan(text, length, limit, utf8, xmlParseWorkLimit(length), kMaxXmlNodes).run();
}

long long xmlParseWork(const char *text, size_t length, bool utf8, int *depth, long long *nodes)
{
    if (depth != nullptr)
        *depth = 0;
    if (nodes != nullptr)
        *nodes = 0;
    if (text == nullptr)
        return 0;
    Scan scan(text, length, std::numeric_limits<int>::max() - 1, utf8,
              std::numeric_limits<long long>::max() / 2, std::numeric_limits<long long>::max() / 2);
    const int deepest = scan.run();
    if (depth != nullptr)
        *depth = deepest;
    if (nodes != nullptr)
        *nodes = scan.nodes();
    return scan.work();
}
