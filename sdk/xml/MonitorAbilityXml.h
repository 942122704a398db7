#pragma once

// Monitor abilities, resolutions, parameters and types, mosaic, memory and MCU information, and play
// exceptions.

#include "domain/TableMapper.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/RecordFileQueryRecords.h"
#include "domain/records/WorkStateRecords.h"

class MonitorAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(MonitorAbility)
};

class MonitorResolutionXml : public IDomainXml
{
    VM_TABLE_MAPPER(MonitorResolution)
};

class MonitorParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MonitorParam)
};

class MonitorTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(MonitorType)
};

class MosaicParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MosaicParam)
};

class MemStatisticXml : public IDomainXml
{
    VM_TABLE_MAPPER(MemStatistic)
};

class McuInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(McuInfo)
};

class PlayExceptionXml : public IDomainXml
{
    VM_TABLE_MAPPER(PlayException)
};
