#include "base/SplitString.h"

void splitString(const std::string &text, std::vector<std::string> &out, const std::string &delimiter)
{
    if (text.empty())
        return;
    if (delimiter.empty()) {
        out.push_back(text);
        return;
    }
    size_t position = 0;
    size_t found;
    while ((found = text.find(delimiter, position)) != std::string::npos) {
        out.push_back(text.substr(position, found - position));
        position = found + delimiter.size();
    }
    out.push_back(text.substr(position));
}
