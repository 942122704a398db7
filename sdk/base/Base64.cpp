// base64Encode and base64Decode over mbed TLS's constant-time coder (the password codec's road).
#include "base/Base64.h"

#include <mbedtls/base64.h>

#include <climits>

namespace {

const int kBufferTooSmall = -16;
const int kInvalidCharacter = -18;
const int kNullPointer = -4;

int mapResult(int rc)
{
    if (rc == MBEDTLS_ERR_BASE64_BUFFER_TOO_SMALL)
        return kBufferTooSmall;
    if (rc == MBEDTLS_ERR_BASE64_INVALID_CHARACTER)
        return kInvalidCharacter;
    return rc;
}

int clampSize(size_t n)
{
    return n > (size_t)INT_MAX ? INT_MAX : (int)n;
}

// Text made only of line breaks (and blanks) decodes to nothing and leaves the
// caller's size alone.
bool hasSignificantCharacter(const char *in, int len)
{
    for (int i = 0; i < len; ++i)
        if (in[i] != '\r' && in[i] != '\n' && in[i] != ' ')
            return true;
    return false;
}

} // namespace

int base64Encode(const unsigned char *in, int len, char *out, int &size)
{
    if (len <= 0)
        return 0;
    size_t written = 0;
    const size_t capacity = size > 0 ? (size_t)size : 0;
    const int rc = mapResult(
        mbedtls_base64_encode(reinterpret_cast<unsigned char *>(out), capacity, &written, in, (size_t)len));
    if (rc == 0 || rc == kBufferTooSmall)
        size = clampSize(written);
    return rc;
}

int base64Decode(const char *in, int len, unsigned char *out, int &size)
{
    if (len <= 0)
        return 0;
    size_t written = 0;
    const size_t capacity = size > 0 ? (size_t)size : 0;
    const int rc = mapResult(mbedtls_base64_decode(out, capacity, &written,
                                                   reinterpret_cast<const unsigned char *>(in), (size_t)len));
    if (rc == kBufferTooSmall || (rc == 0 && hasSignificantCharacter(in, len)))
        size = clampSize(written);
    return rc;
}
