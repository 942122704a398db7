// MD5 message digest (RFC 1321).
#ifndef MORVANE_BASE_MD5_H
#define MORVANE_BASE_MD5_H

#include <cstdint>

struct MD5Context
{
    uint32_t state[4];        // A, B, C, D
    uint32_t count[2];        // bits absorbed, low word first
    unsigned char buffer[64]; // pending input
};

void md5Init(MD5Context &context);
void md5Update(MD5Context &context, const unsigned char *input, unsigned int inputLen);
// Writes the 16-byte digest and wipes the context.
void md5Final(unsigned char digest[16], MD5Context &context);
// Absorbs one 64-byte block into state.
void md5Transform(uint32_t state[4], const unsigned char block[64]);

#endif // MORVANE_BASE_MD5_H
