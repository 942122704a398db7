#pragma once

// Mappers of a device's protocol settings: configuration ability and parameters, protocol types
// and files, type entries and security. All read silently; "ProtocolConfigParam" holds a child of
// its own name.

#include "domain/TableMapperClass.h"

class ProtocolConfigAbility;
class ProtocolConfigParam;
class ProtocolConfigParamItem;
class ProtocolInfo;
class ProtocolSecurityParam;
class ProtocolType;
class ProtocolTypeInfo;

class ProtocolConfigAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(ProtocolConfigAbility)
};

class ProtocolConfigParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ProtocolConfigParam)
};

class ProtocolConfigParamItemXml : public IDomainXml
{
    VM_TABLE_MAPPER(ProtocolConfigParamItem)
};

class ProtocolInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(ProtocolInfo)
};

class ProtocolSecurityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ProtocolSecurityParam)
};

class ProtocolTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(ProtocolType)
};

class ProtocolTypeInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(ProtocolTypeInfo)
};
