#include "base/SafePointerRegistry.h"

#include "base/DebugPrint.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <sched.h>

namespace {
std::string readableName(const std::type_info &type)
{
    int status = 0;
    char *name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = (status == 0 && name) ? name : type.name();
    std::free(name);
    return result;
}

int lowestClearBit(uint32_t word)
{
    return __builtin_ctz(~word);
}

// The share the work on this thread registers under (null outside any).
thread_local SafePointerShare *currentShare = nullptr;
} // namespace

SafePointerShare::SafePointerShare(int limit) : m_limit(limit), m_outer(currentShare)
{
    currentShare = this;
}

SafePointerShare::~SafePointerShare()
{
    currentShare = m_outer;
}

SafePointerTypeName::SafePointerTypeName(const std::type_info &type) : name(readableName(type))
{
}

void safePointerReport(const std::string &typeName, const char *message)
{
    const std::string text = "SafePointer Report:" + typeName + " " + message;
    fprintf(stdout, "%s\n", text.c_str());
    fflush(stdout);
    throw ZQRuntimeError(text);
}

SafePointerNameMap::~SafePointerNameMap() = default;

int SafePointerNameCount::total() const
{
    int sum = 0;
    for (const Part &part : parts)
        sum += part.value.load(std::memory_order_relaxed);
    return sum;
}

SafePointerNameCount *SafePointerNameMap::addName(const std::string &name)
{
    if (name.empty())
        return nullptr;
    return &m_names.try_emplace(name).first->second;
}

SafePointerNameCount *SafePointerNameMap::findName(const std::string &name)
{
    if (name.empty())
        return nullptr;
    auto it = m_names.find(name);
    return it == m_names.end() ? nullptr : &it->second;
}

void SafePointerNameMap::report(std::string &text, int threshold) const
{
    int sum = 0;
    for (const auto &entry : m_names)
        sum += entry.second.total();
    char piece[256];
    snprintf(piece, sizeof piece, "(NameMapSize=%d)(PointerCount=%d)", static_cast<int>(m_names.size()), sum);
    text += piece;
    for (const auto &entry : m_names) {
        const int count = entry.second.total();
        if (count > threshold) {
            snprintf(piece, sizeof piece, "(%s,%d)", entry.first.c_str(), count);
            text += piece;
        }
    }
}

SafePointerRegistry &SafePointerRegistry::instance()
{
    // Made on first use and never destroyed: holders may outlive static destruction.
    static SafePointerRegistry *registry = new SafePointerRegistry;
    return *registry;
}

void SafePointerRegistry::PartLock::yieldOnce()
{
    sched_yield();
}

SafePointerRegistry::SafePointerRegistry() : m_entryCount(0)
{
}

bool SafePointerRegistry::reserveBlock()
{
    uint32_t count = m_entryCount.load(std::memory_order_relaxed);
    do {
        if (count > EntryLimit)
            return false;
    } while (!m_entryCount.compare_exchange_weak(count, count + BlockSize, std::memory_order_relaxed));
    return true;
}

// A free slot of the shard (its lock held): the word of the slot freed last,
// then the words after it, then those before it; a new block when all are
// taken and the table may still grow. Null when none.
SafePointerRef *SafePointerRegistry::takeSlot(Shard &shard, uint32_t number, bool mayGrow)
{
    const uint32_t words = static_cast<uint32_t>(shard.bitmap.size());
    int64_t slot = -1;
    if (words > 0) {
        const uint32_t hintWord = shard.freeHint / 32;
        if (shard.bitmap[hintWord] != 0xFFFFFFFFu) {
            slot = hintWord * 32 + lowestClearBit(shard.bitmap[hintWord]);
        } else {
            for (uint32_t w = hintWord + 1; slot < 0 && w < words; ++w) {
                if (shard.bitmap[w] != 0xFFFFFFFFu)
                    slot = w * 32 + lowestClearBit(shard.bitmap[w]);
            }
            for (uint32_t w = 0; slot < 0 && w < hintWord; ++w) {
                if (shard.bitmap[w] != 0xFFFFFFFFu)
                    slot = w * 32 + lowestClearBit(shard.bitmap[w]);
            }
        }
    }
    if (slot < 0) {
        if (!mayGrow || !reserveBlock())
            return nullptr;
        slot = static_cast<int64_t>(shard.entries.size());
        for (uint32_t i = 0; i < BlockSize; ++i)
            shard.entries.push_back(new SafePointerRef(number, static_cast<uint32_t>(slot) + i));
        shard.bitmap.resize(shard.bitmap.size() + BlockSize / 32, 0);
    }
    shard.bitmap[slot / 32] |= 1u << (slot % 32);
    return shard.entries[slot];
}

SafePointerRef *SafePointerRegistry::registerPointer(void *pointer, SafePointerTypeName &type)
{
    static std::atomic<uint32_t> nextHome{0};
    thread_local const uint32_t home = nextHome.fetch_add(1, std::memory_order_relaxed) % ShardCount;

    SafePointerShare *share = currentShare;
    if (share && share->m_held >= share->m_limit)
        throw ZQRuntimeError("safe pointer share used up(" + std::to_string(share->m_limit) + ")," +
                             type.name);

    SafePointerRef *entry = nullptr;
    {
        std::lock_guard<PartLock> guard(m_shards[home].lock);
        entry = takeSlot(m_shards[home], home, true);
        if (entry) {
            __atomic_store_n(&entry->m_pointer, pointer, __ATOMIC_RELAXED);
            __atomic_store_n(&entry->m_count, 1, __ATOMIC_RELAXED);
        }
    }
    // The table may not grow: any free slot in another part will do.
    for (uint32_t i = 1; !entry && i < ShardCount; ++i) {
        const uint32_t number = (home + i) % ShardCount;
        std::lock_guard<PartLock> guard(m_shards[number].lock);
        entry = takeSlot(m_shards[number], number, false);
        if (entry) {
            __atomic_store_n(&entry->m_pointer, pointer, __ATOMIC_RELAXED);
            __atomic_store_n(&entry->m_count, 1, __ATOMIC_RELAXED);
        }
    }
    if (!entry) {
        std::string text = "too much safe poniter";
        {
            std::lock_guard<std::mutex> guard(m_namesLock);
            m_names.report(text, 50);
        }
        static std::atomic<bool> told{false};
        if (!told.exchange(true))
            writeDiagnostic(
                ("SafePointer table full: the jobs that meet it fail and their threads go on; " + text + "\n")
                    .c_str());
        throw SafePointerTableFull(text);
    }
    if (share)
        ++share->m_held;

    SafePointerNameCount *count = __atomic_load_n(&type.count, __ATOMIC_ACQUIRE);
    if (!count) {
        std::lock_guard<std::mutex> guard(m_namesLock);
        count = m_names.addName(type.name);
        __atomic_store_n(&type.count, count, __ATOMIC_RELEASE);
    }
    if (count)
        count->add(entry->m_shard, 1);
    return entry;
}

void SafePointerRegistry::unregisterPointer(SafePointerRef *entry, SafePointerTypeName &type)
{
    {
        Shard &shard = m_shards[entry->m_shard];
        std::unique_lock<PartLock> guard(shard.lock);
        const uint32_t index = entry->m_index;
        const uint32_t bit = 1u << (index % 32);
        if (!(shard.bitmap[index / 32] & bit)) {
            char text[64];
            snprintf(text, sizeof text, "double free poniter(0x%08x)",
                     static_cast<unsigned>(reinterpret_cast<uintptr_t>(entry->pointer())));
            guard.unlock();
            throw ZQRuntimeError(std::string(text));
        }
        shard.bitmap[index / 32] &= ~bit;
        __atomic_store_n(&entry->m_pointer, static_cast<void *>(nullptr), __ATOMIC_RELAXED);
        shard.freeHint = index;
    }
    if (SafePointerShare *share = currentShare)
        --share->m_held;
    // A release through a type that was never registered leaves the counts alone.
    SafePointerNameCount *count = __atomic_load_n(&type.count, __ATOMIC_ACQUIRE);
    if (!count) {
        std::lock_guard<std::mutex> guard(m_namesLock);
        count = m_names.findName(type.name);
        if (count)
            __atomic_store_n(&type.count, count, __ATOMIC_RELEASE);
    }
    if (count)
        count->add(entry->m_shard, -1);
}

SafePointerRef *safePointerRegister(void *pointer, SafePointerTypeName &type)
{
    return SafePointerRegistry::instance().registerPointer(pointer, type);
}

void safePointerUnregister(SafePointerRef *entry, SafePointerTypeName &type)
{
    SafePointerRegistry::instance().unregisterPointer(entry, type);
}
