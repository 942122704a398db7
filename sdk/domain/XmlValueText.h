#pragma once

#include <cstddef>

// The text forms of attribute values, independent of the process locale.

// Enough for any double in six-decimal fixed form (at most 309 integer digits).
constexpr std::size_t kXmlRealTextSize = 330;

// "%d".
void xmlIntText(int value, char (&text)[16]);
// "%f" of the value (a float is widened to double first).
void xmlRealText(double value, char (&text)[kXmlRealTextSize]);

// Leading blanks, an optional sign, then decimal digits up to the first other character; no
// digits give 0, values beyond the 32-bit range give its nearest end.
int xmlIntValue(const char *text);
// The leading number of the text as "%f" / "%lf" scan it; no number leaves the value.
void xmlFloatValue(const char *text, float &value);
void xmlDoubleValue(const char *text, double &value);
// "true" or "false" in any letter case; any other text leaves the value.
void xmlBoolValue(const char *text, bool &value);
