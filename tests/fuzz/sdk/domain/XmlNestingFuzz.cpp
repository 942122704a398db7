// Random bytes as a received XML text, two readers side by side: the nesting scan says how deep
// the text nests, TinyXML parses it in the reading the element handle gives it, and the tree it
// built is measured without recursion. A tree deeper than the scan said is a finding (the guard
// let a text through that could run the parse's recursion out of stack), so is one of more nodes
// (the node bound could be passed), and so are a guard that
// counts other levels than the scan without its cost bound, and a crash of the element handle's
// own parse.

#include "../../../sdk/domain/TinyXmlDepth.h"
#include "domain/DomainXmlNode.h"
#include "domain/XmlNesting.h"

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::string padded = text + std::string(8, '\0');
    const bool utf8 = xmlReadsAsUtf8(padded.c_str());
    // The scan without its cost bound, so that texts the bound refuses are compared too, up to
    // a cost the run can afford (some seconds under the sanitizers).
    int said = 0;
    long long nodes = 0;
    const long long work = xmlParseWork(padded.c_str(), size, utf8, &said, &nodes);
    const int guarded = xmlNestingDepth(padded.c_str(), size, kMaxXmlNesting, utf8);
    if (guarded <= kMaxXmlNesting && guarded != said) {
        std::fprintf(stderr, "the guard said %d levels, the scan without a bound %d\n", guarded, said);
        std::abort();
    }
    if (said <= kMaxXmlNesting && work <= (1LL << 24)) {
        TiXmlDocument document;
        document.SetTabSize(0);
        document.Parse(padded.c_str(), nullptr, utf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
        const int built = tinyXmlTreeDepth(document);
        if (built > said) {
            std::fprintf(stderr, "the scan said %d levels (%s), TinyXML built %d\n", said,
                         utf8 ? "UTF-8" : "one byte a character", built);
            std::abort();
        }
        const long long builtNodes = tinyXmlNodeCount(document);
        if (builtNodes > nodes) {
            std::fprintf(stderr, "the scan said %lld nodes (%s), TinyXML built %lld\n", nodes,
                         utf8 ? "UTF-8" : "one byte a character", builtNodes);
            std::abort();
        }
    }
    SafePointer<DomainXmlNode> node;
    DomainXmlNode::parse(text, node);
    return 0;
}
