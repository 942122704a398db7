#include "base/ZQRoughTimer.h"

#include "base/TimeValue.h"

std::atomic<int> ZQRoughTimer::s_ticks{0};

ZQRoughTimer::ZQRoughTimer()
    : m_thread(
          new GThread(bind_funcobj(&ZQRoughTimer::tick, this), "ZQRoughTimer", noOpCallback, noOpCallback))
{
    start();
}

ZQRoughTimer::~ZQRoughTimer()
{
    if (m_thread->isRunning())
        m_thread->stop();
}

SafePointer<ZQRoughTimer> ZQRoughTimer::instance()
{
    static SafePointer<ZQRoughTimer> timer(new ZQRoughTimer);
    return timer;
}

int ZQRoughTimer::ticks()
{
    return s_ticks.load(std::memory_order_relaxed);
}

int ZQRoughTimer::nextTick(int count)
{
    const int next = static_cast<int>(static_cast<unsigned>(count) + 1u);
    return next < 0 ? 0 : next;
}

int ZQRoughTimer::start()
{
    if (m_thread->isRunning())
        return 0;
    m_thread->stop();
    return m_thread->start() ? 0 : -12;
}

int ZQRoughTimer::tick()
{
    s_ticks.store(nextTick(s_ticks.load(std::memory_order_relaxed)), std::memory_order_relaxed);
    sleepFor(TimeValue(0, 100000));
    return 0;
}
