#pragma once

// Mappers of network settings: card parameters, status and abilities, the network identifier,
// MTU, PPPoE, NTP, multicast sending and a device's multicast self-description. All read silently;
// ports are 16-bit unsigned.

#include "domain/TableMapperClass.h"

class MTUParam;
class MulticastInfo;
class MulticastParam;
class NTPParam;
class NetId;
class NetworkAbility;
class NetworkCardAbility;
class NetworkCardStatus;
class NetworkParam;
class PPPoEParam;

class MulticastInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(MulticastInfo)
};

class MTUParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MTUParam)
};

class MulticastParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MulticastParam)
};

class NetworkAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(NetworkAbility)
};

class NetworkCardAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(NetworkCardAbility)
};

class NetworkCardStatusXml : public IDomainXml
{
    VM_TABLE_MAPPER(NetworkCardStatus)
};

class NetworkParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(NetworkParam)
};

class NTPParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(NTPParam)
};

class PPPoEParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PPPoEParam)
};

class NetIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(NetId)
};
