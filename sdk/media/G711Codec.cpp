// G.711 by segment search (no 64 KiB tables), and the raw PCM pass-through.
#include "media/G711Codec.h"

#include <cstring>

namespace {

// The segment of a magnitude: segment k ends at (first end) << k, so it is the bit length above
// the first segment's (0 for the first, 8 when v lies past the last end).
inline int segmentOf(int v, int firstEndBits)
{
    const int bits = v > 0 ? 32 - __builtin_clz(static_cast<unsigned>(v)) : 0;
    const int seg = bits - firstEndBits;
    return seg < 0 ? 0 : seg;
}

int16_t sampleAt(const char *in, int i)
{
    const auto *p = reinterpret_cast<const uint8_t *>(in) + 2 * i;
    return static_cast<int16_t>(p[0] | (p[1] << 8));
}

void putSample(char *out, int i, int16_t s)
{
    auto *p = reinterpret_cast<uint8_t *>(out) + 2 * i;
    p[0] = static_cast<uint8_t>(s & 0xFF);
    p[1] = static_cast<uint8_t>((s >> 8) & 0xFF);
}

template <uint8_t (*Code)(int16_t)> bool encodeAll(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    if ((!in && inBytes > 0) || !out || !outBytes || inBytes < 0)
        return false;
    const int n = inBytes / 2;
    if (outCapacity < n)
        return false;
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<char>(Code(sampleAt(in, i)));
    *outBytes = n;
    return true;
}

template <int16_t (*Linear)(uint8_t)> bool decodeAll(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    if ((!in && inBytes > 0) || !out || !outBytes || inBytes < 0)
        return false;
    if (outCapacity / 2 < inBytes)
        return false;
    for (int i = 0; i < inBytes; ++i)
        putSample(out, i, Linear(static_cast<uint8_t>(in[i])));
    *outBytes = 2 * inBytes;
    return true;
}

} // namespace

namespace g711 {

uint8_t linearToAlaw(int16_t sample)
{
    int v = sample >> 3;
    int mask = 0xD5;
    if (sample < 0) {
        mask = 0x55;
        v = -v - 1;
    }
    const int seg = segmentOf(v, 5); // ends 0x1F, 0x3F ... 0xFFF
    if (seg >= 8)
        return static_cast<uint8_t>(0x7F ^ mask);
    const int quant = seg < 2 ? (v >> 1) & 0xF : (v >> seg) & 0xF;
    return static_cast<uint8_t>(((seg << 4) | quant) ^ mask);
}

uint8_t linearToUlaw(int16_t sample)
{
    int v = sample >> 2;
    int mask = 0xFF;
    if (sample < 0) {
        mask = 0x7F;
        v = -v;
    }
    if (v > 8159)
        v = 8159;
    v += 33;
    const int seg = segmentOf(v, 6); // ends 0x3F, 0x7F ... 0x1FFF
    if (seg >= 8)
        return static_cast<uint8_t>(0x7F ^ mask);
    return static_cast<uint8_t>(((seg << 4) | ((v >> (seg + 1)) & 0xF)) ^ mask);
}

int16_t alawToLinear(uint8_t code)
{
    const int u = code ^ 0x55;
    int t = (u & 0xF) << 4;
    const int seg = (u >> 4) & 7;
    if (seg == 0)
        t += 8;
    else if (seg == 1)
        t += 0x108;
    else
        t = (t + 0x108) << (seg - 1);
    return static_cast<int16_t>((code & 0x80) ? t : -t);
}

int16_t ulawToLinear(uint8_t code)
{
    const int u = static_cast<uint8_t>(~code);
    const int t = (((u & 0xF) << 3) + 132) << ((u >> 4) & 7);
    return static_cast<int16_t>((u & 0x80) ? 132 - t : t - 132);
}

} // namespace g711

bool G711AEncoder::encode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    return encodeAll<g711::linearToAlaw>(in, inBytes, out, outCapacity, outBytes);
}

bool G711UEncoder::encode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    return encodeAll<g711::linearToUlaw>(in, inBytes, out, outCapacity, outBytes);
}

bool G711ADecoder::decode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    return decodeAll<g711::alawToLinear>(in, inBytes, out, outCapacity, outBytes);
}

bool G711UDecoder::decode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    return decodeAll<g711::ulawToLinear>(in, inBytes, out, outCapacity, outBytes);
}

namespace {
bool copyPcm(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    if ((!in && inBytes > 0) || !out || !outBytes || inBytes < 0 || outCapacity < inBytes)
        return false;
    if (inBytes > 0)
        std::memcpy(out, in, static_cast<size_t>(inBytes));
    *outBytes = inBytes;
    return true;
}
} // namespace

bool PcmEncoder::encode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    return copyPcm(in, inBytes, out, outCapacity, outBytes);
}

bool PcmDecoder::decode(const char *in, int inBytes, char *out, int outCapacity, int *outBytes)
{
    return copyPcm(in, inBytes, out, outCapacity, outBytes);
}
