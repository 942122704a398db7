#pragma once

// The capability children every analytics ability mapper shares ("enable", "min", "max",
// "unit" of a named child, and the "Region" child), the reader of the analytics library
// descriptions ("LIB"), and the mapper of the analytics library information.

#include "domain/TableMapperClass.h"

#include <string>
#include <vector>

class IntelligenceLibInfo;
class LibCommonAbility;

// Stateless operations on the capability children of an ability element. Readers never fail:
// a missing child or attribute gives its default and prints its message.
class IntelligenceAnalyseAbilityXml
{
public:
    using Node = SafePointer<DomainXmlNode>;

    static void getRegionParam(const Node &node, bool &enable, int32_t &edgeNum, int32_t &maxRegionNum);
    static void getEnableParam(const Node &node, const char *name, bool &enable);
    static void getEnableUnitParam(const Node &node, const char *name, bool &enable, std::string &unit);
    static void getRangeParam(const Node &node, const char *name, bool &enable, int32_t &min, int32_t &max);
    static void getRangeUnitParam(const Node &node, const char *name, bool &enable, int32_t &min, int32_t &max,
                                  std::string &unit);
    static void getFloatRangeUnitParam(const Node &node, const char *name, bool &enable, float &min, float &max,
                                       std::string &unit);

    // New nodes owning the child elements; "unit" is left out when empty.
    static Node createRegionNode(bool enable, int32_t edgeNum, int32_t maxRegionNum);
    static Node createEnableUnitNode(const char *name, bool enable, const std::string &unit);
    static Node createRangeUnitNode(const char *name, bool enable, int32_t min, int32_t max, const std::string &unit);
    static Node createFloatRangeUnitNode(const char *name, bool enable, float min, float max,
                                         const std::string &unit);

    // Appends one record per "LIB" child of the node.
    static void parseLibCommonNode(const Node &node, RecordList<LibCommonAbility> &libraries);
};

class IntelligenceLibInfoXml : public IDomainXml
{
    VM_TABLE_HAND_MAPPER(IntelligenceLibInfo)
};
