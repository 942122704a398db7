// The null-guarded base64 forms over OpenSSL's block coder: the same answers as base64Encode and
// base64Decode (Base64.cpp), without their constant-time cost, for non-secret data such as a
// detection area's cell bitmap. The checks of the contract run here; the coding is OpenSSL's.
#include "base/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>

namespace {

const int kBufferTooSmall = -16;
const int kInvalidCharacter = -18;
const int kNullPointer = -4;

int clampSize(int64_t n)
{
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

// 1 for a character of the alphabet, 2 for the pad, 0 for any other byte.
constexpr std::array<unsigned char, 256> makeClasses()
{
    std::array<unsigned char, 256> classes{};
    for (int c = 'A'; c <= 'Z'; ++c)
        classes[c] = 1;
    for (int c = 'a'; c <= 'z'; ++c)
        classes[c] = 1;
    for (int c = '0'; c <= '9'; ++c)
        classes[c] = 1;
    classes['+'] = classes['/'] = 1;
    classes['='] = 2;
    return classes;
}
constexpr std::array<unsigned char, 256> kClasses = makeClasses();

} // namespace

int base64EncodeChecked(const unsigned char *in, int len, char *out, int &outLen)
{
    if (!in || !out)
        return kNullPointer;
    if (len <= 0)
        return 0;
    const int64_t need = 4 * ((int64_t{len} + 2) / 3) + 1; // and the terminating zero
    if (std::max(outLen, 0) < need) {
        outLen = clampSize(need);
        return kBufferTooSmall;
    }
    outLen = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(out), in, len);
    return 0;
}

int base64DecodeChecked(const char *in, int len, unsigned char *out, int &outLen)
{
    if (!in || !out)
        return kNullPointer;
    if (len <= 0)
        return 0;
    // The checks: blanks only before a line break or at the end, CR LF and LF skipped, at most
    // two pads and nothing but pads after the first.
    int64_t characters = 0;
    int pads = 0;
    bool plain = true; // no blank or line break: the text is its own significant characters
    for (int i = 0; i < len; ++i) {
        // The common run: alphabet characters before any pad.
        if (pads == 0) {
            const int from = i;
            while (i < len && kClasses[static_cast<unsigned char>(in[i])] == 1)
                ++i;
            characters += i - from;
            if (i == len)
                break;
        }
        bool blanks = false;
        while (i < len && in[i] == ' ') {
            ++i;
            blanks = true;
        }
        if (i == len) {
            plain = false;
            break;
        }
        if ((len - i >= 2 && in[i] == '\r' && in[i + 1] == '\n') || in[i] == '\n') {
            plain = false;
            continue;
        }
        const unsigned char kind = kClasses[static_cast<unsigned char>(in[i])];
        if (blanks || kind == 0 || (kind == 2 && ++pads > 2) || (kind == 1 && pads != 0))
            return kInvalidCharacter;
        ++characters;
    }
    if (characters == 0)
        return 0;
    const int64_t need = (characters * 6 + 7) / 8 - pads;
    if (std::max(outLen, 0) < need) {
        outLen = clampSize(need);
        return kBufferTooSmall;
    }
    std::string significant;
    const char *text = in;
    if (!plain) {
        significant.reserve(static_cast<size_t>(characters));
        for (int i = 0; i < len; ++i)
            if (kClasses[static_cast<unsigned char>(in[i])] != 0)
                significant += in[i];
        text = significant.data();
    }
    // Whole groups only; the last one through a small buffer, as its pads shorten it.
    const int64_t groups = characters / 4;
    if (groups == 0) {
        outLen = 0;
        return 0;
    }
    const auto *from = reinterpret_cast<const unsigned char *>(text);
    const int64_t head = (groups - 1) * 4;
    if (head > 0 && EVP_DecodeBlock(out, from, static_cast<int>(head)) < 0)
        return kInvalidCharacter;
    unsigned char last[3];
    if (EVP_DecodeBlock(last, from + head, 4) < 0)
        return kInvalidCharacter;
    const int lastPads = (from[head + 2] == '=') + (from[head + 3] == '=');
    for (int b = 0; b < 3 - lastPads; ++b)
        out[head / 4 * 3 + b] = last[b];
    outLen = clampSize(head / 4 * 3 + 3 - lastPads);
    return 0;
}
