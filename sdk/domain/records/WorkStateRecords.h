#pragma once

// Device work state and statistics records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmInOutRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/StreamQualityRecords.h"

#include <cstdint>
#include <vector>
#include <string>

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

class McuInfo : public DomainRecord<179>
{
    VM_RECORD(McuInfo)
    VM_TEXT(ArmName)
    VM_TEXT(ArmAppVer)
};

class MCUSelfCheckParam : public DomainRecord<180>
{
    VM_RECORD(MCUSelfCheckParam)
    VM_VALUE(::PTCheckParam, PTCheckParam)
    VM_VALUE(::TemperatureCheckParam, TemperatureCheckParam)
    VM_VALUE(::UARTParam, UARTParam)
};

// The encoding quality of one camera.
class EncodeQuality : public DomainRecord<129>
{
    VM_RECORD(EncodeQuality)
    VM_FIELD(int32_t, CameraId)
    VM_VALUE(::VideoEncodeQuality, VideoEncodeQuality)
    VM_VALUE(::AudioEncodeQuality, AudioEncodeQuality)
};

class DeviceVideoEncodeQuality : public DomainRecord<121>
{
    VM_RECORD(DeviceVideoEncodeQuality)
    VM_FIELD(int32_t, CameraID)
    VM_VALUE(RecordList<VideoEncodeQuality>, VideoEncodeQualityList)
};

class DisplayParam : public DomainRecord<128>
{
    VM_RECORD(DisplayParam)
    VM_FIELD(int32_t, FrameMode)
    VM_FIELD(int32_t, DisplayType)
    VM_FIELD(int32_t, FrameRate)
};

// One kind of monitor.
class MonitorType : public DomainRecord<186>
{
    VM_RECORD(MonitorType)
    // The field "TypeId": accessors named getMonitorTypeId/setMonitorTypeId, so that getTypeId()
    // stays the record's own type id instead of being hidden by the field.
    VM_FIELD(int32_t, MonitorTypeId)
    VM_TEXT(TypeName)
};

// One picture resolution.
class Resolution : public DomainRecord<290>
{
    VM_RECORD(Resolution)
    VM_FIELD(int32_t, ResolutionId)
    VM_TEXT(ResolutionName)
};

class OSDPrintTime : public DomainRecord<218>
{
    VM_RECORD(OSDPrintTime)
    VM_FIELD(int32_t, OSDType)
    VM_FIELD(int32_t, Time)
};
