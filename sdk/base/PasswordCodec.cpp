#include "base/PasswordCodec.h"

#include "base/Base64.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Shared with every device: changing it breaks all logins. The key schedule
// runs over its 36 characters and the terminating zero (37 bytes).
constexpr char kDevicePasswordKey[] = "qwtmvb!%~+[=~[=]]{?%+%RTPNWZHQV??MGY";
constexpr int kDevicePasswordKeyLength = sizeof kDevicePasswordKey;
static_assert(kDevicePasswordKeyLength == 37);

} // namespace

void rc4Init(RC4State &state)
{
    for (int i = 0; i < 256; ++i)
        state.s[i] = (unsigned char)i;
    unsigned char j = 0;
    for (int i = 0; i < 256; ++i) {
        j = (unsigned char)(j + state.s[i] + (unsigned char)kDevicePasswordKey[i % kDevicePasswordKeyLength]);
        std::swap(state.s[i], state.s[j]);
    }
    state.i = 0;
    state.j = 0;
}

void rc4Crypt(RC4State &state, int len, const unsigned char *in, unsigned char *out)
{
    unsigned char i = 0, j = 0;
    for (int k = 0; k < len; ++k) {
        i = (unsigned char)(i + 1);
        j = (unsigned char)(j + state.s[i]);
        std::swap(state.s[i], state.s[j]);
        out[k] = in[k] ^ state.s[(unsigned char)(state.s[i] + state.s[j])];
    }
    state.i = i;
    state.j = j;
}

bool encipherToBase64(const unsigned char *in, int len, char *out, int outSize, int &outLen)
{
    if (!in || !out || len < 0)
        return false;
    if (len == 0) {
        outLen = 0;
        return true;
    }
    std::vector<unsigned char> work((size_t)len);
    RC4State state;
    rc4Init(state);
    rc4Crypt(state, len, in, work.data());
    int size = outSize;
    if (base64Encode(work.data(), len, out, size) != 0)
        return false;
    outLen = size;
    return true;
}

bool decipherFromBase64(const char *in, int len, unsigned char *out, int count, int &outLen)
{
    if (!in || !out || len < 0 || count < 0)
        return false;
    if (len == 0) {
        outLen = 0;
        return true;
    }
    // Zero-filled and large enough for both the decoded bytes and count.
    std::vector<unsigned char> work((size_t)std::max(len, count), 0);
    int size = len;
    if (base64Decode(in, len, work.data(), size) != 0)
        return false;
    RC4State state;
    rc4Init(state);
    rc4Crypt(state, count, work.data(), out);
    outLen = count;
    return true;
}

bool encodePassword(const std::string &text, std::string &result)
{
    if (text.empty())
        return true;
    const size_t n = text.size();
    if (n > (size_t)(INT_MAX - 6) / 2)
        return false;
    std::vector<char> buffer(2 * n + 6, 0);
    int outLen = 0;
    // The terminating zero is enciphered with the text.
    if (!encipherToBase64(reinterpret_cast<const unsigned char *>(text.c_str()), (int)n + 1, buffer.data(),
                          (int)buffer.size(), outLen))
        return false;
    result.assign(buffer.data(), (size_t)outLen);
    return true;
}

bool decodePassword(const std::string &text, std::string &result)
{
    if (text.empty())
        return true;
    const size_t n = text.size();
    if (n > (size_t)INT_MAX)
        return false;
    std::vector<unsigned char> buffer(n, 0);
    int outLen = 0;
    if (!decipherFromBase64(text.data(), (int)n, buffer.data(), (int)n, outLen))
        return false;
    // Up to the enciphered terminating zero, never past the buffer.
    const void *zero = std::memchr(buffer.data(), 0, n);
    const size_t length = zero ? (size_t)(static_cast<const unsigned char *>(zero) - buffer.data()) : n;
    result.assign(reinterpret_cast<const char *>(buffer.data()), length);
    return true;
}
