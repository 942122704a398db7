#pragma once
// The element nesting depth of an XML text, found in one pass without recursion, so that a text
// nested too deeply for TinyXML's recursive parser is refused before that parser sees it.

// Deepest element nesting a received text may have: far above any message body, far below what
// the parser's recursion (and the tree's recursive copy and destruction) can take on a thread.
constexpr int kMaxXmlNesting = 1024;

#include <cstddef>

// The most work a received text may cost the parse beyond reading its bytes, in steps of 10 to
// 20 ns: a fixed part (1,024 levels with a few siblings on each, or one element of 2,900
// attributes) and two steps a byte. Reading the bytes costs TinyXML up to about 160 ms a MiB
// (many small elements); this holds what grows faster than the text (below) to under 100 ms
// plus some 40 ms a MiB, so every text costs a bounded amount per byte.
constexpr long long kXmlParseWorkBase = 1LL << 22;
constexpr long long kXmlParseWorkPerByte = 2;
constexpr long long xmlParseWorkLimit(std::size_t length)
{
    return kXmlParseWorkBase + kXmlParseWorkPerByte * (long long)(length);
}

// The most nodes (elements, attributes, texts, comments and the rest) a received text may make the
// parse build. Each costs the tree 150 to 230 bytes beyond the text it holds, so 16 MiB of tiny
// elements would build over 500 MiB (about 900 MiB resident); at this bound one body takes at
// most about 115 MiB (bench/sdk/protocol/ReplyMemoryBench.cpp), while the largest bodies the
// mappers write (every record at once: 5,000 nodes; a list of 2,000 of the largest record:
// 128,000) build a quarter of it or less. The scan below refuses a text past it.
constexpr long long kMaxXmlNodes = 1LL << 19;

// What grows faster than the text, counted in steps: TinyXML looks for a node's document through
// every parent of the node (a node costs its depth), and checks each attribute against every
// earlier one of its element for a duplicate (an attribute costs the attributes before it, each
// comparison one step and one more for every kXmlNameBytesPerStep bytes of its name).
constexpr long long kXmlNameBytesPerStep = 64;

// Whether a received text is read as UTF-8 (else one byte a character): a byte order mark at its
// start, or a leading declaration without an encoding or with one beginning "UTF-8" or "UTF8" in
// any case, as TinyXML itself would choose for such a text. The parse is handed this choice
// (never left to choose for itself, from declarations or byte order marks anywhere in the text),
// so the scan below and the parse always read the same characters.
bool xmlReadsAsUtf8(const char *text);

// The deepest element nesting TinyXML reaches when it parses the `length` bytes of `text` (with
// at least 8 zero bytes behind them, as the parse is given them) in the reading `utf8` names, or
// `limit` + 1 once it would pass `limit`, the parse would cost more than xmlParseWorkLimit(length)
// or build more than kMaxXmlNodes nodes. The scan follows TinyXML's own reading (tags, attribute
// quotes, comments, CDATA, entities, UTF-8 stepping); where it cannot, it counts every '<' not
// followed by '/' as one level deeper and takes the dearest work and the most nodes the text's
// bytes could hold, which may refuse a broken text but never lets a deeper, dearer or larger one
// through.
int xmlNestingDepth(const char *text, std::size_t length, int limit, bool utf8);

// The work the parse of that text costs as the scan above counts it, neither the nesting nor the
// work nor the nodes limited; with `depth`, also the nesting it found, with `nodes` the nodes.
long long xmlParseWork(const char *text, std::size_t length, bool utf8, int *depth = nullptr,
                       long long *nodes = nullptr);
