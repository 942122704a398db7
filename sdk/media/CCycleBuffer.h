// The 2 MiB byte ring that feeds the smooth-mode stream parser: writes beyond
// the free space are dropped, reads stop at the held bytes. No lock of its own.
// Without its memory (the mapping failed) it holds nothing.
#ifndef MORVANE_MEDIA_CCYCLEBUFFER_H
#define MORVANE_MEDIA_CCYCLEBUFFER_H

#include "base/MappedBytes.h"

#include <cstdint>

class CCycleBuffer
{
public:
    static constexpr int32_t m_nBufSize = 0x200000;

    CCycleBuffer();
    virtual ~CCycleBuffer();

    int32_t write(int32_t length, const uint8_t *source);
    int32_t read(int32_t length, uint8_t *destination);
    void reset();

    bool isEmpty() const { return m_empty; }
    bool isFull() const { return m_full; }
    int32_t held() const;

private:
    MappedBytes m_buffer;
    int32_t m_readPos = 0;
    int32_t m_writePos = 0;
    bool m_empty = true;
    bool m_full = false;
};

#endif
