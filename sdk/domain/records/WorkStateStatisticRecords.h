#pragma once

// The work state statistics (DeviceWorkState and its parts), apart from the rest of their group so
// that the groups nesting them parse only these; WorkStateRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmInOutRecords.h"
#include "domain/records/DeviceChannelRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class CpuStatistic : public DomainRecord<84>
{
    VM_RECORD(CpuStatistic)
    VM_FIELD(float, CpuPercent) // processor load
    VM_FIELD(uint8_t, CpuStatus)
};

class MemStatistic : public DomainRecord<181>
{
    VM_RECORD(MemStatistic)
    VM_FIELD(int32_t, MemTotalSize)
    VM_FIELD(int32_t, MemFreeSize)
};

// One disk.
class DiskStatistic : public DomainRecord<127>
{
    VM_RECORD(DiskStatistic)
    VM_FIELD(int32_t, DiskId)
    VM_FIELD(int32_t, DiskTotalSize)
    VM_FIELD(int32_t, DiskFreeSize)
    VM_FIELD(uint8_t, DiskStatus)
};

// How a device is working: processor, memory, disks, video channels, alarm inputs and outputs.
class DeviceWorkState : public DomainRecord<122>
{
    VM_RECORD(DeviceWorkState)
    VM_VALUE(::CpuStatistic, CpuStatistic)
    VM_VALUE(::MemStatistic, MemStatistic)
    VM_VALUE(RecordList<DiskStatistic>, DiskStatisticList)
    VM_VALUE(RecordList<VideoChannelStatistic>, VideoChannelStatisticList)
    VM_VALUE(RecordList<AlarmInStatistic>, AlarmInStatisticList)
    VM_VALUE(RecordList<AlarmOutStatistic>, AlarmOutStatisticList)
};
