#pragma once
// The two text rules and the count rule of every struct conversion: a struct text is read only
// within its field (a field without a zero byte ends at its last byte), a text written into a
// struct is cut to its field less one byte and always ends with a zero byte, and a count is
// held to 0 ... its array's length whichever way it goes.

#include <cstddef>
#include <cstring>
#include <string>

template <size_t N> std::string structText(const char (&field)[N])
{
    return std::string(field, ::strnlen(field, N));
}

template <size_t N> void copyStructText(char (&field)[N], const char *text, size_t length)
{
    const size_t n = length < N - 1 ? length : N - 1;
    std::memcpy(field, text, n);
    field[n] = '\0';
}

template <size_t N> void copyStructText(char (&field)[N], const std::string &text)
{
    copyStructText(field, text.data(), text.size());
}

template <size_t N> void copyStructText(char (&field)[N], const char *text)
{
    copyStructText(field, text, ::strnlen(text, N));
}

// The most items a caller's counted array (element 0 the count, then the items) may hold; a
// larger count, a caller's -1 among them, is refused.
constexpr unsigned kMaxCountedItems = 1024;

inline int clampCount(long long count, int limit)
{
    return count < 0 ? 0 : count > limit ? limit : static_cast<int>(count);
}
