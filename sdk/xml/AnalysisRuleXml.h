#pragma once

// Mappers of the analytics rule parameters: the calibration record (a point child and four
// doubles), the advanced scene settings and the rules, each with its "IntelligentEvent" part
// and, for the region rules, its region list. Strict readers and writers without the base part.

#include "domain/TableMapper.h"
#include "domain/records/FisheyeKeyboardRecords.h"

class CLBRParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CLBRParam)
};
