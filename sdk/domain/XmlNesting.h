#pragma once
// The element nesting depth of an XML text, found in one pass without recursion, so that a text
// nested too deeply for TinyXML's recursive parser is refused before that parser sees it.

// Deepest element nesting a received text may have: far above any message body, far below what
// the parser's recursion (and the tree's recursive copy and destruction) can take on a thread.
constexpr int kMaxXmlNesting = 1024;

// The most work a received text may cost the parse, counted in parents walked: TinyXML looks
// for a node's document through every parent of the node, so a text costs the sum of its
// nodes' depths. A shallow 4 MB body costs about a million; 1,000 levels each holding a few
// hundred thousand elements would cost some hundred million (seconds of parse).
constexpr long long kMaxXmlParseWork = 1LL << 24;

#include <cstddef>

// Whether a received text is read as UTF-8 (else one byte a character): a byte order mark at its
// start, or a leading declaration without an encoding or with one beginning "UTF-8" or "UTF8" in
// any case, as TinyXML itself would choose for such a text. The parse is handed this choice
// (never left to choose for itself, from declarations or byte order marks anywhere in the text),
// so the scan below and the parse always read the same characters.
bool xmlReadsAsUtf8(const char *text);

// The deepest element nesting TinyXML reaches when it parses the `length` bytes of `text` (with
// at least 8 zero bytes behind them, as the parse is given them) in the reading `utf8` names, or
// `limit` + 1 once it would pass `limit` or the parse would cost more than kMaxXmlParseWork. The scan follows TinyXML's own reading (tags, attribute
// quotes, comments, CDATA, entities, UTF-8 stepping); where it cannot, it counts every '<' not
// followed by '/' as one level deeper, which may refuse a broken text but never lets a deeper one
// through.
int xmlNestingDepth(const char *text, std::size_t length, int limit, bool utf8);
