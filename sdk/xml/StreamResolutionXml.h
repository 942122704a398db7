#pragma once

// Mappers of a channel's stream, stream encoding abilities and configuration, the shown stream
// details, a camera's space policy, source resolutions and a text record. All read silently.

#include "domain/TableMapperClass.h"

class SourceResolution;
class SourceResolutionAbility;
class SpacePolicy;
class SpecialCustom;
class StreamConfigure;
class StreamEncodeAbility;
class StreamlInfo;
class ZQString;

class StreamlInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(StreamlInfo)
};

class StreamEncodeAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(StreamEncodeAbility)
};

class StreamConfigureXml : public IDomainXml
{
    VM_TABLE_MAPPER(StreamConfigure)
};

class SpecialCustomXml : public IDomainXml
{
    VM_TABLE_MAPPER(SpecialCustom)
};

class SpacePolicyXml : public IDomainXml
{
    VM_TABLE_MAPPER(SpacePolicy)
};

class SourceResolutionAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(SourceResolutionAbility)
};

class SourceResolutionXml : public IDomainXml
{
    VM_TABLE_MAPPER(SourceResolution)
};

class ZQStringXml : public IDomainXml
{
    VM_TABLE_MAPPER(ZQString)
};
