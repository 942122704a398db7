#pragma once

// The decoding ability of one layout mode.

#include "domain/TableMapper.h"
#include "domain/records/DisplayLayoutRecords.h"

class LayoutDecodingAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(LayoutDecodingAbility)
};
