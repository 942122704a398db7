#pragma once

// Weekly schedules and their parts, the scheduled-recording records that carry one, and the
// scan-register setting.

#include "domain/TableMapperClass.h"

class ScanRegistersParam;
class ScheduleRecordParam;
class ScheduleRecordPolicy;
class ScheduleTime;
class ScheduleTimeParam;
class ScheduleTimeSegment;
class ScheduleWeek;

class ScheduleTimeXml : public IDomainXml
{
    VM_TABLE_MAPPER(ScheduleTime)
};

class ScheduleTimeParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ScheduleTimeParam)
};

class ScheduleWeekXml : public IDomainXml
{
    VM_TABLE_MAPPER(ScheduleWeek)
};

class ScheduleTimeSegmentXml : public IDomainXml
{
    VM_TABLE_MAPPER(ScheduleTimeSegment)
};

class ScheduleRecordPolicyXml : public IDomainXml
{
    VM_TABLE_MAPPER(ScheduleRecordPolicy)
};

class ScheduleRecordParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ScheduleRecordParam)
};

class ScanRegistersParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ScanRegistersParam)
};
