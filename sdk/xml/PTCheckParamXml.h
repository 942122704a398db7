#pragma once

// The pan-tilt self-check: the number of retries.

#include "domain/TableMapper.h"
#include "domain/records/PTZAbilityRecords.h"

class PTCheckParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTCheckParam)
};
