#pragma once

// Mappers of the OSD ability's font and time format parts (the OSD ability: MediaAbilityXml.h), the
// global OSD parameters and the OSD time print. All read silently; the font ability's two value
// lists keep their values when no item is there.

#include "domain/TableMapperClass.h"

class OSDFontAbility;
class OSDFormatAbility;
class OSDGlobalParam;
class OSDPrintTime;
class OSDTimeFormatType;

class OSDFontAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(OSDFontAbility)
};

class OSDFormatAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(OSDFormatAbility)
};

class OSDTimeFormatTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(OSDTimeFormatType)
};

class OSDGlobalParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(OSDGlobalParam)
};

class OSDPrintTimeXml : public IDomainXml
{
    VM_TABLE_MAPPER(OSDPrintTime)
};
