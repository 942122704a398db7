#pragma once

// The decoding ability of one layout mode.

#include "domain/TableMapperClass.h"

class LayoutDecodingAbility;

class LayoutDecodingAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(LayoutDecodingAbility)
};
