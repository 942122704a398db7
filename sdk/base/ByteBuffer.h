// A fixed-capacity byte buffer into which commands and transfers are assembled.
//
// Every appending operation returns false and changes nothing when the bytes
// do not fit; the length never exceeds the capacity.
#ifndef MORVANE_BASE_BYTEBUFFER_H
#define MORVANE_BASE_BYTEBUFFER_H

#include <cstdint>

class ByteBuffer
{
public:
    ByteBuffer();
    ~ByteBuffer();
    ByteBuffer(const ByteBuffer &) = delete;
    ByteBuffer &operator=(const ByteBuffer &) = delete;

    // Zero-filled storage of size bytes, length 0; storage of that exact
    // capacity is reused. False for a size of 0 or less or when allocation fails.
    bool alloc(int size);
    bool append(const void *bytes, unsigned count);
    // Appends the source's length in bytes from its read pointer.
    bool appendBuffer(const ByteBuffer &source);
    // 4 or 2 bytes in host (little-endian) order.
    bool appendInt32(const int32_t *value);
    bool appendInt16(const int16_t *value);
    // Length = the smaller of count and the capacity.
    void setLength(unsigned count);
    // Frees the storage and zeroes data, read pointer, capacity and length.
    void release();
    // Frees the storage; capacity and length keep their values.
    void free();

    unsigned char *getData() const { return m_data; }
    unsigned char *getReadPtr() const { return m_readPtr; }
    unsigned getCapacity() const { return m_capacity; }
    unsigned getLength() const { return m_length; }

private:
    unsigned char *m_data;
    unsigned char *m_readPtr;
    unsigned m_capacity;
    unsigned m_length;
    uint32_t m_reserved;
};

#endif
