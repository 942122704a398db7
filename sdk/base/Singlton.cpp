#include "base/Singlton.h"

#include <cstdlib>

namespace {
std::atomic<void (*)()> g_workBeforeSingltonsGo{nullptr};
}

SingltonRegistry &SingltonRegistry::instance()
{
    static SingltonRegistry registry;
    return registry;
}

SingltonRegistry::SingltonRegistry()
{
}

SingltonRegistry::~SingltonRegistry()
{
    m_lock.lock();
    for (auto it = m_list.rbegin(); it != m_list.rend(); ++it)
        delete *it;
    m_list.clear();
    m_lock.unlock();
    std::vector<ISinglton *>().swap(m_list);
    m_lock.close();
}

int SingltonRegistry::add(ISinglton *singleton)
{
    m_lock.lock();
    m_list.push_back(singleton);
    return m_lock.unlock();
}

void setWorkBeforeSingltonsGo(void (*work)())
{
    g_workBeforeSingltonsGo.store(work);
}

int registerSinglton(ISinglton *singleton)
{
    SingltonRegistry &registry = SingltonRegistry::instance();
    static const bool hooked = [] {
        if (void (*work)() = g_workBeforeSingltonsGo.load())
            std::atexit(work);
        return true;
    }();
    (void)hooked;
    return registry.add(singleton);
}
