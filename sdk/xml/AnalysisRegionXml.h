#pragma once

// Mappers of the records nested in the analytics rules: the polygon of a region (points read
// whatever their names, appended to the points held), one people count result item, and the
// line and perimeter regions. Region mappers read strictly, write strictly and keep a child that
// is missing or unreadable.

#include "domain/TableMapperClass.h"

class HCNTItem;
class HCNTRegionParam;
class IntelligentEvent;
class MultiTripWireRegionParam;
class PerimeterRegionParam;
class PixelToRealSize;
class PolygonArea;
class TripWireRegionParam;

// Fails to read an element without child elements; appends to the points it holds.
class PolygonAreaXml : public IDomainXml
{
    VM_HAND_MAPPER(PolygonArea)
};

// "Time" travels as its low 32 bits and prints "nTime" when missing.
class HCNTItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(HCNTItem)
};

class HCNTRegionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(HCNTRegionParam)
};

class TripWireRegionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(TripWireRegionParam)
};

// The two directions are read from float texts, truncated, and kept when missing; "LineCross2"
// is read only when "LineCross1" is there.
class MultiTripWireRegionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MultiTripWireRegionParam)
};

// Its "Segment" child is required.
class PixelToRealSizeXml : public IDomainXml
{
    VM_TABLE_MAPPER(PixelToRealSize)
};

class PerimeterRegionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PerimeterRegionParam)
};

// The alarm source part of every analytics rule, written into the rule's "IntelligentEvent"
// child. Its slots answer false for every record: only its item operations are used.
class IntelligentEventXml : public IDomainXml
{
public:
    using Record = IntelligentEvent;
    using IDomainXml::createDomainXmlNode;
    using IDomainXml::parseDomainXmlNode;
    // Strict "AlarmInterval" and five required children; a failing child write fails the item.
    bool createDomainXmlNode(const IntelligentEvent &record, SafePointer<DomainXmlNode> &node);
    bool parseDomainXmlNode(SafePointer<DomainXmlNode> &node, IntelligentEvent &record);
};
