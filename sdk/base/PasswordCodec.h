// The wire form of user names and passwords: RC4 under the key shared with
// the devices, over the text and its terminating zero, then base64. This only
// obfuscates; neither the clear nor the encoded form is ever logged.
#ifndef MORVANE_BASE_PASSWORDCODEC_H
#define MORVANE_BASE_PASSWORDCODEC_H

#include <string>

struct RC4State
{
    unsigned char s[256];
    unsigned char i;
    unsigned char j;
};

// Key schedule with the device key.
void rc4Init(RC4State &state);
void rc4Crypt(RC4State &state, int len, const unsigned char *in, unsigned char *out);

// RC4 of len bytes, base64 into out (capacity outSize, zero-terminated);
// outLen = number of base64 characters.
bool encipherToBase64(const unsigned char *in, int len, char *out, int outSize, int &outLen);
// Base64 of len characters, then RC4 of count bytes (decoded bytes followed by
// zeros) into out; outLen = count.
bool decipherFromBase64(const char *in, int len, unsigned char *out, int count, int &outLen);

// An empty text succeeds and leaves result unchanged; on failure result is
// unchanged as well.
bool encodePassword(const std::string &text, std::string &result);
bool decodePassword(const std::string &text, std::string &result);

#endif // MORVANE_BASE_PASSWORDCODEC_H
