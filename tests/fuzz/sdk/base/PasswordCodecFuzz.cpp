// Received user names and passwords are decoded from outside bytes: random
// codes must decode or be refused, never crash; and every text round-trips.
#include "base/Base64.h"
#include "base/PasswordCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);

    std::string clear = "unchanged";
    if (decodePassword(text, clear) && !text.empty() && clear.size() > text.size())
        std::abort();

    // Any text without a zero byte comes back unchanged.
    const std::string plain = text.substr(0, text.find('\0'));
    std::string code, back;
    if (!encodePassword(plain, code))
        std::abort();
    if (!plain.empty() && (!decodePassword(code, back) || back != plain))
        std::abort();

    // The base64 decoder with a buffer that may be too small.
    std::vector<unsigned char> out(size / 2 + 1);
    int outLen = (int)out.size();
    const int rc = base64DecodeChecked(text.data(), (int)size, out.data(), outLen);
    if (rc == 0 && outLen > (int)out.size())
        std::abort();
    return 0;
}
