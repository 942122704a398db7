#include "base/DataConverter.h"

#include <cstdio>
#include <cstdlib>
#include <strings.h>

bool DataConverter::toInt(const std::string &text, int &out)
{
    out = atoi(text.c_str());
    return true;
}

bool DataConverter::toString(int value, std::string &out)
{
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    out = text;
    return true;
}

bool DataConverter::toBool(const std::string &text, bool &out)
{
    if (strcasecmp(text.c_str(), "true") == 0) {
        out = true;
        return true;
    }
    if (strcasecmp(text.c_str(), "false") == 0) {
        out = false;
        return true;
    }
    return false;
}

int DataConverter::toInt(const unsigned char *bytes, int n)
{
    if (n <= 0 || !bytes)
        return 0;
    if (n > 4)
        n = 4;
    uint32_t value = 0;
    for (int i = 0; i < n; ++i)
        value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return static_cast<int>(value);
}

int64_t DataConverter::toInt64(const unsigned char *bytes, int n)
{
    if (n <= 0 || !bytes)
        return 0;
    if (n > 8)
        n = 8;
    uint64_t value = 0;
    for (int i = 0; i < n; ++i)
        value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return static_cast<int64_t>(value);
}
