#pragma once

// Device date and time, and the recording statistics of a camera; DeviceConfigRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class DeviceDateTime : public DomainRecord<102>
{
    VM_RECORD(DeviceDateTime)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, TimeZone)
    VM_FIELD(int32_t, DataFormat)
    VM_FIELD(int32_t, TimeFormat)
    VM_FIELD(uint8_t, DTSOpenFlag)
    VM_FIELD(int32_t, BeginXun)
    VM_FIELD(int32_t, BeginMonth)
    VM_FIELD(int32_t, BeginWeekly)
    VM_FIELD(int32_t, BeginWeekDays)
    VM_TEXT(BeginTime)
    VM_FIELD(int32_t, EndXun)
    VM_FIELD(int32_t, EndMonth)
    VM_FIELD(int32_t, EndWeekly)
    VM_FIELD(int32_t, EndWeekDays)
    VM_TEXT(EndTime)
};

// The recording statistics of one camera.
class DeviceRecordStatReport : public DomainRecord<113>
{
    VM_RECORD(DeviceRecordStatReport)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, AvgDataSpeed)
    VM_FIELD(bool, EnoughSpace)
    VM_FIELD(bool, CycleWrite)
    VM_FIELD(int32_t, RecordLeftDays)
    VM_FIELD(int32_t, DeviceGroupId)
    VM_FIELD(int32_t, RecordSaveDays)
    VM_VALUE(std::set<std::string>, RecordDataList) // each text once, ascending byte order
    VM_FIELD(int32_t, UpdateTime)
};
