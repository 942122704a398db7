// The library's reference-counted smart pointer.
//
// Reference counts live in one process-wide registry of entries, not in the
// objects. A SafePointer holds the object's address and its entry; copies
// share the entry, and the holder that drops the count to zero deletes the
// object and gives the entry back. Copies and releases touch only their own
// entry (an atomic count), so holders of different objects never contend.
// Every misuse raises ZQRuntimeError.
#ifndef MORVANE_BASE_SAFEPOINTER_H
#define MORVANE_BASE_SAFEPOINTER_H

#include "base/ZQRuntimeError.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

// One registry entry: the registered object's address and its holder count.
class SafePointerRef
{
public:
    SafePointerRef(uint32_t shard, uint32_t index)
        : m_count(0), m_shard(shard), m_index(index), m_pointer(nullptr)
    {
    }

    // Count 0 stays 0 and answers 0 (the object is being or has been
    // deleted); otherwise adds 1 and answers the new count.
    int incRef()
    {
        int count = m_count.load(std::memory_order_relaxed);
        do {
            if (count == 0)
                return 0;
        } while (!m_count.compare_exchange_weak(count, count + 1, std::memory_order_relaxed));
        return count + 1;
    }
    // Subtracts 1 and answers the new count.
    int decRef() { return m_count.fetch_sub(1, std::memory_order_acq_rel) - 1; }

    int count() const { return m_count.load(std::memory_order_relaxed); }
    // The entry's slot number within its part of the registry.
    uint32_t index() const { return m_index; }
    uint32_t shard() const { return m_shard; }
    void *pointer() const { return m_pointer.load(std::memory_order_relaxed); }

private:
    friend class SafePointerRegistry;

    std::atomic<int> m_count;
    const uint32_t m_shard;
    const uint32_t m_index;
    std::atomic<void *> m_pointer;
};

// The live registrations of one type name, counted apart per registry part
// so that threads registering in different parts do not share a counter.
struct SafePointerNameCount
{
    static constexpr unsigned Parts = 16;
    struct alignas(64) Part
    {
        std::atomic<int> value{0};
    };

    void add(unsigned part, int delta)
    {
        parts[part % Parts].value.fetch_add(delta, std::memory_order_relaxed);
    }
    int total() const;

    Part parts[Parts];
};

// Live registrations per type name, in name order. A name stays once entered.
class SafePointerNameMap
{
public:
    virtual ~SafePointerNameMap();

    // The count of a name, entered with 0 when new; null for an empty name.
    SafePointerNameCount *addName(const std::string &name);
    // The count of a name already entered, else null.
    SafePointerNameCount *findName(const std::string &name);
    // Appends "(NameMapSize=%d)(PointerCount=%d)" and "(%s,%d)" for every name
    // counting more than the threshold.
    void report(std::string &text, int threshold) const;

private:
    std::map<std::string, SafePointerNameCount> m_names;
};

// The name under which a type is counted and reported, with its count cell
// in the name map once entered.
struct SafePointerTypeName
{
    explicit SafePointerTypeName(const std::type_info &type);

    std::string name;
    std::atomic<SafePointerNameCount *> count{nullptr};
};

// The process-wide registry. Its table is split into parts, each with its own
// lock, slot bitmap and free-slot hint; a thread registers in its own part
// (and in the others only when its own is full), so threads that make and
// release objects do not queue behind one lock. Entries are made 128 at a
// time and never freed; the whole table holds at most 20096 of them.
class SafePointerRegistry
{
public:
    static constexpr uint32_t BlockSize = 128;
    static constexpr uint32_t EntryLimit = 20000;
    static constexpr uint32_t ShardCount = SafePointerNameCount::Parts;

    static SafePointerRegistry &instance();

    // The entry now owned by the caller, with count 1; ZQRuntimeError when the
    // table is full beyond its limit (the object is left alone).
    SafePointerRef *registerPointer(void *pointer, SafePointerTypeName &type);
    // Frees the entry's slot; ZQRuntimeError when it is already free.
    void unregisterPointer(SafePointerRef *entry, SafePointerTypeName &type);

    uint32_t entryCount() const { return m_entryCount.load(std::memory_order_relaxed); }

private:
    // A short lock for a part: held only for a bitmap scan, and nearly always
    // taken by the one thread whose part it is.
    class PartLock
    {
    public:
        void lock()
        {
            while (m_taken.exchange(true, std::memory_order_acquire)) {
                while (m_taken.load(std::memory_order_relaxed))
                    yieldOnce();
            }
        }
        void unlock() { m_taken.store(false, std::memory_order_release); }

    private:
        static void yieldOnce();
        std::atomic<bool> m_taken{false};
    };

    struct alignas(64) Shard
    {
        PartLock lock;
        std::vector<SafePointerRef *> entries;
        std::vector<uint32_t> bitmap;
        uint32_t freeHint = 0;
    };

    SafePointerRegistry();
    SafePointerRef *takeSlot(Shard &shard, uint32_t number, bool mayGrow);
    bool reserveBlock();

    Shard m_shards[ShardCount];
    std::atomic<uint32_t> m_entryCount;
    mutable std::mutex m_namesLock;
    SafePointerNameMap m_names;
};

class BaseSafePointer
{
public:
    virtual ~BaseSafePointer() {}
};

template <class T> class SafePointer;
template <class D, class S> SafePointer<D> dynamic_pointer_cast(const SafePointer<S> &source);

template <class T> class SafePointer : public BaseSafePointer
{
public:
    SafePointer() : m_pointer(nullptr), m_entry(nullptr) {}

    explicit SafePointer(T *pointer) : m_pointer(nullptr), m_entry(nullptr)
    {
        if (!pointer)
            report("Construct from NULL original pointer");
        m_entry = SafePointerRegistry::instance().registerPointer(address(pointer), typeName());
        m_pointer = pointer;
    }

    SafePointer(const SafePointer &source) : m_pointer(nullptr), m_entry(nullptr)
    {
        if (!source.m_pointer)
            report("Construct from NULL <T>pointer");
        source.inc_reference();
        m_pointer = source.m_pointer;
        m_entry = source.m_entry;
    }

    // Takes over the source's reference; the source is left empty.
    SafePointer(SafePointer &&source) noexcept : m_pointer(source.m_pointer), m_entry(source.m_entry)
    {
        source.m_pointer = nullptr;
        source.m_entry = nullptr;
    }

    template <class U> SafePointer(const SafePointer<U> &source) : m_pointer(nullptr), m_entry(nullptr)
    {
        if (!source.m_pointer)
            report("Construct from NULL <U>pointer");
        source.inc_reference();
        m_pointer = source.m_pointer;
        m_entry = source.m_entry;
    }

    SafePointer &operator=(const SafePointer &source)
    {
        if (this == &source)
            return *this;
        if (!source.m_pointer)
            report("Assigned NULL <T>pointer");
        dec_reference();
        // Given up: a failed copy below must not give it up a second time.
        m_pointer = nullptr;
        m_entry = nullptr;
        source.inc_reference();
        m_pointer = source.m_pointer;
        m_entry = source.m_entry;
        return *this;
    }

    ~SafePointer() override
    {
        try {
            dec_reference();
        } catch (...) {
            // A broken entry cannot be repaired while unwinding a holder.
        }
    }

    T *operator->() const
    {
        if (!m_pointer)
            report("Use NULL pointer ->");
        return m_pointer;
    }
    T &operator*() const
    {
        if (!m_pointer)
            report("Use NULL pointer *");
        return *m_pointer;
    }
    T *get() const { return m_pointer; }
    // The registry entry (null in a default-constructed pointer).
    const SafePointerRef *entry() const { return m_entry; }

    // Prints "SafePointer Report:<type name> <message>" and raises it.
    [[noreturn]] static void report(const char *message);
    static SafePointerTypeName &typeName()
    {
        // Never destroyed: holders in static objects may be released after it.
        static SafePointerTypeName *name = new SafePointerTypeName(typeid(T));
        return *name;
    }

private:
    template <class U> friend class SafePointer;
    template <class D, class S> friend SafePointer<D> dynamic_pointer_cast(const SafePointer<S> &source);

    SafePointer(T *pointer, SafePointerRef *entry) : m_pointer(pointer), m_entry(entry) {}

    static void *address(T *pointer)
    {
        return const_cast<void *>(static_cast<const volatile void *>(pointer));
    }

    void inc_reference() const
    {
        if (!m_entry)
            report("Already destructed 1");
        if (m_entry->pointer() != address(m_pointer))
            throw ZQRuntimeError(std::string("not valid pointer in inc_reference "));
        if (m_entry->incRef() == 0)
            report("Already destructed 3");
    }

    void dec_reference()
    {
        if (!m_pointer)
            return;
        if (m_entry->pointer() != address(m_pointer))
            throw ZQRuntimeError(std::string("not valid pointer in dec_reference"));
        if (m_entry->decRef() == 0) {
            delete m_pointer;
            m_pointer = nullptr;
            SafePointerRegistry::instance().unregisterPointer(m_entry, typeName());
        }
    }

    T *m_pointer;
    SafePointerRef *m_entry;
};

// Prints the report line to standard output and raises ZQRuntimeError with it.
[[noreturn]] void safePointerReport(const std::string &typeName, const char *message);

template <class T> void SafePointer<T>::report(const char *message)
{
    safePointerReport(typeName().name, message);
}

// Down-cast by the object's dynamic type; the result shares the source's entry.
template <class D, class S> SafePointer<D> dynamic_pointer_cast(const SafePointer<S> &source)
{
    if (!source.m_pointer)
        SafePointer<S>::report("dynamic pointer cast NULL pointer");
    source.inc_reference();
    D *derived = dynamic_cast<D *>(source.m_pointer);
    if (!derived) {
        // Give the reference taken above back through the source's own release.
        SafePointer<S> giveBack(source.m_pointer, source.m_entry);
        giveBack.dec_reference();
        giveBack.m_pointer = nullptr;
        throw ZQRuntimeError("can't dynmic_cast!,src type is(" + SafePointer<S>::typeName().name +
                             "),dest type is(" + SafePointer<D>::typeName().name + ")");
    }
    return SafePointer<D>(derived, source.m_entry);
}

#endif
