#pragma once
// The element nesting depth of an XML text, found in one pass without recursion, so that a text
// nested too deeply for TinyXML's recursive parser is refused before that parser sees it.

// Deepest element nesting a received text may have: far above any message body, far below what
// the parser's recursion (and the tree's recursive copy and destruction) can take on a thread.
constexpr int kMaxXmlNesting = 1024;

#include <cstddef>

// The deepest element nesting TinyXML reaches when it parses the `length` bytes of `text` (with
// at least 8 zero bytes behind them, as the parse is given them), or `limit` + 1 once it would
// pass `limit`. The scan follows TinyXML's own reading (tags, attribute quotes, comments, CDATA,
// entities, the UTF-8 stepping a declaration or byte order mark selects); where it cannot, it
// counts every later '<' not followed by '/' as one level deeper, which may refuse a broken
// text but never lets a deeper one through.
int xmlNestingDepth(const char *text, std::size_t length, int limit);
