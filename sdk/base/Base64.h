// Base64 (RFC 4648 alphabet, '=' padding, no line breaks) with the library's
// answer codes: 0 done, -16 buffer too small (needed size stored in size), -18
// malformed text; the checked forms answer -4 for a null pointer. The plain
// forms run over mbed TLS's constant-time coder (secrets: the password codec);
// the checked forms give the same answers over OpenSSL's faster block coder
// (non-secret data: the detection area's cell bitmap).
#ifndef MORVANE_BASE_BASE64_H
#define MORVANE_BASE_BASE64_H

// size: in the capacity of out, out the number of characters written (without
// the terminating zero) or the capacity needed.
int base64Encode(const unsigned char *in, int len, char *out, int &size);
// size: in the capacity of out, out the number of bytes written or needed.
// Line breaks (CR LF, LF) are skipped.
int base64Decode(const char *in, int len, unsigned char *out, int &size);

int base64EncodeChecked(const unsigned char *in, int len, char *out, int &outLen);
int base64DecodeChecked(const char *in, int len, unsigned char *out, int &outLen);

#endif // MORVANE_BASE_BASE64_H
