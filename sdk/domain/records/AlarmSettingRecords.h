#pragma once

// Alarm setting and alarm query records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/CoreDeviceRecords.h"

#include <cstdint>
#include <string>

// The condition of an extended alarm query. The period's ends are each held twice, as a
// number and as a TimeStruct.
class AlarmInfoExQueryParam : public DomainRecord<9>
{
    VM_RECORD(AlarmInfoExQueryParam)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIP)
    VM_FIELD(int32_t, SourceId)
    VM_FIELD(int32_t, SelectMode)
    VM_TEXT(SourceName)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
    VM_FIELD(int32_t, AlarmBeginTime)
    VM_VALUE(TimeStruct, AlarmBeginTimeStruct)
    VM_FIELD(int32_t, AlarmEndTime)
    VM_VALUE(TimeStruct, AlarmEndTimeStruct)
};
