#include "base/SlicePackBuffer.h"

#include "base/ZQRoughTimer.h"

namespace {
constexpr unsigned WindowTicks = 30;

int roughTimerTicks()
{
    return ZQRoughTimer::ticks();
}
} // namespace

SlicePackBuffer::SlicePackBuffer(int capacity, TickSource ticks)
    : m_capacity(capacity), m_data(nullptr), m_length(0), m_windowBytes(0), m_rate(0), m_windowStart(0),
      m_ticks(ticks)
{
    if (!m_ticks) {
        ZQRoughTimer::instance();
        m_ticks = roughTimerTicks;
    }
    m_windowStart = m_ticks();
    m_data = new char[capacity > 0 ? capacity : 0];
}

SlicePackBuffer::~SlicePackBuffer()
{
    delete[] m_data;
}

void SlicePackBuffer::addBytes(int count)
{
    const int now = m_ticks();
    // Unsigned difference: the tick count may have started again at 0.
    if (static_cast<unsigned>(now) - static_cast<unsigned>(m_windowStart) > WindowTicks) {
        m_windowStart = now;
        m_rate = static_cast<int>(m_windowBytes * 80 / 30 / 1024);
        m_windowBytes = 0;
    }
    m_windowBytes += count;
}
