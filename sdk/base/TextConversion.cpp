#include "base/TextConversion.h"

#include <cerrno>
#include <iconv.h>

namespace {
constexpr wchar_t Replacement = 0xFFFD;

// Cuts a result at its first null character, as a C string would end.
void assignUpToNull(std::wstring &out, const std::wstring &text)
{
    const size_t end = text.find(L'\0');
    out.assign(text, 0, end);
}

// One iconv descriptor per thread and direction, opened on first use.
class GbkDecoder
{
public:
    GbkDecoder() : m_cd(iconv_open("WCHAR_T", "CP936")) {}
    ~GbkDecoder()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};
} // namespace

int gbkToWide(const std::string &text, std::wstring &out)
{
    out.clear();
    if (text.empty())
        return 0;
    thread_local GbkDecoder decoder;
    iconv_t cd = decoder.get();
    if (cd == reinterpret_cast<iconv_t>(-1))
        return 0;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);

    std::wstring result(text.size() + 1, L'\0');
    char *in = const_cast<char *>(text.data());
    size_t inLeft = text.size();
    char *outPtr = reinterpret_cast<char *>(result.data());
    size_t outLeft = result.size() * sizeof(wchar_t);
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
            break;
        if ((errno == EILSEQ || errno == EINVAL) && outLeft >= sizeof(wchar_t)) {
            // An invalid or cut-off sequence: one replacement character per bad byte.
            *reinterpret_cast<wchar_t *>(outPtr) = Replacement;
            outPtr += sizeof(wchar_t);
            outLeft -= sizeof(wchar_t);
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            continue;
        }
        return 0;
    }
    result.resize((outPtr - reinterpret_cast<char *>(result.data())) / sizeof(wchar_t));
    assignUpToNull(out, result);
    return static_cast<int>(result.size());
}

int utf8ToWide(const std::string &text, std::wstring &out)
{
    out.clear();
    if (text.empty())
        return 0;
    std::wstring result;
    result.reserve(text.size());
    const auto *s = reinterpret_cast<const unsigned char *>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            result.push_back(c);
            ++i;
            continue;
        }
        int extra;
        uint32_t cp;
        uint32_t min;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07, min = 0x10000;
        } else {
            result.push_back(Replacement);
            ++i;
            continue;
        }
        int k = 1;
        for (; k <= extra && i + k < n && (s[i + k] & 0xC0) == 0x80; ++k)
            cp = (cp << 6) | (s[i + k] & 0x3F);
        if (k <= extra || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            result.push_back(Replacement);
            i += k;
            continue;
        }
        result.push_back(static_cast<wchar_t>(cp));
        i += k;
    }
    assignUpToNull(out, result);
    return static_cast<int>(result.size());
}

int wideToUtf8(const std::wstring &text, std::string &out)
{
    out.clear();
    if (text.empty())
        return 0;
    std::string result;
    result.reserve(text.size() * 3 + 3);
    for (wchar_t w : text) {
        uint32_t cp = static_cast<uint32_t>(w);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = Replacement;
        if (cp < 0x80) {
            result.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    const size_t end = result.find('\0');
    out.assign(result, 0, end);
    return static_cast<int>(result.size());
}
