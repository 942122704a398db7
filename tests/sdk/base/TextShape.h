// Checks a text against a shape: 'd' stands for one decimal digit, every
// other character for itself (std::regex is avoided to keep test builds lean).
#ifndef TESTS_SDK_BASE_TEXTSHAPE_H
#define TESTS_SDK_BASE_TEXTSHAPE_H

#include <cctype>
#include <string>

inline bool hasShape(const std::string &text, const std::string &shape)
{
    if (text.size() != shape.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool ok =
            shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0 : text[i] == shape[i];
        if (!ok)
            return false;
    }
    return true;
}

#endif
