#include "domain/RecordList.h"

#include "domain/DomainRecordOps.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

// The list core: m_capacity records' room from operator new, the first m_size records built in
// it through the class's element functions. Growth doubles (at least one), as std::vector's;
// a failed copy while growing or assigning into new storage leaves the list as it was.

namespace {

char *recordAt(void *items, const DomainRecordOps &ops, std::size_t index)
{
    return static_cast<char *>(items) + index * ops.size;
}

std::size_t maximumCount(const DomainRecordOps &ops)
{
    return static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max()) / ops.size;
}

void *allocate(const DomainRecordOps &ops, std::size_t count)
{
    if (count == 0)
        return nullptr;
    if (count > maximumCount(ops))
        throw std::length_error("RecordList: too many records");
    return ::operator new(count *ops.size);
}

void deallocate(void *items)
{
    ::operator delete(items);
}

void destroyRange(const DomainRecordOps &ops, void *items, std::size_t first, std::size_t last)
{
    for (std::size_t i = first; i < last; ++i)
        ops.destroy(recordAt(items, ops, i));
}

// Copies `count` records of `source` into the raw room `target`; on a failed copy the copies
// made so far are destroyed again and the failure passed on.
void copyRange(const DomainRecordOps &ops, const void *source, std::size_t count, void *target)
{
    std::size_t made = 0;
    try {
        for (; made < count; ++made)
            ops.copyConstruct(recordAt(target, ops, made), recordAt(const_cast<void *>(source), ops, made));
    } catch (...) {
        destroyRange(ops, target, 0, made);
        throw;
    }
}

// Copies the `size` records of `from` into the new room `to`, then destroys them and frees
// `from`. On a failed copy `from` is untouched and `to` is freed, after `built` (a record already
// made in `to`, or null) is destroyed.
void relocate(const DomainRecordOps &ops, void *from, std::size_t size, void *to, void *built)
{
    try {
        copyRange(ops, from, size, to);
    } catch (...) {
        if (built)
            ops.destroy(built);
        deallocate(to);
        throw;
    }
    destroyRange(ops, from, 0, size);
    deallocate(from);
}

void assignRecord(const DomainRecordOps &ops, void *target, const void *source)
{
    ops.assign(ops.base(target), ops.base(const_cast<void *>(source)));
}

} // namespace

void RecordListCore::copyFrom(const DomainRecordOps &ops, const RecordListCore &source)
{
    if (source.m_size == 0)
        return;
    void *items = allocate(ops, source.m_size);
    try {
        copyRange(ops, source.m_items, source.m_size, items);
    } catch (...) {
        deallocate(items);
        throw;
    }
    m_items = items;
    m_size = m_capacity = source.m_size;
}

void RecordListCore::assign(const DomainRecordOps &ops, const RecordListCore &source)
{
    if (this == &source)
        return;
    if (source.m_size > m_capacity) {
        // New room holding exactly the copies; the old records go only once all are made.
        RecordListCore copy;
        copy.copyFrom(ops, source);
        release(ops);
        swap(copy);
        return;
    }
    // Assign over the records held, then destroy the surplus or copy the rest behind them.
    const std::size_t common = std::min(m_size, source.m_size);
    for (std::size_t i = 0; i < common; ++i)
        assignRecord(ops, recordAt(m_items, ops, i), recordAt(source.m_items, ops, i));
    if (m_size >= source.m_size) {
        destroyRange(ops, m_items, source.m_size, m_size);
        m_size = source.m_size;
        return;
    }
    for (; m_size < source.m_size; ++m_size)
        ops.copyConstruct(recordAt(m_items, ops, m_size), recordAt(source.m_items, ops, m_size));
}

void RecordListCore::release(const DomainRecordOps &ops) noexcept
{
    destroyRange(ops, m_items, 0, m_size);
    deallocate(m_items);
    m_items = nullptr;
    m_size = m_capacity = 0;
}

void RecordListCore::clear(const DomainRecordOps &ops) noexcept
{
    destroyRange(ops, m_items, 0, m_size);
    m_size = 0;
}

void RecordListCore::reserve(const DomainRecordOps &ops, std::size_t count)
{
    if (count <= m_capacity)
        return;
    void *items = allocate(ops, count);
    relocate(ops, m_items, m_size, items, nullptr);
    m_items = items;
    m_capacity = count;
}

void RecordListCore::resize(const DomainRecordOps &ops, std::size_t count)
{
    if (count <= m_size) {
        destroyRange(ops, m_items, count, m_size);
        m_size = count;
        return;
    }
    reserve(ops, count);
    for (; m_size < count; ++m_size)
        ops.construct(recordAt(m_items, ops, m_size));
}

namespace {
// The room a list of `size` records grows to for one more.
std::size_t grownCapacity(const DomainRecordOps &ops, std::size_t size)
{
    const std::size_t maximum = maximumCount(ops);
    if (size == maximum)
        throw std::length_error("RecordList: too many records");
    const std::size_t capacity = size + std::max<std::size_t>(size, 1);
    return capacity < size || capacity > maximum ? maximum : capacity;
}
} // namespace

void *RecordListCore::appendDefault(const DomainRecordOps &ops)
{
    if (m_size == m_capacity)
        reserve(ops, grownCapacity(ops, m_size));
    void *record = recordAt(m_items, ops, m_size);
    ops.construct(record);
    ++m_size;
    return record;
}

void *RecordListCore::appendCopy(const DomainRecordOps &ops, const void *source)
{
    if (m_size < m_capacity) {
        void *record = recordAt(m_items, ops, m_size);
        ops.copyConstruct(record, source);
        ++m_size;
        return record;
    }
    // Grow: the new record first (the source may be one of the records moving), then the rest.
    const std::size_t capacity = grownCapacity(ops, m_size);
    void *items = allocate(ops, capacity);
    void *record = recordAt(items, ops, m_size);
    try {
        ops.copyConstruct(record, source);
    } catch (...) {
        deallocate(items);
        throw;
    }
    relocate(ops, m_items, m_size, items, record);
    m_items = items;
    m_capacity = capacity;
    ++m_size;
    return record;
}

void RecordListCore::dropLast(const DomainRecordOps &ops) noexcept
{
    --m_size;
    ops.destroy(recordAt(m_items, ops, m_size));
}

void RecordListCore::erase(const DomainRecordOps &ops, std::size_t first, std::size_t last)
{
    if (first >= last)
        return;
    // Records behind the gap are assigned forward, then the tail is destroyed.
    std::size_t to = first;
    for (std::size_t from = last; from < m_size; ++from, ++to)
        assignRecord(ops, recordAt(m_items, ops, to), recordAt(m_items, ops, from));
    destroyRange(ops, m_items, to, m_size);
    m_size = to;
}

void RecordListCore::checkIndex(std::size_t index) const
{
    if (index >= m_size)
        throw std::out_of_range("RecordList::at: index past the end");
}
