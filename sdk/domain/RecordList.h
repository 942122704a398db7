#pragma once

// A list of records of class T (the list fields of records, the list records and the mappers'
// list forms): the records side by side in one block of storage, with the part of std::vector's
// interface the code uses (begin/end as T*, size, operator[], at, front/back, push_back,
// emplace_back, pop_back, clear, reserve, resize, erase, ==).
//
// The storage belongs to RecordListCore, one non-template core (RecordList.cpp) that grows,
// copies, assigns and destroys the records through the class's operations (DomainRecordOps:
// its size and element functions, generated once in the record's own source). RecordList<T>
// is a thin typed facade over it, so that no source instantiates growth and copy code per
// record class. Growth, assignment and the failure guarantees are std::vector's.

#include <cstddef>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

class BaseDomain;
struct DomainRecordOps;
template <class T> const DomainRecordOps &domainRecordOps();

class RecordListCore
{
public:
    RecordListCore() noexcept = default;
    RecordListCore(const RecordListCore &) = delete;
    RecordListCore &operator=(const RecordListCore &) = delete;
    ~RecordListCore() = default; // the owner releases the records through their operations

    std::size_t size() const noexcept { return m_size; }
    std::size_t capacity() const noexcept { return m_capacity; }
    bool empty() const noexcept { return m_size == 0; }

    void swap(RecordListCore &other) noexcept
    {
        std::swap(m_items, other.m_items);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }

    // The operations, for the class whose records the list holds (`ops`).
    void copyFrom(const DomainRecordOps &ops, const RecordListCore &source); // into an empty list
    void assign(const DomainRecordOps &ops, const RecordListCore &source);
    void release(const DomainRecordOps &ops) noexcept; // destroys the records and frees the storage
    void clear(const DomainRecordOps &ops) noexcept;   // destroys the records, keeps the storage
    void reserve(const DomainRecordOps &ops, std::size_t count);
    void resize(const DomainRecordOps &ops, std::size_t count);
    void *appendDefault(const DomainRecordOps &ops);                  // gives the new record
    void *appendCopy(const DomainRecordOps &ops, const void *source); // `source` may be in the list
    void dropLast(const DomainRecordOps &ops) noexcept;
    void erase(const DomainRecordOps &ops, std::size_t first, std::size_t last);
    void checkIndex(std::size_t index) const; // std::out_of_range past the end

protected:
    friend struct DomainRecordOps;

    void *m_items = nullptr; // m_capacity records' room, the first m_size of them built
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

template <class T> class RecordList : public RecordListCore
{
public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T &;
    using const_reference = const T &;
    using pointer = T *;
    using const_pointer = const T *;
    using iterator = T *;
    using const_iterator = const T *;

    RecordList() noexcept = default;
    RecordList(const RecordList &other) : RecordListCore() { copyFrom(domainRecordOps<T>(), other); }
    RecordList(RecordList &&other) noexcept : RecordListCore() { swap(other); }
    explicit RecordList(std::size_t count) : RecordListCore() { resize(count); }
    RecordList(std::initializer_list<T> items) : RecordList(items.begin(), items.end()) {}
    template <class It, class = decltype(*std::declval<It &>()), class = decltype(++std::declval<It &>())>
    RecordList(It first, It last) : RecordListCore()
    {
        try {
            for (; first != last; ++first)
                push_back(*first);
        } catch (...) {
            release(domainRecordOps<T>());
            throw;
        }
    }
    ~RecordList() { release(domainRecordOps<T>()); }

    RecordList &operator=(const RecordList &other)
    {
        RecordListCore::assign(domainRecordOps<T>(), other);
        return *this;
    }
    RecordList &operator=(RecordList &&other) noexcept
    {
        RecordList taken(std::move(other));
        swap(taken);
        return *this;
    }
    void swap(RecordList &other) noexcept { RecordListCore::swap(other); }

    T *data() noexcept { return static_cast<T *>(m_items); }
    const T *data() const noexcept { return static_cast<const T *>(m_items); }
    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + m_size; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + m_size; }
    const_iterator cbegin() const noexcept { return data(); }
    const_iterator cend() const noexcept { return data() + m_size; }

    T &operator[](std::size_t index) { return data()[index]; }
    const T &operator[](std::size_t index) const { return data()[index]; }
    T &at(std::size_t index)
    {
        checkIndex(index);
        return data()[index];
    }
    const T &at(std::size_t index) const
    {
        checkIndex(index);
        return data()[index];
    }
    T &front() { return data()[0]; }
    const T &front() const { return data()[0]; }
    T &back() { return data()[m_size - 1]; }
    const T &back() const { return data()[m_size - 1]; }

    void push_back(const T &item) { appendCopy(domainRecordOps<T>(), &item); }
    T &emplace_back() { return *static_cast<T *>(appendDefault(domainRecordOps<T>())); }
    template <class... A> T &emplace_back(A &&...arguments)
    {
        if constexpr (sizeof...(A) == 1 && (std::is_same_v<std::decay_t<A>, T> && ...)) {
            return *static_cast<T *>(appendCopy(domainRecordOps<T>(), &arguments...));
        } else {
            const T item(std::forward<A>(arguments)...);
            return *static_cast<T *>(appendCopy(domainRecordOps<T>(), &item));
        }
    }
    void pop_back() noexcept { dropLast(domainRecordOps<T>()); }
    void clear() noexcept { RecordListCore::clear(domainRecordOps<T>()); }
    void reserve(std::size_t count) { RecordListCore::reserve(domainRecordOps<T>(), count); }
    void resize(std::size_t count) { RecordListCore::resize(domainRecordOps<T>(), count); }
    iterator erase(const_iterator position) { return erase(position, position + 1); }
    iterator erase(const_iterator first, const_iterator last)
    {
        const std::size_t at = static_cast<std::size_t>(first - data());
        RecordListCore::erase(domainRecordOps<T>(), at, static_cast<std::size_t>(last - data()));
        return data() + at;
    }

    friend bool operator==(const RecordList &a, const RecordList &b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i]))
                return false;
        return true;
    }
    friend bool operator!=(const RecordList &a, const RecordList &b) { return !(a == b); }
};
