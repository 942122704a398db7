#include "base/SafePointer.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>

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
} // namespace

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

int *SafePointerNameMap::addName(const std::string &name)
{
    if (name.empty())
        return nullptr;
    return &m_names.try_emplace(name, 0).first->second;
}

int *SafePointerNameMap::findName(const std::string &name)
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
        sum += entry.second;
    char piece[256];
    snprintf(piece, sizeof piece, "(NameMapSize=%d)(PointerCount=%d)", static_cast<int>(m_names.size()), sum);
    text += piece;
    for (const auto &entry : m_names) {
        if (entry.second > threshold) {
            snprintf(piece, sizeof piece, "(%s,%d)", entry.first.c_str(), entry.second);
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

SafePointerRegistry::SafePointerRegistry() : m_freeHint(0)
{
    m_entries.reserve(BlockSize);
    for (uint32_t i = 0; i < BlockSize; ++i)
        m_entries.push_back(new SafePointerRef(i));
    m_bitmap.assign(BlockSize / 32, 0);
}

uint32_t SafePointerRegistry::entryCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<uint32_t>(m_entries.size());
}

SafePointerRef *SafePointerRegistry::registerPointer(void *pointer, SafePointerTypeName &type)
{
    std::unique_lock<std::mutex> guard(m_lock);
    const uint32_t words = static_cast<uint32_t>(m_bitmap.size());
    const uint32_t hintWord = m_freeHint / 32;
    int64_t slot = -1;
    // The word of the slot freed last, then the words after it, then those before it.
    if (m_bitmap[hintWord] != 0xFFFFFFFFu) {
        slot = hintWord * 32 + lowestClearBit(m_bitmap[hintWord]);
    } else {
        for (uint32_t w = hintWord + 1; slot < 0 && w < words; ++w) {
            if (m_bitmap[w] != 0xFFFFFFFFu)
                slot = w * 32 + lowestClearBit(m_bitmap[w]);
        }
        for (uint32_t w = 0; slot < 0 && w < hintWord; ++w) {
            if (m_bitmap[w] != 0xFFFFFFFFu)
                slot = w * 32 + lowestClearBit(m_bitmap[w]);
        }
    }
    if (slot < 0) {
        if (m_entries.size() > EntryLimit) {
            std::string text = "too much safe poniter";
            m_names.report(text, 50);
            guard.unlock();
            throw ZQRuntimeError(text);
        }
        slot = static_cast<int64_t>(m_entries.size());
        for (uint32_t i = 0; i < BlockSize; ++i)
            m_entries.push_back(new SafePointerRef(static_cast<uint32_t>(slot) + i));
        m_bitmap.resize(m_bitmap.size() + BlockSize / 32, 0);
    }
    m_bitmap[slot / 32] |= 1u << (slot % 32);
    SafePointerRef *entry = m_entries[slot];
    entry->m_pointer.store(pointer, std::memory_order_relaxed);
    entry->m_count.store(1, std::memory_order_relaxed);
    if (!type.count)
        type.count = m_names.addName(type.name);
    if (type.count)
        ++*type.count;
    return entry;
}

void SafePointerRegistry::unregisterPointer(SafePointerRef *entry, SafePointerTypeName &type)
{
    std::unique_lock<std::mutex> guard(m_lock);
    const uint32_t index = entry->m_index;
    const uint32_t bit = 1u << (index % 32);
    if (!(m_bitmap[index / 32] & bit)) {
        char text[64];
        snprintf(text, sizeof text, "double free poniter(0x%08x)",
                 static_cast<unsigned>(reinterpret_cast<uintptr_t>(entry->pointer())));
        guard.unlock();
        throw ZQRuntimeError(std::string(text));
    }
    m_bitmap[index / 32] &= ~bit;
    entry->m_pointer.store(nullptr, std::memory_order_relaxed);
    m_freeHint = index;
    // A release through a type that was never registered leaves the counts alone.
    if (!type.count)
        type.count = m_names.findName(type.name);
    if (type.count)
        --*type.count;
}
