#pragma once
// A PTZ operation text "(code,a,b,...)": built from ints, and read back. Reading takes the part
// between the first "(" (which must not be the last character) and the next ")", splits it at
// ",", and accepts 1 to 21 items; item 0 is the op code, items 1 to 20 are read like atoi and
// items not in the text are -1.

#include <array>
#include <initializer_list>
#include <string>

class PTZOperationText
{
public:
    static constexpr int kMaxItems = 21;

    static std::string make(std::initializer_list<int> items);

    // False when the text cannot be read (the items are then all -1).
    bool parse(const std::string &text);
    int itemCount() const { return m_count; }
    // Item i (0 the op code); -1 for an item the text did not hold or an index out of range.
    int item(int i) const { return i >= 0 && i < kMaxItems ? m_items[size_t(i)] : -1; }

private:
    std::array<int, kMaxItems> m_items{};
    int m_count = 0;
};
