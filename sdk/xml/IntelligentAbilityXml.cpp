#include "xml/IntelligentAbilityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AnalysisRuleRecords.h"

#include "xml/RecorderXmlSupport.h"

#include <cstdio>

namespace {
using Node = IntelligenceAnalyseAbilityXml::Node;
constexpr const char *kSource = ".\\IntelligentAbilityXml.cpp";

std::string nameOf(const Node &node)
{
    std::string name;
    node->getName(name);
    return name;
}

// The named child, or its "can not find" message and an empty handle.
Node capability(const Node &node, const char *name)
{
    Node child = xmlChildOf(node, name);
    if (!child.get())
        std::printf("IntelligenceAnalyseAbilityXml Failed! get %s Node In %s Node failed! can not find this node! \n",
                    name, nameOf(node).c_str());
    return child;
}

void readEnable(const Node &child, const char *name, const Node &node, bool &enable)
{
    if (!child->getProperty("enable", enable)) {
        std::printf("IntelligenceAnalyseAbilityXml Failed! get Enable of %s Node In %s Node failed! Default false! \n",
                    name, nameOf(node).c_str());
        enable = false;
    }
}

template <class T> void readBound(const Node &child, const char *attribute, const char *word, const char *name,
                                  const Node &node, T &value)
{
    if (!child->getProperty(attribute, value)) {
        std::printf("IntelligenceAnalyseAbilityXml Failed! get %s of %s Node In %s Node failed! Default 0! \n", word,
                    name, nameOf(node).c_str());
        value = 0;
    }
}

void readUnit(const Node &child, std::string &unit)
{
    unit.clear();
    child->getProperty("unit", unit);
}
} // namespace

void IntelligenceAnalyseAbilityXml::getRegionParam(const Node &node, bool &enable, int32_t &edgeNum,
                                                   int32_t &maxRegionNum)
{
    Node child = xmlChildOf(node, "Region");
    if (!child.get()) {
        std::printf("IntelligenceAnalyseAbilityXml::getRegionParam get Region Node In %s Node Failed! \n",
                    nameOf(node).c_str());
        enable = false;
        edgeNum = 0;
        maxRegionNum = 0;
        return;
    }
    if (!child->getProperty("enable", enable)) {
        std::printf("IntelligenceAnalyseAbilityXml::getRegionParam get Enable of Region Node In %s Node Failed! "
                    "Default false! \n",
                    nameOf(node).c_str());
        enable = false;
    }
    int value = 0;
    if (!child->getProperty("edgeNum", value)) {
        std::printf("IntelligenceAnalyseAbilityXml::getRegionParam get EdgeNum of Region Node In %s Node Failed! "
                    "Default 0! \n",
                    nameOf(node).c_str());
        value = 0;
    }
    edgeNum = value;
    value = 0;
    if (!child->getProperty("maxRegionNum", value))
        value = 0;
    maxRegionNum = value;
}

void IntelligenceAnalyseAbilityXml::getEnableParam(const Node &node, const char *name, bool &enable)
{
    Node child = capability(node, name);
    if (!child.get()) {
        enable = false;
        return;
    }
    readEnable(child, name, node, enable);
}

void IntelligenceAnalyseAbilityXml::getEnableUnitParam(const Node &node, const char *name, bool &enable,
                                                       std::string &unit)
{
    Node child = capability(node, name);
    if (!child.get()) {
        enable = false;
        unit.clear();
        return;
    }
    readEnable(child, name, node, enable);
    readUnit(child, unit);
}

void IntelligenceAnalyseAbilityXml::getRangeParam(const Node &node, const char *name, bool &enable, int32_t &min,
                                                  int32_t &max)
{
    Node child = capability(node, name);
    if (!child.get()) {
        enable = false;
        min = 0;
        max = 0;
        return;
    }
    readEnable(child, name, node, enable);
    int value = 0;
    readBound(child, "min", "Min", name, node, value);
    min = value;
    value = 0;
    readBound(child, "max", "Max", name, node, value);
    max = value;
}

void IntelligenceAnalyseAbilityXml::getRangeUnitParam(const Node &node, const char *name, bool &enable, int32_t &min,
                                                      int32_t &max, std::string &unit)
{
    Node child = capability(node, name);
    if (!child.get()) {
        enable = false;
        min = 0;
        max = 0;
        unit.clear();
        return;
    }
    readEnable(child, name, node, enable);
    int value = 0;
    readBound(child, "min", "Min", name, node, value);
    min = value;
    value = 0;
    readBound(child, "max", "Max", name, node, value);
    max = value;
    readUnit(child, unit);
}

void IntelligenceAnalyseAbilityXml::getFloatRangeUnitParam(const Node &node, const char *name, bool &enable,
                                                           float &min, float &max, std::string &unit)
{
    Node child = capability(node, name);
    if (!child.get()) {
        enable = false;
        min = 0;
        max = 0;
        unit.clear();
        return;
    }
    readEnable(child, name, node, enable);
    readBound(child, "min", "Min", name, node, min);
    readBound(child, "max", "Max", name, node, max);
    readUnit(child, unit);
}

Node IntelligenceAnalyseAbilityXml::createRegionNode(bool enable, int32_t edgeNum, int32_t maxRegionNum)
{
    Node node(new DomainXmlNode("Region"));
    node->setProperty("enable", enable);
    node->setProperty("edgeNum", static_cast<int>(edgeNum));
    node->setProperty("maxRegionNum", static_cast<int>(maxRegionNum));
    return node;
}

Node IntelligenceAnalyseAbilityXml::createEnableUnitNode(const char *name, bool enable, const std::string &unit)
{
    Node node(new DomainXmlNode(name));
    node->setProperty("enable", enable);
    if (!unit.empty())
        node->setProperty("unit", unit);
    return node;
}

Node IntelligenceAnalyseAbilityXml::createRangeUnitNode(const char *name, bool enable, int32_t min, int32_t max,
                                                        const std::string &unit)
{
    Node node(new DomainXmlNode(name));
    node->setProperty("enable", enable);
    node->setProperty("min", static_cast<int>(min));
    node->setProperty("max", static_cast<int>(max));
    if (!unit.empty())
        node->setProperty("unit", unit);
    return node;
}

Node IntelligenceAnalyseAbilityXml::createFloatRangeUnitNode(const char *name, bool enable, float min, float max,
                                                             const std::string &unit)
{
    Node node(new DomainXmlNode(name));
    node->setProperty("enable", enable);
    node->setProperty("min", min);
    node->setProperty("max", max);
    if (!unit.empty())
        node->setProperty("unit", unit);
    return node;
}

namespace {
int libValue(const Node &node, const char *attribute, int fallback, const char *message)
{
    int value = 0;
    if (node.get() && node->getProperty(attribute, value))
        return value;
    std::printf("%s", message);
    return fallback;
}

// One "LIB" element into a fresh record: every library starts from false for its flag, so a
// missing flag never inherits the previous library's; a missing "Resolution" or "Common" child
// reads like one without attributes.
bool readLibrary(void *context, Node &lib)
{
    LibCommonAbility library;
    library.setID(libValue(lib, "ID", -1, "LibCommon get LibId Failed! Set Default Value -1 \n"));
    bool enable = false;
    if (!lib->getProperty("enable", enable)) {
        std::printf("LibCommon get Enable Failed! Set Default Value false \n");
        enable = false;
    }
    library.setenable(enable);
    const Node resolution = xmlChildOf(lib, "Resolution");
    library.setvideoWidth(
        libValue(resolution, "videoWidth", 320, "LibCommon get VideoWidth Failed! Set Default Value 320 \n"));
    library.setvideoHeight(
        libValue(resolution, "videoHeight", 240, "LibCommon get VideoHeight Failed! Set Default Value 240 \n"));
    const Node common = xmlChildOf(lib, "Common");
    library.settotalAnalyseRegionNum(libValue(common, "totalAnalyseRegionNum", 0,
                                              "LibCommon get TotalAnalyseRegionNum Failed! Set Default Value 0 \n"));
    library.setMaxEnableFunsNum(
        libValue(common, "MaxEnableFunsNum", 0, "LibCommon get MaxEnableFunsNum Failed! Set Default Value 0 \n"));
    static_cast<RecordList<LibCommonAbility> *>(context)->push_back(library);
    return true;
}
} // namespace

void IntelligenceAnalyseAbilityXml::parseLibCommonNode(const Node &node, RecordList<LibCommonAbility> &libraries)
{
    const std::size_t before = libraries.size();
    xmlVisitChildrenNamed(node, "LIB", &readLibrary, &libraries);
    if (libraries.size() == before)
        std::printf("IntelligenceAnalyseAbilityXml::parseLibCommonNode get LibCommonAbilityList Failed! Node List "
                    "isn't exist! \n");
}

namespace {
using Info = IntelligenceLibInfo;
constexpr XmlRow kInfoRows[] = {
    xmlAttr("Version", &Info::getVersion, &Info::setVersion).readAs(XmlRead::Strict),
    xmlAttr("StreamID", &Info::getStreamID, &Info::setStreamID).readAs(XmlRead::NotRead),
};

bool writeLibraries(const BaseDomain &record, Node &node)
{
    const Info &r = static_cast<const Info &>(record);
    for (const LibCommonAbility &library : r.getLibCommonAbilityList()) {
        Node lib(new DomainXmlNode("LIB"));
        lib->setProperty("ID", static_cast<int>(library.getID()));
        lib->setProperty("enable", library.getenable());
        Node resolution(new DomainXmlNode("Resolution"));
        resolution->setProperty("videoWidth", static_cast<int>(library.getvideoWidth()));
        resolution->setProperty("videoHeight", static_cast<int>(library.getvideoHeight()));
        lib->adoptChildNode(resolution);
        Node common(new DomainXmlNode("Common"));
        common->setProperty("totalAnalyseRegionNum", static_cast<int>(library.gettotalAnalyseRegionNum()));
        common->setProperty("MaxEnableFunsNum", static_cast<int>(library.getMaxEnableFunsNum()));
        lib->adoptChildNode(common);
        node->adoptChildNode(lib);
    }
    return true;
}

// After "Version": "StreamID" (1 when missing) with its report, then the libraries.
bool readLibraries(Node &node, BaseDomain &record)
{
    Info &r = static_cast<Info &>(record);
    int stream = 1;
    if (!node->getProperty("StreamID", stream))
        stream = 1;
    std::printf("%s%d nStreamID = %d \n", kSource, 372, stream);
    r.setStreamID(stream);
    RecordList<LibCommonAbility> libraries;
    IntelligenceAnalyseAbilityXml::parseLibCommonNode(node, libraries);
    r.setLibCommonAbilityList(libraries);
    return true;
}
constexpr VM_XML_TABLE(kInfoXml, "IntelligenceLibInfoXml", Info, "IntelligenceLibInfo", kInfoRows, nullptr,
                       &writeLibraries, &readLibraries, true);
} // namespace

// The item writer prints the stream line between "Version" and "StreamID".
const XmlTable &IntelligenceLibInfoXml::table()
{
    return kInfoXml;
}
bool IntelligenceLibInfoXml::createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node)
{
    return xmlSlotWrite(*this, record, node);
}
bool IntelligenceLibInfoXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record)
{
    return xmlSlotRead(*this, node, record);
}
bool IntelligenceLibInfoXml::createDomainXmlNode(const Record &record, SafePointer<DomainXmlNode> &node)
{
    if (!node.get() || !node->setProperty("Version", static_cast<int>(record.getVersion())))
        return false;
    std::printf("%s%d nStreamID = %d \n", kSource, 316, record.getStreamID());
    return xmlTableWrite(kInfoXml, record, node);
}
bool IntelligenceLibInfoXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, Record &record)
{
    return xmlTableRead(kInfoXml, node, record);
}
bool IntelligenceLibInfoXml::createDomainXmlNode(const RecordList<Record> &records, SafePointer<DomainXmlNode> &node)
{
    return xmlListWrite(*this, records, node);
}
bool IntelligenceLibInfoXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, RecordList<Record> &records)
{
    return xmlListRead(*this, node, records);
}
