#pragma once

// Mappers of the date and time record, the time-zone records and the timed reboot. All read
// silently; the two lists are always written (empty when the record has no item) and replaced
// by what the element holds on reading.

#include "domain/TableMapper.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/TimeRecords.h"

class TimeStructXml : public IDomainXml
{
    VM_TABLE_MAPPER(TimeStruct)
};

class TimeZoneTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(TimeZoneType)
};

class TimeZoneParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(TimeZoneParam)
};

class TimeZoneAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(TimeZoneAbility)
};

class RebootTimeXml : public IDomainXml
{
    VM_TABLE_MAPPER(RebootTime)
};

class TimeRebootParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(TimeRebootParam)
};
