#include "protocol/TraceRedaction.h"

#include <cctype>

namespace {
bool endsWith(const std::string &s, const std::string &tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool endsWithAnyCase(const std::string &s, const std::string &lowerTail)
{
    if (s.size() < lowerTail.size())
        return false;
    const size_t from = s.size() - lowerTail.size();
    for (size_t i = 0; i < lowerTail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[from + i])) != lowerTail[i])
            return false;
    return true;
}

// Account names and every secret the records carry: passwords however spelt (PassWord, Passwd),
// the SIP "PuPW", the push server's "ApiKey" and the SNMP communities.
bool isCredentialName(const std::string &name)
{
    return name == "UserName" || endsWithAnyCase(name, "password") || endsWithAnyCase(name, "passwd") ||
           name == "PuPW" || name == "ApiKey" || endsWith(name, "Community");
}

bool isNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ':' || c == '.';
}
} // namespace

std::string redactCredentials(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '=') {
            out += c;
            ++i;
            continue;
        }
        // Attribute name: the run of name characters right before '=' (blanks allowed).
        size_t end = out.size();
        while (end > 0 && (out[end - 1] == ' ' || out[end - 1] == '\t'))
            --end;
        size_t begin = end;
        while (begin > 0 && isNameChar(out[begin - 1]))
            --begin;
        const std::string name = out.substr(begin, end - begin);
        size_t q = i + 1;
        while (q < text.size() && (text[q] == ' ' || text[q] == '\t'))
            ++q;
        if (!isCredentialName(name) || q >= text.size() || (text[q] != '"' && text[q] != '\'')) {
            out += c;
            ++i;
            continue;
        }
        const char quote = text[q];
        const size_t close = text.find(quote, q + 1);
        out.append(text, i, q + 1 - i);
        out += "***";
        if (close == std::string::npos)
            return out; // unterminated value: nothing after it is shown
        out += quote;
        i = close + 1;
    }
    return out;
}
