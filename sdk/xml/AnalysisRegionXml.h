#pragma once

// Mappers of the records nested in the analytics rules: the polygon of a region (points read
// whatever their names, appended to the points held), one people count result item, and the
// line and perimeter regions. Region mappers read strictly, write strictly and keep a child that
// is missing or unreadable.

#include "domain/TableMapper.h"
#include "domain/records/AnalysisRuleRecords.h"
#include "domain/records/TamperCountingRecords.h"
#include "xml/RecorderXmlSupport.h"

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
