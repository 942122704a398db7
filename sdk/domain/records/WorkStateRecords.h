#pragma once

// Device work state and statistics records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmInOutRecords.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/PTZAbilityRecords.h"
#include "domain/records/StreamQualityRecords.h"
#include "domain/records/WorkStateSharedRecords.h"
#include "domain/records/WorkStateStatisticRecords.h"

#include <cstdint>
#include <string>
#include <vector>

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
