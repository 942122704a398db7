#pragma once

// Mappers of DDNS providers and settings, remote management (CWMP), CPU statistics, change
// flags and the communication setting. All read silently but the strict DDNS provider reader.

#include "domain/TableMapper.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/CentralManagementRecords.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/WorkStateRecords.h"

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
