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

// Where accessors are compiled. Every mapper row takes accessors' addresses, and an inline
// function whose address is taken is compiled again in every source that takes it; a mapper
// source spent most of its time on them. So with GCC an accessor is compiled once, in its
// record's own source, which defines VM_RECORD_SOURCE and then includes the headers of its
// classes directly (include level 1: the records they nest are compiled in theirs). Everywhere
// else its body only serves for inlining and its address names that one copy (gnu_inline).
// Classes written in a source file itself keep plain inline accessors, as other compilers do.
#if defined(__GNUC__) && !defined(__clang__)
#define VM_ACCESSOR VM_ACCESSOR_AT(__INCLUDE_LEVEL__)
#define VM_ACCESSOR_AT(level) VM_ACCESSOR_AT_LEVEL(level)
#define VM_ACCESSOR_AT_LEVEL(level)                                                                          \
    VM_ACCESSOR_PICK(VM_ACCESSOR_LEVEL_##level, __attribute__((gnu_inline)) inline, ~)
#define VM_ACCESSOR_PICK(...) VM_ACCESSOR_SECOND(__VA_ARGS__)
#define VM_ACCESSOR_SECOND(first, second, ...) second
// Levels with their own linkage expand to "~, <linkage>" and so move it into second place.
#define VM_ACCESSOR_LEVEL_0 ~, inline
#ifdef VM_RECORD_SOURCE
#define VM_ACCESSOR_LEVEL_1 ~, __attribute__((used)) inline
#endif
#else
#define VM_ACCESSOR inline
#endif

// Scalars (ints of every width, bool, float, double): get returns the value.
#define VM_FIELD(Type, Name, ...)                                                                            \
public:                                                                                                      \
    VM_ACCESSOR Type get##Name() const                                                                       \
    {                                                                                                        \
        return m_##Name;                                                                                     \
    }                                                                                                        \
    VM_ACCESSOR void set##Name(Type value)                                                                   \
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
#define VM_VALUE(Type, Name, ...) VM_STORED_VALUE(Type, Type, Name, __VA_ARGS__)

// Texts: the stored value is a DomainText, a std::string whose copy, assignment and
// destruction are compiled once (DomainRecordOps.cpp) instead of inline in the copy code of
// every record holding texts; get and set speak std::string as VM_VALUE's do.
#define VM_TEXT(Name, ...) VM_STORED_VALUE(std::string, DomainText, Name, __VA_ARGS__)

// A value of type Type stored as Stored (Type itself, or a class derived from it).
#define VM_STORED_VALUE(Type, Stored, Name, ...)                                                             \
public:                                                                                                      \
    VM_ACCESSOR const Type &get##Name() const                                                                \
    {                                                                                                        \
        return m_##Name;                                                                                     \
    }                                                                                                        \
    VM_ACCESSOR Type &get##Name()                                                                            \
    {                                                                                                        \
        return m_##Name;                                                                                     \
    }                                                                                                        \
    VM_ACCESSOR void set##Name(const Type &value)                                                            \
    {                                                                                                        \
        domainAssign<Type>(m_##Name, value);                                                                 \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Stored m_##Name{__VA_ARGS__};                                                                            \
                                                                                                             \
public:

class DomainText : public std::string
{
public:
    DomainText() noexcept = default;
    DomainText(const char *text); // a default text
    DomainText(const DomainText &other);
    DomainText(DomainText &&other) noexcept;
    DomainText &operator=(const DomainText &other);
    DomainText &operator=(DomainText &&other) noexcept;
    ~DomainText();
    using std::string::operator=;
};

// Fixed texts of N bytes: the setter refuses (returns false, keeps the field) a missing text or
// one of more than N-1 characters; it never cuts.
#define VM_FIXED_TEXT(N, Name)                                                                               \
public:                                                                                                      \
    VM_ACCESSOR const char *get##Name() const                                                                \
    {                                                                                                        \
        return m_##Name.c_str();                                                                             \
    }                                                                                                        \
    VM_ACCESSOR bool set##Name(const char *value)                                                            \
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
    VM_ACCESSOR Type get##Name() const                                                                       \
    {                                                                                                        \
        return m_##Name;                                                                                     \
    }                                                                                                        \
    VM_ACCESSOR void set##Name(const Type &value)                                                            \
    {                                                                                                        \
        domainAssign(m_##Name, value);                                                                       \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type m_##Name;                                                                                           \
                                                                                                             \
public:
