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

#include <cstdint>
#include <string>
#include <typeinfo>

struct SafePointerNameCount;

// One registry entry: the registered object's address and its holder count.
// The count and address are touched through the compiler's atomic built-ins,
// so that this header needs no <atomic>.
class SafePointerRef
{
public:
    SafePointerRef(uint32_t shard, uint32_t index) : m_count(0), m_shard(shard), m_index(index), m_pointer(nullptr)
    {
    }

    // Count 0 stays 0 and answers 0 (the object is being or has been
    // deleted); otherwise adds 1 and answers the new count.
    int incRef()
    {
        int count = __atomic_load_n(&m_count, __ATOMIC_RELAXED);
        do {
            if (count == 0)
                return 0;
        } while (!__atomic_compare_exchange_n(&m_count, &count, count + 1, true, __ATOMIC_RELAXED,
                                              __ATOMIC_RELAXED));
        return count + 1;
    }
    // Subtracts 1 and answers the new count.
    int decRef() { return __atomic_sub_fetch(&m_count, 1, __ATOMIC_ACQ_REL); }

    int count() const { return __atomic_load_n(&m_count, __ATOMIC_RELAXED); }
    // The entry's slot number within its part of the registry.
    uint32_t index() const { return m_index; }
    uint32_t shard() const { return m_shard; }
    void *pointer() const { return __atomic_load_n(&m_pointer, __ATOMIC_RELAXED); }

private:
    friend class SafePointerRegistry;

    int m_count;
    const uint32_t m_shard;
    const uint32_t m_index;
    void *m_pointer;
};

// The name under which a type is counted and reported, with its count cell
// in the registry's name map once entered (read and written atomically).
struct SafePointerTypeName
{
    explicit SafePointerTypeName(const std::type_info &type);

    std::string name;
    SafePointerNameCount *count = nullptr;
};

// Raised when every entry of the process-wide table is taken. Threads that run jobs catch it,
// fail that job and go on: the table empties again as holders let go. The library's log says so
// once, at the first time.
class SafePointerTableFull : public ZQRuntimeError
{
public:
    using ZQRuntimeError::ZQRuntimeError;
};

// Bounds what one piece of work on this thread (reading one received body) may hold in the
// table: while the scope lives, a registration that would make this thread's entries made and
// not yet released in the scope exceed `limit` raises ZQRuntimeError instead, and the table is
// not touched. Scopes nest; the innermost counts.
class SafePointerShare
{
public:
    explicit SafePointerShare(int limit);
    ~SafePointerShare();
    SafePointerShare(const SafePointerShare &) = delete;
    SafePointerShare &operator=(const SafePointerShare &) = delete;

    // Entries registered in the scope and not released (releases of older ones count too).
    int held() const { return m_held; }

private:
    friend class SafePointerRegistry;
    const int m_limit;
    int m_held = 0;
    SafePointerShare *m_outer;
};

// The process-wide registry's two operations (base/SafePointerRegistry.h holds
// the registry itself). Register: the entry now owned by the caller, with
// count 1; ZQRuntimeError when the table is full (the object is left alone).
// Unregister: frees the entry's slot; ZQRuntimeError when it is already free.
SafePointerRef *safePointerRegister(void *pointer, SafePointerTypeName &type);
void safePointerUnregister(SafePointerRef *entry, SafePointerTypeName &type);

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
        m_entry = safePointerRegister(address(pointer), typeName());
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
            report("not valid pointer in inc_reference ");
        if (m_entry->incRef() == 0)
            report("Already destructed 3");
    }

    void dec_reference()
    {
        if (!m_pointer)
            return;
        if (m_entry->pointer() != address(m_pointer))
            report("not valid pointer in dec_reference");
        if (m_entry->decRef() == 0) {
            delete m_pointer;
            m_pointer = nullptr;
            safePointerUnregister(m_entry, typeName());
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
