// The receive buffer of one slice-pack stream of a data connection, with its
// bit-rate meter over windows of about 3 seconds of rough-timer ticks.
#ifndef MORVANE_BASE_SLICEPACKBUFFER_H
#define MORVANE_BASE_SLICEPACKBUFFER_H

#include <cstdint>

class SlicePackBuffer
{
public:
    using TickSource = int (*)();

    // The tick source is the process-wide rough timer unless one is given.
    explicit SlicePackBuffer(int capacity, TickSource ticks = nullptr);
    ~SlicePackBuffer();
    SlicePackBuffer(const SlicePackBuffer &) = delete;
    SlicePackBuffer &operator=(const SlicePackBuffer &) = delete;

    // Counts received bytes; a window older than 30 ticks first yields the rate.
    void addBytes(int count);

    char *getData() { return m_data; }
    int getCapacity() const { return m_capacity; }
    int getLength() const { return m_length; }
    void setLength(int length) { m_length = length; }
    // kbit/s (1024 bits) of the last finished window, 0 before the first one.
    int getRate() const { return m_rate; }

private:
    int m_capacity;
    char *m_data;
    int m_length;
    int64_t m_windowBytes;
    int m_rate;
    int m_windowStart;
    TickSource m_ticks;
};

#endif
