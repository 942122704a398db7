// The largest message of the camera configuration road, a perimeter rule with 32 regions of
// full detection data (20480 bytes of cells each), converted struct -> record -> body ->
// record -> struct, against a raw TinyXML parse and print of the same body in the same run.
// Goal: the road within 1.5x of the raw parse and print.

#include "api/AnalysisRuleConversion.h"
#include "domain/DomainFactory.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "xml/DomainXmlFactory.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <cstring>
#include <memory>
#include <string>

namespace {
using Node = SafePointer<DomainXmlNode>;
const char *const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

std::unique_ptr<PerimeterParamInfo> largestRule()
{
    auto rule = std::make_unique<PerimeterParamInfo>();
    std::memset(rule.get(), 0, sizeof(PerimeterParamInfo));
    std::strcpy(rule->Event.SourceName, "north fence");
    rule->Event.EnableFlag = 1;
    rule->Event.ScheduleCount = 168;
    for (int i = 0; i < 168; ++i)
        rule->Event.ScheduleTimeList[i] = {i % 7, i * 60, i * 60 + 59};
    rule->Event.LinkageCount = 10;
    rule->Event.AlarmOutCount = 10;
    rule->RegionCount = 32;
    for (int r = 0; r < 32; ++r) {
        PerimeterRegionInfo &region = rule->Regions[r];
        region.Sensitivity = 80;
        region.Region.PointCount = 10;
        for (int p = 0; p < 10; ++p)
            region.Region.Points[p] = {0.125f * p, 0.03125f * r}; // exact in the printed form
        region.DetectionAreaV2.WidthCellNumber = 160;
        region.DetectionAreaV2.HighCellNumber = 128;
        region.DetectionAreaV2.DataLength = 20480;
        for (int c = 0; c < 20480; ++c)
            region.DetectionAreaV2.Data[c] = static_cast<char>((c * 7 + r) & 0xFF);
    }
    return rule;
}

std::string writeBody(const PerimeterParam &record)
{
    Node root(new DomainXmlNode("Parameters"));
    root->setProperty("Version", 1);
    Node node;
    DomainXmlFactory::domainToXmlNode("PerimeterParam", const_cast<PerimeterParam *>(&record), node);
    root->adoptChildNode(node);
    std::string text;
    DomainXmlNode::print(root, text);
    return kDeclaration + text;
}

bool readBody(const std::string &text, PerimeterParam &record)
{
    Node root;
    if (!DomainXmlNode::parse(text, root))
        return false;
    DomainXmlNodeList children;
    root->getChildNodeList(children);
    std::string name = "PerimeterParam";
    return !children.empty() && DomainXmlFactory::xmlNodeToDomain(children[0], name, &record);
}

void BM_RuleRoad(benchmark::State &state)
{
    const auto in = largestRule();
    auto out = std::make_unique<PerimeterParamInfo>();
    for (auto _ : state) {
        PerimeterParam sent;
        structToRecord(in.get(), &sent);
        const std::string body = writeBody(sent);
        PerimeterParam received;
        if (!readBody(body, received))
            state.SkipWithError("the body did not read back");
        recordToStruct(&received, out.get());
        benchmark::DoNotOptimize(out->RegionCount);
    }
    if (std::memcmp(in.get(), out.get(), sizeof(PerimeterParamInfo)) != 0)
        state.SkipWithError("the struct did not come back as sent");
}
BENCHMARK(BM_RuleRoad)->Unit(benchmark::kMillisecond);

void BM_RawTinyXml(benchmark::State &state)
{
    PerimeterParam record;
    structToRecord(largestRule().get(), &record);
    const std::string text = writeBody(record);
    state.counters["body_bytes"] = double(text.size());
    for (auto _ : state) {
        TiXmlDocument document;
        document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        TiXmlPrinter printer;
        document.Accept(&printer);
        benchmark::DoNotOptimize(printer.CStr());
    }
}
BENCHMARK(BM_RawTinyXml)->Unit(benchmark::kMillisecond);
} // namespace
