#pragma once

// Mappers of the analytics rule parameters: the calibration record (a point child and four
// doubles), the advanced scene settings and the two rules without regions, each with its
// "IntelligentEvent" part (the ten region rules: RegionRuleXml.h). Strict readers and writers
// without the base part.

#include "domain/TableMapperClass.h"

class AdvancedParam;
class CLBRParam;
class CameraTamperParam;
class SignalBadParam;

class CLBRParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CLBRParam)
};

// Without "PixelToRealSizeList" the list is kept; a failing item fails the read.
class AdvancedParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AdvancedParam)
};

// The two rules without regions: the event part and one strict attribute.
class SignalBadParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(SignalBadParam)
};

class CameraTamperParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CameraTamperParam)
};
