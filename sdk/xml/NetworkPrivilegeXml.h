#pragma once

// Mappers of the network access filter, audio processing and DDNS information. The filter and
// the two support flags are written strictly (a failing step stops the writer) and read strictly,
// without the base part; the audio processing and DDNS information read silently.

#include "domain/TableMapperClass.h"

class AudioProcessAbility;
class AudioProcessInfo;
class DDNSInfo;
class NetworkPrivilegeAbility;
class NetworkPrivilegeInfo;

class AudioProcessInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioProcessInfo)
};

class DDNSInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DDNSInfo)
};

class AudioProcessAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(AudioProcessAbility)
};

class NetworkPrivilegeInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(NetworkPrivilegeInfo)
};

class NetworkPrivilegeAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(NetworkPrivilegeAbility)
};
