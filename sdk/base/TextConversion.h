// Text conversions between GBK (code page 936), UTF-8 and wide text.
//
// Each returns the number of wide characters or UTF-8 bytes produced, 0 on
// failure (the output is then empty). Bytes that are not valid in the source
// encoding become U+FFFD.
#ifndef MORVANE_BASE_TEXTCONVERSION_H
#define MORVANE_BASE_TEXTCONVERSION_H

#include <string>

int gbkToWide(const std::string &text, std::wstring &out);
int utf8ToWide(const std::string &text, std::wstring &out);
int wideToUtf8(const std::wstring &text, std::string &out);

#endif
