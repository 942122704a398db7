#pragma once

// Alarm source, schedule segment and snapshot records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/ScheduleActionRecords.h"
#include "domain/records/PictureAreaRecords.h"
#include "domain/records/AudioVideoTypeRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The motion detection setting of a channel.
class MotionDetectionParamV2 : public DomainRecord<194>
{
    VM_RECORD(MotionDetectionParamV2)
    VM_FIELD(int32_t, CheckBlockNum)
    VM_FIELD(int32_t, Sensitivity)
    VM_VALUE(DetectionAreaV2, DetectionArea)
};

// The shared part of every alarm source.
class AlarmSourceParam : public DomainRecord<5054>
{
    VM_RECORD(AlarmSourceParam)
    VM_FIELD(int32_t, SourceType)
    VM_FIELD(int32_t, SourceID)
    VM_TEXT(SourceName)
    VM_FIELD(bool, EnableFlag)
    VM_VALUE(ScheduleTimeParam, AlarmTime)
    VM_FIELD(int32_t, AlarmInterval)
};

class IOAlarmInSourceParam : public DomainRecord<5055, AlarmSourceParam>
{
    VM_RECORD(IOAlarmInSourceParam)
    VM_FIELD(int32_t, ValidLevel)
};

class MotionDetectSourceParam : public DomainRecord<5056, AlarmSourceParam>
{
    VM_RECORD(MotionDetectSourceParam)
    VM_VALUE(MotionDetectionParamV2, MotionDetectionParam)
};

class DiskAlarmSourceParam : public DomainRecord<5057, AlarmSourceParam>
{
    VM_RECORD(DiskAlarmSourceParam)
    VM_FIELD(bool, DiskFullAlarmEnableFlag)
    VM_FIELD(int32_t, AlarmThreshold)
    VM_FIELD(bool, DiskErrorlAlarmEnableFlag)
    VM_FIELD(bool, NoDiskAlarmEnableFlag)
};

class NetworkAlarmSourceParam : public DomainRecord<5094, AlarmSourceParam>
{
    VM_RECORD(NetworkAlarmSourceParam)
};

class PIRAlarmSourceParam : public DomainRecord<5107, AlarmSourceParam>
{
    VM_RECORD(PIRAlarmSourceParam)
};

// Its kind stays as the base sets it.
class VideoLostAlarmParam : public DomainRecord<5020, AlarmSourceParam>
{
    VM_RECORD(VideoLostAlarmParam)
};

// Its kind stays as the base sets it.
class NVRIntelligenceAlarm : public DomainRecord<5014, AlarmSourceParam>
{
    VM_RECORD(NVRIntelligenceAlarm)
};

// One span of time.
class ScheduleTimeSegment : public DomainRecord<310>
{
    VM_RECORD(ScheduleTimeSegment)
    VM_FIELD(int32_t, BeginTime)
    VM_FIELD(int32_t, EndTime)
};

// Which recordings of one camera to back up.
class RecordBackupCondition : public DomainRecord<269>
{
    VM_RECORD(RecordBackupCondition)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_FIELD(int32_t, CameraId)
    VM_VALUE(RecordList<ScheduleTimeSegment>, BackupTimeSegmentList)
};

// How snapshots are taken.
class SnapshotParameter : public DomainRecord<323>
{
    VM_RECORD(SnapshotParameter)
    VM_FIELD(int32_t, Duration)
    VM_VALUE(VideoResolution, VideoResolution)
    VM_FIELD(int32_t, Quality)
    VM_FIELD(int32_t, Interval)
    VM_FIELD(int32_t, ShootTimes)
};
