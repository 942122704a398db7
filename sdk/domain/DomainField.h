#pragma once

#include "domain/DomainRecordOps.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Field declarations of the record classes. Each macro declares exactly one member, m_<Name>,
// and its get<Name>/set<Name> pair; nothing else is hidden behind them. Defaults other than
// 0, false or empty go in the trailing argument: VM_FIELD(int32_t, Speed, 32).

// Scalars (ints of every width, bool, float, double): get returns the value.
#define VM_FIELD(Type, Name, ...)                                                                            \
public:                                                                                                      \
    Type get##Name() const                                                                                   \
    {                                                                                                        \
        return m_##Name;                                                                                     \
    }                                                                                                        \
    void set##Name(Type value)                                                                               \
    {                                                                                                        \
        m_##Name = value;                                                                                    \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type m_##Name{__VA_ARGS__};                                                                              \
                                                                                                             \
public:

// Texts, nested records and lists: get gives access to the stored value itself, set replaces it
// by assignment (a nested record keeps its own type id); records and lists of records are
// assigned through their class's operations (DomainRecordOps.h), generated in their own source.
#define VM_VALUE(Type, Name, ...)                                                                            \
public:                                                                                                      \
    const Type &get##Name() const                                                                            \
    {                                                                                                        \
        return m_##Name;                                                                                     \
    }                                                                                                        \
    Type &get##Name()                                                                                        \
    {                                                                                                        \
        return m_##Name;                                                                                     \
    }                                                                                                        \
    void set##Name(const Type &value)                                                                        \
    {                                                                                                        \
        domainAssign(m_##Name, value);                                                                       \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type m_##Name{__VA_ARGS__};                                                                              \
                                                                                                             \
public:

#define VM_TEXT(Name, ...) VM_VALUE(std::string, Name, __VA_ARGS__)

// Fixed texts of N bytes: the setter refuses (returns false, keeps the field) a missing text or
// one of more than N-1 characters; it never cuts.
#define VM_FIXED_TEXT(N, Name)                                                                               \
public:                                                                                                      \
    const char *get##Name() const                                                                            \
    {                                                                                                        \
        return m_##Name.c_str();                                                                             \
    }                                                                                                        \
    bool set##Name(const char *value)                                                                        \
    {                                                                                                        \
        return m_##Name.set(value);                                                                          \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    FixedText<N> m_##Name;                                                                                   \
                                                                                                             \
public:

// An inline character array of N bytes: at most N-1 characters and a terminating zero.
template <std::size_t N> class FixedText
{
    static_assert(N > 0, "a fixed text needs room for its terminating zero");

public:
    FixedText() = default;

    bool set(const char *text)
    {
        if (text == nullptr)
            return false;
        const std::size_t length = ::strnlen(text, N);
        if (length > N - 1)
            return false;
        std::memmove(m_chars, text, length + 1);
        return true;
    }
    const char *c_str() const { return m_chars; }
    static constexpr std::size_t capacity() { return N; }

private:
    char m_chars[N] = {};
};

// A nested record or list whose get operation returns a copy instead of access to the stored
// value; set replaces it as VM_VALUE does.
#define VM_VALUE_COPY(Type, Name)                                                                            \
public:                                                                                                      \
    Type get##Name() const                                                                                   \
    {                                                                                                        \
        return m_##Name;                                                                                     \
    }                                                                                                        \
    void set##Name(const Type &value)                                                                        \
    {                                                                                                        \
        domainAssign(m_##Name, value);                                                                       \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type m_##Name;                                                                                           \
                                                                                                             \
public:
