#pragma once

// Mappers of the date and time record, the time-zone records and the timed reboot. All read
// silently; the two lists are always written (empty when the record has no item) and replaced
// by what the element holds on reading.

#include "domain/TableMapperClass.h"

class RebootTime;
class TimeRebootParam;
class TimeStruct;
class TimeZoneAbility;
class TimeZoneParam;
class TimeZoneType;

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
