#include "base/Singlton.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace {
std::atomic<void (*)()> g_workBeforeSingltonsGo{nullptr};
// How long the registry's destruction waits for uses under way.
constexpr int kUsesBoundMs = 1000;

// The uses under way and the end's flag. Never destroyed: threads of objects left open may
// still ask during the exit's destruction of static objects.
struct SingltonUses
{
    std::atomic<bool> ending{false};
    std::atomic<int> inside{0};
    std::mutex lock;
    std::condition_variable left;
    // The singletons a registry left to the process's end (kept reachable).
    std::vector<ISinglton *> leftAtEnd;
};

SingltonUses &uses()
{
    static SingltonUses *state = new SingltonUses;
    return *state;
}
} // namespace

SingltonUse::SingltonUse()
{
    SingltonUses &u = uses();
    if (u.ending.load(std::memory_order_seq_cst))
        return;
    // A use counts itself before it reads the flag, the end sets the flag before it reads the
    // count: one of the two sees the other.
    u.inside.fetch_add(1, std::memory_order_seq_cst);
    if (u.ending.load(std::memory_order_seq_cst)) {
        u.inside.fetch_sub(1, std::memory_order_seq_cst);
        std::lock_guard<std::mutex> guard(u.lock);
        u.left.notify_all();
        return;
    }
    m_admitted = true;
}

SingltonUse::~SingltonUse()
{
    if (!m_admitted)
        return;
    SingltonUses &u = uses();
    u.inside.fetch_sub(1, std::memory_order_seq_cst);
    if (u.ending.load(std::memory_order_seq_cst)) {
        // Under the lock, so the end's wake-up is not lost.
        std::lock_guard<std::mutex> guard(u.lock);
        u.left.notify_all();
    }
}

bool endSingltonUses(int boundMs)
{
    SingltonUses &u = uses();
    u.ending.store(true, std::memory_order_seq_cst);
    std::unique_lock<std::mutex> guard(u.lock);
    return u.left.wait_for(guard, std::chrono::milliseconds(boundMs > 0 ? boundMs : 0),
                           [&u] { return u.inside.load(std::memory_order_seq_cst) == 0; });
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
    // The library's end has waited for the uses under way already; when it has not run (no
    // login, no release), the uses get the same moment here. One still inside then (held in a
    // host's callback) would use what is deleted: the objects are left to the process's end.
    if (!endSingltonUses(kUsesBoundMs)) {
        SingltonUses &u = uses();
        std::lock_guard<std::mutex> guard(u.lock);
        u.leftAtEnd.insert(u.leftAtEnd.end(), m_list.begin(), m_list.end());
        m_list.clear();
        return;
    }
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
