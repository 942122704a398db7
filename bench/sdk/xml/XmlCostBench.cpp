// What a received XML text costs the element handle's parse (the cost scan, TinyXML's parse and
// the tree's deletion) for the dearest shapes the parse-cost bound lets through, at 16 MiB (the
// protocol's largest body) and at the bound's fixed part, beside a real body of records and
// TinyXML alone on an element of 20,000 attributes, which the bound refuses.
#include "domain/DomainFactory.h"
#include "domain/DomainRecordOps.h"
#include "domain/DomainXmlNode.h"
#include "domain/XmlNesting.h"
#include "xml/DomainXmlFactory.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <cmath>
#include <memory>
#include <string>

namespace {
constexpr std::size_t kMiB = 1024 * 1024;

std::string repeated(const std::string &piece, std::size_t n)
{
    std::string s;
    s.reserve(piece.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        s += piece;
    return s;
}

std::string attributes(std::size_t n)
{
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += " a" + std::to_string(i) + "=\"\"";
    return s;
}

// Filled up to `size` bytes with a text run inside the root.
std::string filled(const std::string &head, const std::string &tail, std::size_t size)
{
    const std::size_t used = head.size() + tail.size() + 7;
    return head + "<t>" + std::string(size > used ? size - used : 0, 'x') + "</t>" + tail;
}

// One element of as many attributes as the bound lets through in `size` bytes.
std::string wideAtBound(std::size_t size)
{
    const auto n = std::size_t(std::sqrt(2.0 * double(xmlParseWorkLimit(size))) * 0.98);
    return filled("<r><e" + attributes(n) + "/>", "</r>", size);
}

// 1,000 levels over as many elements as the bound lets through in `size` bytes.
std::string deepAtBound(std::size_t size)
{
    const std::size_t n = std::size_t(double(xmlParseWorkLimit(size)) * 0.98) / 1001 - 1000;
    return filled(repeated("<a>", 1000) + repeated("<b/>", n), repeated("</a>", 1000), size);
}

std::string tinyElements(std::size_t size)
{
    return "<r>" + repeated("<a/>", (size - 8) / 4) + "</r>";
}

// Every record of the catalogue with its defaults, as its mapper writes it, repeated to `size`.
std::string recordsBody(std::size_t size)
{
    std::string records;
    for (std::size_t g = 0; g < kDomainXmlCatalogueGroupCount; ++g) {
        for (std::size_t i = 0; i < kDomainXmlCatalogueGroups[g]->size; ++i) {
            const DomainCatalogueRow *row = findDomainCatalogueRow(kDomainXmlCatalogueGroups[g]->rows[i].typeId);
            if (row == nullptr || !row->byName)
                continue;
            std::unique_ptr<BaseDomain> record(row->ops().create());
            SafePointer<DomainXmlNode> node;
            std::string text;
            if (DomainXmlFactory::domainToXmlNode(row->name, record.get(), node) && DomainXmlNode::print(node, text))
                records += text;
        }
    }
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Parameters Version=\"1\">\n";
    while (body.size() + records.size() < size - 16)
        body += records;
    return body + "</Parameters>\n";
}

void report(benchmark::State &state, const std::string &text)
{
    const std::string padded = text + std::string(8, '\0');
    const long long work = xmlParseWork(padded.c_str(), text.size(), xmlReadsAsUtf8(padded.c_str()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["MiB"] = double(text.size()) / kMiB;
    state.counters["steps"] = double(work);
    state.counters["bound"] = double(xmlParseWorkLimit(text.size()));
    // Seconds a MiB, from the mean time of one parse.
    state.counters["s_per_MiB"] = benchmark::Counter(double(text.size()) / kMiB * double(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void parseText(benchmark::State &state, const std::string &text, bool parses)
{
    for (auto _ : state) {
        SafePointer<DomainXmlNode> node;
        if (DomainXmlNode::parse(text, node) != parses)
            state.SkipWithError("the parse gave another answer");
    }
    report(state, text);
}

void BM_Parse_TinyElements16MiB(benchmark::State &state)
{
    static const std::string text = tinyElements(16 * kMiB);
    parseText(state, text, true);
}
void BM_Parse_AttributesAtBound16MiB(benchmark::State &state)
{
    static const std::string text = wideAtBound(16 * kMiB);
    parseText(state, text, true);
}
void BM_Parse_DeepAtBound16MiB(benchmark::State &state)
{
    static const std::string text = deepAtBound(16 * kMiB);
    parseText(state, text, true);
}
void BM_Parse_RecordsBody16MiB(benchmark::State &state)
{
    static const std::string text = recordsBody(16 * kMiB);
    parseText(state, text, true);
}
void BM_Parse_AttributesAtFixedBound(benchmark::State &state)
{
    static const std::string text = wideAtBound(0);
    parseText(state, text, true);
}
void BM_Parse_DeepAtFixedBound(benchmark::State &state)
{
    static const std::string text = deepAtBound(0);
    parseText(state, text, true);
}
void BM_Parse_Attributes20000Refused(benchmark::State &state)
{
    static const std::string text = "<e" + attributes(20000) + "/>";
    parseText(state, text, false);
}
// TinyXML alone on the text above: what the bound saves.
void BM_TinyXml_Attributes20000(benchmark::State &state)
{
    static const std::string text = "<e" + attributes(20000) + "/>";
    for (auto _ : state) {
        TiXmlDocument document;
        document.SetTabSize(0);
        document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    }
    report(state, text);
}

BENCHMARK(BM_Parse_TinyElements16MiB)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Parse_AttributesAtBound16MiB)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Parse_DeepAtBound16MiB)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Parse_RecordsBody16MiB)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Parse_AttributesAtFixedBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_DeepAtFixedBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse_Attributes20000Refused)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyXml_Attributes20000)->Unit(benchmark::kMillisecond)->Iterations(2);
} // namespace
