/*
 * Parses JSON text by recursive descent into a tree of values that own their children. One index,
 * passed by reference through the private helpers, marks the next unread character; each helper
 * moves it past what it consumed, and a false from any of them ends the whole parse. The tree is
 * built in a local value and handed over only on full success. Lookups on the result don't fail: a
 * missing field reads as null, and a number read from another kind gives the fallback.
 */
#pragma once
// A small JSON reader for test programs: enough for the device simulator's events and request
// log (objects, arrays, strings with escapes, numbers, true, false, null).

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {
// One JSON value. kind tells which of the other members carries the content; the rest keep their
// defaults.
struct Json
{
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> fields;

    bool has(const std::string &key) const { return kind == Object && fields.count(key) != 0; }
    // The field, or a null value when absent.
    const Json &operator[](const std::string &key) const
    {
        // Static, so the returned reference outlives the call. Its own fields are empty, so a
        // chained lookup such as v["a"]["b"] ends in null when "a" is absent.
        static const Json none;
        const auto it = fields.find(key);
        return it == fields.end() ? none : it->second;
    }
    // Drops the fraction, so 2.9 gives 2. Values pass through a double, which holds integers
    // exactly only up to 2^53.
    int64_t asInt(int64_t fallback = 0) const
    {
        return kind == Number ? static_cast<int64_t>(number) : fallback;
    }
    const std::string &asText() const { return text; }

    // Parses a whole text; false (and out untouched) on any syntax error.
    static bool parse(const std::string &in, Json &out)
    {
        size_t at = 0;
        Json value;
        if (!parseValue(in, at, value))
            return false;
        skipBlanks(in, at);
        // Anything but blanks after the first value is an error: "1 2" stops at the 2 and fails.
        if (at != in.size())
            return false;
        out = std::move(value);
        return true;
    }

private:
    static void skipBlanks(const std::string &in, size_t &at)
    {
        while (at < in.size() && (in[at] == ' ' || in[at] == '\t' || in[at] == '\n' || in[at] == '\r'))
            ++at;
    }

    // Moves at only on a match, so the caller can try the next word from the same place. Near the
    // end of the text compare sees a shorter piece, which is unequal. at must not exceed
    // in.size(), or compare throws.
    static bool literal(const std::string &in, size_t &at, const char *word)
    {
        const std::string w(word);
        if (in.compare(at, w.size(), w) != 0)
            return false;
        at += w.size();
        return true;
    }

    // Encodes one code of at most four hex digits as one to three bytes: 0x41 stays 41, 0xE9
    // becomes C3 A9, and 0x20AC becomes E2 82 AC.
    static void appendUtf8(std::string &out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Expects at on the opening quote and leaves it just past the closing one. Decoded characters
    // are appended, so out should start empty. Text that ends before the closing quote fails.
    static bool parseString(const std::string &in, size_t &at, std::string &out)
    {
        if (at >= in.size() || in[at] != '"')
            return false;
        ++at;
        while (at < in.size()) {
            const char c = in[at++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at >= in.size())
                return false;
            const char e = in[at++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                // All four digits must lie within the text before they are cut out.
                if (at + 4 > in.size())
                    return false;
                appendUtf8(out, static_cast<unsigned>(std::strtoul(in.substr(at, 4).c_str(), nullptr, 16)));
                at += 4;
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    // Reads one value of any kind, calling itself for members and elements. out must be freshly
    // constructed, because the null and false branches rely on its defaults and the containers
    // only add to it.
    static bool parseValue(const std::string &in, size_t &at, Json &out)
    {
        skipBlanks(in, at);
        if (at >= in.size())
            return false;
        const char c = in[at];
        if (c == '{') {
            out.kind = Object;
            ++at;
            skipBlanks(in, at);
            // The empty object is handled here because the loop below demands a key first; for the
            // same reason a comma right before the closing brace is an error.
            if (at < in.size() && in[at] == '}')
                return ++at, true;
            for (;;) {
                skipBlanks(in, at);
                std::string key;
                if (!parseString(in, at, key))
                    return false;
                skipBlanks(in, at);
                if (at >= in.size() || in[at++] != ':')
                    return false;
                Json value;
                if (!parseValue(in, at, value))
                    return false;
                // When a key is repeated, the last value wins.
                out.fields[key] = std::move(value);
                skipBlanks(in, at);
                if (at >= in.size())
                    return false;
                if (in[at] == ',') {
                    ++at;
                    continue;
                }
                // After a member only a comma or the closing brace is valid; the index moves on
                // either way, which is harmless as false ends the parse.
                return in[at++] == '}';
            }
        }
        if (c == '[') {
            out.kind = Array;
            ++at;
            skipBlanks(in, at);
            // As with objects, the loop needs an element, so "[]" is settled here and "[1,]"
            // fails.
            if (at < in.size() && in[at] == ']')
                return ++at, true;
            for (;;) {
                Json value;
                if (!parseValue(in, at, value))
                    return false;
                out.items.push_back(std::move(value));
                skipBlanks(in, at);
                if (at >= in.size())
                    return false;
                if (in[at] == ',') {
                    ++at;
                    continue;
                }
                return in[at++] == ']';
            }
        }
        if (c == '"') {
            out.kind = String;
            return parseString(in, at, out.text);
        }
        if (literal(in, at, "true")) {
            out.kind = Bool;
            out.boolean = true;
            return true;
        }
        if (literal(in, at, "false")) {
            out.kind = Bool;
            return true;
        }
        // Nothing to store, as kind already starts as Null.
        if (literal(in, at, "null"))
            return true;
        // What is left must be a number. strtod stops at the first character that doesn't fit, or
        // at the string's terminating zero, and end shows how far it got: for "12,3" it moves two
        // characters and leaves the comma to the caller.
        const char *begin = in.c_str() + at;
        char *end = nullptr;
        out.number = std::strtod(begin, &end);
        // No character was used, so this is no value at all, such as a stray bracket.
        if (end == begin)
            return false;
        out.kind = Number;
        at += static_cast<size_t>(end - begin);
        return true;
    }
};
} // namespace testsupport
