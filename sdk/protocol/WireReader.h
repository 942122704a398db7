#pragma once
// Big-endian field access for the wire formats of device commands. Every read is
// bounds-checked against the bytes actually received; nothing is ever cast onto them.

#include <cstddef>
#include <cstdint>

inline void putU16BE(uint8_t *out, uint16_t v)
{
    out[0] = uint8_t(v >> 8);
    out[1] = uint8_t(v);
}

inline void putU32BE(uint8_t *out, uint32_t v)
{
    out[0] = uint8_t(v >> 24);
    out[1] = uint8_t(v >> 16);
    out[2] = uint8_t(v >> 8);
    out[3] = uint8_t(v);
}

inline uint16_t getU16BE(const uint8_t *in)
{
    return uint16_t((unsigned(in[0]) << 8) | unsigned(in[1]));
}

inline uint32_t getU32BE(const uint8_t *in)
{
    return (uint32_t(in[0]) << 24) | (uint32_t(in[1]) << 16) | (uint32_t(in[2]) << 8) | uint32_t(in[3]);
}

// Sequential reader over a received payload: a read that would pass the end fails
// and leaves the position where it was.
class WireReader
{
public:
    WireReader(const uint8_t *data, size_t size) : m_data(data), m_size(data ? size : 0) {}

    size_t position() const { return m_pos; }
    size_t remaining() const { return m_size - m_pos; }

    bool readU8(uint8_t &v)
    {
        if (remaining() < 1)
            return false;
        v = m_data[m_pos++];
        return true;
    }

    bool readI32BE(int32_t &v)
    {
        if (remaining() < 4)
            return false;
        v = int32_t(getU32BE(m_data + m_pos));
        m_pos += 4;
        return true;
    }

    // Least significant byte first (one field of the file read reply is sent so).
    bool readI32LE(int32_t &v)
    {
        if (remaining() < 4)
            return false;
        const uint8_t *p = m_data + m_pos;
        v = int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
        m_pos += 4;
        return true;
    }

    // Hands out a pointer to n bytes in place; fails for a negative or too large n.
    bool readBytes(int32_t n, const uint8_t *&out)
    {
        if (n < 0 || size_t(n) > remaining())
            return false;
        out = m_data + m_pos;
        m_pos += size_t(n);
        return true;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};
