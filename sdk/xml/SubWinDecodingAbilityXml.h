#pragma once

// The decoding ability of a sub-window: its largest picture and its sub-window list.

#include "domain/TableMapperClass.h"

class SubWinDecodingAbility;

class SubWinDecodingAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(SubWinDecodingAbility)
};
