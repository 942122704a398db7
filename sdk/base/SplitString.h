// Cuts a text at a delimiter.
#ifndef MORVANE_BASE_SPLITSTRING_H
#define MORVANE_BASE_SPLITSTRING_H

#include <string>
#include <vector>

// Appends the pieces of text between the delimiters to out: an empty text
// gives nothing, otherwise one piece more than there are delimiters (empty
// pieces included). An empty delimiter gives the whole text as one piece.
void splitString(const std::string &text, std::vector<std::string> &out, const std::string &delimiter);

#endif
