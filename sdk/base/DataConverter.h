// Conversions between texts, little-endian byte arrays and numbers.
#ifndef MORVANE_BASE_DATACONVERTER_H
#define MORVANE_BASE_DATACONVERTER_H

#include <cstdint>
#include <string>

class DataConverter
{
public:
    // atoi of the text; always true.
    static bool toInt(const std::string &text, int &out);
    // The int in decimal; always true.
    static bool toString(int value, std::string &out);
    // "true"/"false" in any letter case; anything else returns false and leaves out alone.
    static bool toBool(const std::string &text, bool &out);
    // The first n bytes (1 to 4) as an unsigned little-endian number; n <= 0 gives 0.
    static int toInt(const unsigned char *bytes, int n);
    // The same for 1 to 8 bytes.
    static int64_t toInt64(const unsigned char *bytes, int n);
};

#endif
