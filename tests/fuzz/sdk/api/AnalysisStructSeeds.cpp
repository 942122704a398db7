// Writes the seeds and the dictionary of AnalysisStructFuzz: one message body per analysis
// rule, ability, library, advanced, people-counting and query-result record, with its lists
// filled (two schedule entries, two regions of three points, cell data with a zero byte, two
// items), as the library's mappers write it; the words are the element and attribute names.
// Usage: seeds_AnalysisStruct <corpus folder> <dictionary file>

#include "../../SeedFiles.h"
#include "domain/DomainFactory.h"
#include "domain/records/LogRecordQueryRecords.h"
#include "domain/records/LoiterRuleRecords.h"
#include "domain/records/PerimeterRuleRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/TamperCountingRecords.h"
#include "xml/DomainXmlFactory.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
// Put in front of the printed text in add, since only the root element is printed there.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// Turns one record into a complete message: the mapper makes its node, a Parameters root wraps it,
// and the printed text becomes a seed. The dictionary words are then cut from that same text, so
// they match the names actually written.
void add(const BaseDomain &record, fuzzseeds::Seeds &seeds)
{
    std::string name;
    SafePointer<DomainXmlNode> node;
    // A record type without a registered name, or one the mapper refuses, adds neither a seed nor
    // words, and the program carries on.
    if (!DomainFactory::getDomainName(record.getTypeId(), name) ||
        !DomainXmlFactory::domainToXmlNode(name, const_cast<BaseDomain *>(&record), node))
        return;
    SafePointer<DomainXmlNode> root(new DomainXmlNode("Parameters"));
    root->setProperty("Version", 1);
    root->addChildNode(node);
    std::string text;
    DomainXmlNode::print(root, text);
    seeds.add(kDeclaration + text);
    seeds.word(name);
    // Each =" ends an attribute name, and stepping back to the nearest blank finds its start. In
    // <A Version="1"> the walk stops after the space and yields Version.
    for (size_t at = text.find("=\""); at != std::string::npos; at = text.find("=\"", at + 2)) {
        size_t begin = at;
        while (begin > 0 && text[begin - 1] != ' ' && text[begin - 1] != '\t')
            --begin;
        seeds.word(text.substr(begin, at - begin));
    }
    // An element name runs from < to the next space, slash or >. For </A> the slash is found
    // directly after <, so end equals at + 1 and the closing tag gives no word.
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const size_t end = text.find_first_of(" />", at + 1);
        if (end != std::string::npos && end > at + 1 && text[at + 1] != '/' && text[at + 1] != '?')
            seeds.word(text.substr(at + 1, end - at - 1));
    }
}

// Fills the part the rules have in common. It is a template, so any rule type with these setters
// fits. Most entries stay default-constructed: what matters is that the lists are not empty, so
// their elements appear in the text.
template <class Rule> void head(Rule &r)
{
    r.setSourceName("gate");
    r.setEnableFlag(true);
    r.getScheduleTimeParam().setScheduleTimeList(RecordList<ScheduleTime>(2));
    r.setAlarmLinkageParamList(RecordList<AlarmLinkageParam>(2));
    r.setPTZActionParamList(RecordList<PTZActionParam>(1));
    // Kept in a local list because its entry gets a device id before the list is handed over.
    RecordList<AlarmOutAction> outputs(1);
    outputs[0].setDeviceId("OUT1");
    r.setAlarmOutActionList(outputs);
    r.setRecordActionParamList(RecordList<RecordActionParam>(1));
}

// Three points that do not lie on one line, with all coordinates fractions between 0 and 1.
PolygonArea triangle()
{
    PolygonArea p;
    p.addPoint(0.1f, 0.2f);
    p.addPoint(0.5f, 0.9f);
    p.addPoint(0.9f, 0.1f);
    return p;
}

// Rule and Region are both deduced from the setter passed in, so a caller names just the setter.
// Both regions get the same triangle.
template <class Rule, class Region> void polygonRule(void (Rule::*set)(const RecordList<Region> &), fuzzseeds::Seeds &s)
{
    Rule r;
    head(r);
    RecordList<Region> regions(2);
    for (Region &region : regions)
        region.setRegion(triangle());
    (r.*set)(regions);
    add(r, s);
}
} // namespace

// Exits with 2 for a wrong argument count, 1 when the output cannot be written and 0 otherwise.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <dictionary file>\n", argv[0]);
        return 2;
    }
    fuzzseeds::Seeds seeds;
    {
        // Built by hand because its region also carries cell data. Only the first region is
        // filled; the second stays at its defaults, so the seed shows both kinds.
        PerimeterParam r;
        head(r);
        RecordList<PerimeterRegionParam> regions(2);
        // The zeros inside the data are deliberate test values: handled as a C string it would end
        // after the first byte, so the length 5 is passed along.
        const uint8_t cells[5] = {1, 0, 2, 0, 3};
        regions[0].setRegion(triangle());
        regions[0].getDetectionAreaV2().setWidthCellNumber(22);
        regions[0].getDetectionAreaV2().setData(cells, 5);
        r.setPerimeterRegionParamList(regions);
        add(r, seeds);
    }
    {
        // These three rules get two default regions each and no polygon, which is why they do not
        // go through polygonRule.
        TripWireParam r;
        head(r);
        r.setTripWireRegionParamList(RecordList<TripWireRegionParam>(2));
        add(r, seeds);
        MultiTripWireParam m;
        head(m);
        m.setMultiTripWireRegionParamList(RecordList<MultiTripWireRegionParam>(2));
        add(m, seeds);
        HCNTParam h;
        head(h);
        h.setHCNTRegionParamList(RecordList<HCNTRegionParam>(2));
        add(h, seeds);
    }
    polygonRule(&LoiterParam::setLoiterRegionParamList, seeds);
    polygonRule(&MultiLoiterParam::setMultiLoiterRegionParamList, seeds);
    polygonRule(&ObjLeftParam::setObjLeftRegionParamList, seeds);
    polygonRule(&ObjMovedParam::setObjMovedRegionParamList, seeds);
    polygonRule(&NoParkingParam::setNoParkingRegionParamList, seeds);
    polygonRule(&AbnormalSpeedParam::setAbnormalSpeedRegionParamList, seeds);
    polygonRule(&ConverseParam::setConverseRegionParamList, seeds);
    {
        // These two have no region list to set, so the common part is all they get.
        SignalBadParam s;
        head(s);
        add(s, seeds);
        CameraTamperParam t;
        head(t);
        add(t, seeds);
    }
    {
        // One ability carries set values; the others are written with their defaults, which is
        // enough to give their element and attribute names.
        PerimeterAbility a;
        a.setSensitivityMax(100);
        a.setTargetTypeUnit("percent");
        add(a, seeds);
        add(TripWireAbility(), seeds);
        add(MultiTripWireAbility(), seeds);
        add(LoiterAbility(), seeds);
        add(MultiLoiterAbility(), seeds);
        add(ObjLeftAbility(), seeds);
        add(ObjMovedAbility(), seeds);
        add(NoParkingAbility(), seeds);
        add(AbnormalSpeedAbility(), seeds);
        add(ConverseAbility(), seeds);
        add(AdvancedAbility(), seeds);
        add(SignalBadAbility(), seeds);
        add(CameraTamperAbility(), seeds);
        add(HCNTAbility(), seeds);
    }
    {
        IntelligenceLibInfo lib;
        lib.setLibCommonAbilityList(RecordList<LibCommonAbility>(2));
        add(lib, seeds);
        AdvancedParam advanced;
        advanced.setPixelToRealSizeList(RecordList<PixelToRealSize>(2));
        add(advanced, seeds);
        HCNTQueryResult counts;
        counts.setHCNTItemList(RecordList<HCNTItem>(2));
        add(counts, seeds);
        // The query results hold two default items each, so a reader that loops over the list runs
        // its body more than once.
        LogQueryResult logs;
        logs.setLogInfoList(RecordList<LogInfo>(2));
        add(logs, seeds);
        AlarmQueryResult alarms;
        alarms.setAlarmInfoList(RecordList<AlarmInfoRecordSet>(2));
        add(alarms, seeds);
        RecordQueryResult records;
        records.setRecordTimeSegmentList(RecordList<RecordTimeSegment>(2));
        add(records, seeds);
    }
    // Words not taken from the records: pieces of XML syntax and values at the edges of number
    // parsing. 2147483647 is the largest signed 32-bit value, and 4294967296 is 2^32, one past the
    // largest unsigned one.
    for (const char *w : {"<Parameters Version=\"1\">", "</Parameters>", "</", "/>", "=\"", "true", "false",
                          "-1", "2147483647", "4294967296", "1.5"})
        seeds.word(w);
    const std::string header = "# Written by seeds_AnalysisStruct from the analysis and query records.\n";
    // Nothing reaches the disk before this call; until then seeds and words are only gathered in
    // the object.
    if (!seeds.write(argv[1], argv[2], header))
        return 1;
    std::printf("%zu seeds\n", seeds.size());
    return 0;
}
