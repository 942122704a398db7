#pragma once

// Mappers of DDNS providers and settings, remote management (CWMP), CPU statistics, change
// flags and the communication setting. All read silently but the strict DDNS provider reader.

#include "domain/TableMapperClass.h"

class CWMPParam;
class CommunicationParam;
class ConfigChangeFlag;
class CpuStatistic;
class DDNSParam;
class DDNSProvider;

class CommunicationParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CommunicationParam)
};

class ConfigChangeFlagXml : public IDomainXml
{
    VM_TABLE_MAPPER(ConfigChangeFlag)
};

class CpuStatisticXml : public IDomainXml
{
    VM_TABLE_MAPPER(CpuStatistic)
};

class CWMPParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CWMPParam)
};

class DDNSParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DDNSParam)
};

class DDNSProviderXml : public IDomainXml
{
    VM_TABLE_MAPPER(DDNSProvider)
};
