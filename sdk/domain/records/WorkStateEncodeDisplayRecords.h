#pragma once

// Work state records (WorkStateRecords.h holds them all): the encoding quality of a camera and of a device,
// display parameters, monitor kinds and picture resolutions.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/StreamQualitySharedRecords.h"

#include <cstdint>
#include <string>
#include <vector>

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
