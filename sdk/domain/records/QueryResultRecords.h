#pragma once

// Log and recording query records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/CoreDeviceRecords.h"

#include <cstdint>
#include <string>

// One recording of a camera. Begin and end are each held twice, as a number and as a
// TimeStruct; the record does not keep the two forms in step.
class RecordInfo : public DomainRecord<276>
{
    VM_RECORD(RecordInfo)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, RecordBeginTime)
    VM_VALUE(TimeStruct, RecordBeginTimeStruct)
    VM_FIELD(int32_t, RecordEndTime)
    VM_VALUE(TimeStruct, RecordEndTimeStruct)
    VM_FIELD(bool, LockFile)
    VM_FIELD(bool, Alarm)
};
