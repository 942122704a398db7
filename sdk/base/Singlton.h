// Process-wide singletons made on first use and owned by the singleton
// registry, which deletes them at library unload, the last registered first.
#ifndef MORVANE_BASE_SINGLTON_H
#define MORVANE_BASE_SINGLTON_H

#include "base/OSMutex.h"

#include <atomic>
#include <vector>

class ISinglton
{
public:
    virtual ~ISinglton() {}
};

class SingltonRegistry
{
public:
    // The one registry, made on first use and destroyed with the static objects.
    static SingltonRegistry &instance();

    SingltonRegistry();
    // Deletes every registered object, the last registered first.
    ~SingltonRegistry();
    SingltonRegistry(const SingltonRegistry &) = delete;
    SingltonRegistry &operator=(const SingltonRegistry &) = delete;

    // Appends the object (owned from now on): 0, or -2 when the lock is not
    // valid (appended all the same).
    int add(ISinglton *singleton);

    OSMutex &lock() { return m_lock; }
    size_t size() const { return m_list.size(); }

private:
    OSMutex m_lock;
    std::vector<ISinglton *> m_list;
};

int registerSinglton(ISinglton *singleton);

// Work that must run at the process's end before the registered singletons go (the library's end
// of its release workers and calls under way). The registry is made at the first registration,
// maybe after that work was set as an exit hook, and exit hooks and static objects go in the
// reverse order of their making: when the work is set by then, the first registration sets it as
// an exit hook once more, so it runs before the registry's destruction. The work must be safe to
// run twice.
void setWorkBeforeSingltonsGo(void (*work)());

// Held by a library thread of an object (not an export call: those hold the end's gate) around
// work that uses the process-wide singletons, such as starting a speaker or making a transfer:
// admitted until the end begins (endSingltonUses), which then waits for the admitted ones to
// leave, so that no such work runs while the registry deletes the singletons. Not admitted, the
// work is left undone.
class SingltonUse
{
public:
    SingltonUse();
    ~SingltonUse();
    SingltonUse(const SingltonUse &) = delete;
    SingltonUse &operator=(const SingltonUse &) = delete;
    bool admitted() const { return m_admitted; }

private:
    bool m_admitted = false;
};

// Refuses every later SingltonUse and waits until the admitted ones have left, at most boundMs;
// true when none is left inside. Safe to call more than once (the process's end, the registry's
// destruction).
bool endSingltonUses(int boundMs);

// T derives from Singlton<T>; instance() makes it once and registers it.
template <class T> class Singlton : public ISinglton
{
public:
    static T *instance()
    {
        T *object = s_instance.load(std::memory_order_acquire);
        if (!object) {
            s_creationLock.lock();
            object = s_instance.load(std::memory_order_relaxed);
            if (!object) {
                object = new T;
                s_instance.store(object, std::memory_order_release);
                registerSinglton(object);
            }
            s_creationLock.unlock();
        }
        return object;
    }

private:
    static inline std::atomic<T *> s_instance{nullptr};
    static inline OSMutex s_creationLock;
};

#endif
