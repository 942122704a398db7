#pragma once

// The record file query records that other record groups nest, apart from the rest of their group so that
// those groups parse only these; RecordFileQueryRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/CoreDeviceRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// A request for device log entries: device, camera, user, log types and a time range.
class LogRequestParam : public DomainRecord<171>
{
    VM_RECORD(LogRequestParam)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_FIELD(int32_t, CameraId)
    VM_TEXT(UserName)
    VM_FIELD(int32_t, SelectMode)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
    VM_VALUE(TimeStruct, StartTime)
    VM_VALUE(TimeStruct, EndTime)
};
