#pragma once

// The device's time-zone setting with its list of selectable zones, and its timed reboot.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

// One selectable time zone.
class TimeZoneType : public DomainRecord<355>
{
    VM_RECORD(TimeZoneType)
    VM_FIELD(int32_t, TimeZoneID)
    VM_TEXT(TimeZoneName)
    VM_TEXT(STDTimeZoneAbbreviation)
    VM_TEXT(DSTTimeZoneAbbreviation)
};

// The time zones a device offers.
class TimeZoneAbility : public DomainRecord<353>
{
    VM_RECORD(TimeZoneAbility)
    VM_VALUE(RecordList<TimeZoneType>, TimeZoneTypeList)
};

// The device's time zone and daylight-saving rule, carried as plain numbers.
class TimeZoneParam : public DomainRecord<354>
{
    VM_RECORD(TimeZoneParam)
    VM_FIELD(int32_t, TimeZone)
    VM_FIELD(bool, DSTOpenFlag)
    VM_FIELD(int32_t, DSTOffset)
    VM_FIELD(int32_t, BeginMonth)
    VM_FIELD(int32_t, BeginWeekly)
    VM_FIELD(int32_t, BeginWeekDays)
    VM_FIELD(int32_t, BeginTime)
    VM_FIELD(int32_t, EndMonth)
    VM_FIELD(int32_t, EndWeekly)
    VM_FIELD(int32_t, EndWeekDays)
    VM_FIELD(int32_t, EndTime)
};

// One time at which the device reboots itself.
class RebootTime : public DomainRecord<268>
{
    VM_RECORD(RebootTime)
    VM_FIELD(int32_t, Month)
    VM_FIELD(int32_t, Day)
    VM_FIELD(int32_t, Weekday)
    VM_FIELD(int32_t, Second)
};

// The timed reboot switch and its times.
class TimeRebootParam : public DomainRecord<351>
{
    VM_RECORD(TimeRebootParam)
    VM_FIELD(bool, TimeRebootEnableFlag)
    VM_VALUE(RecordList<RebootTime>, RebootTimeList)
};
