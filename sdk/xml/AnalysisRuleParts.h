#pragma once

// What the analytics rule mappers share (AnalysisRuleXml.cpp, RegionRuleXml.cpp): the rules' event
// part row and the region list steps, defined once in AnalysisRuleXml.cpp, and the table of a
// region rule.

#include "domain/TableMapper.h"

namespace analysisrule {
// The rules' event part: the rule's own IntelligentEvent part as the child "IntelligentEvent",
// by IntelligentEventXml's item operations. A failing write fails the rule; a missing child fails
// the read, and what a present child's reader answers is ignored. One row every rule table shares.
bool writeEventPart(const XmlRow &, const BaseDomain &rule, SafePointer<DomainXmlNode> &child);
bool readEventPart(const XmlRow &, SafePointer<DomainXmlNode> &child, BaseDomain &rule, bool);

constexpr XmlRow eventPartRow()
{
    XmlRow row = xmlrow::nested("IntelligentEvent", XmlKind::Record, XmlChild::Require);
    row.checkedWrite = true;
    row.writeNested = &writeEventPart;
    row.readNested = &readEventPart;
    return row;
}
inline constexpr XmlRow kEventPart = eventPartRow();

// A region rule: the event part, the strict "IsGetDetail", then the required region list
// "<Rule>RegionParamList" (the table's last step): written by the region mapper's list writer, a
// failure failing the rule; read whole into a new list that replaces the rule's only when every
// region was read. The per-rule steps only name the list.
bool writeRegions(SafePointer<DomainXmlNode> &node, const char *name, const XmlTable &regionTable,
                  const DomainRecordOps &ops, const RecordListCore &regions);
bool readRegions(SafePointer<DomainXmlNode> &node, const char *name, const XmlTable &regionTable,
                 const DomainRecordOps &ops, RecordListCore &regions);
} // namespace analysisrule

#define VM_REGION_RULE_TABLE(Rule)                                                                           \
    bool write##Rule##Regions(const BaseDomain &r, XmlNodeRef node)                                          \
    {                                                                                                        \
        return analysisrule::writeRegions(node, #Rule "RegionParamList", Rule##RegionParamXml::table(),      \
                                          domainRecordOps<Rule##RegionParam>(),                              \
                                          static_cast<const Rule##Param &>(r).get##Rule##RegionParamList()); \
    }                                                                                                        \
    bool read##Rule##Regions(XmlNodeRef node, BaseDomain &r)                                                 \
    {                                                                                                        \
        RecordList<Rule##RegionParam> regions;                                                               \
        if (!analysisrule::readRegions(node, #Rule "RegionParamList", Rule##RegionParamXml::table(),         \
                                       domainRecordOps<Rule##RegionParam>(), regions))                       \
            return false;                                                                                    \
        static_cast<Rule##Param &>(r).set##Rule##RegionParamList(regions);                                   \
        return true;                                                                                         \
    }                                                                                                        \
    constexpr XmlRow k##Rule##Rows[] = {                                                                     \
        analysisrule::kEventPart,                                                                            \
        xmlAttr("IsGetDetail", &Rule##Param::getIsGetDetail, &Rule##Param::setIsGetDetail)                   \
            .readAs(XmlRead::Strict),                                                                        \
    };                                                                                                       \
    constexpr VM_XML_TABLE(k##Rule##Xml, #Rule "ParamXml", Rule##Param, #Rule "Param", k##Rule##Rows,        \
                           nullptr, &write##Rule##Regions, &read##Rule##Regions, true);
