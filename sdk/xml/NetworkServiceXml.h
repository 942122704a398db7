#pragma once

// SNMP settings and security abilities, RTSP URL rules, port mapping and external serial ports.

#include "domain/TableMapperClass.h"

class DevicePortMappingParam;
class ExternUARTAbility;
class PortMapping;
class RtspUrlInfo;
class SNMPParam;
class SNMPSecurityAbility;

class SNMPSecurityAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(SNMPSecurityAbility)
};

class SNMPParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(SNMPParam)
};

class RtspUrlInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(RtspUrlInfo)
};

class PortMappingXml : public IDomainXml
{
    VM_TABLE_MAPPER(PortMapping)
};

class DevicePortMappingParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DevicePortMappingParam)
};

class ExternUARTAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(ExternUARTAbility)
};
