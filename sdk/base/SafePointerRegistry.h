// The process-wide registry behind SafePointer: reference-count entries in
// parts with their own locks, and the live registrations per type name.
// Only SafePointer.cpp, the body reader's share and the tests need it; holders see
// SafePointer.h alone.
#ifndef MORVANE_BASE_SAFEPOINTERREGISTRY_H
#define MORVANE_BASE_SAFEPOINTERREGISTRY_H

#include "base/SafePointer.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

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
    // The most entries the table ever holds: blocks are added while it holds at most EntryLimit.
    static constexpr uint32_t TableSize = (EntryLimit / BlockSize + 1) * BlockSize;
    // What one received body may hold of it: a sixteenth. A body's records are its top-level
    // elements (list items live inside their list's record), so the largest a device sends hold
    // a few hundred, and fifteen bodies at their share still leave room for everything else.
    static constexpr int BodyShare = int(TableSize / 16);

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

#endif
