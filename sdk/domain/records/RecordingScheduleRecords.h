#pragma once

// Recording schedule, recording policy and manual recording records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AudioQualityRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/QueryResultRecords.h"
#include "domain/records/ScheduleActionRecords.h"
#include "domain/records/StreamQualityRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The time spans of one weekday.
class ScheduleWeek : public DomainRecord<308>
{
    VM_RECORD(ScheduleWeek)
    VM_FIELD(int32_t, WeekDay)
    VM_VALUE(RecordList<ScheduleTime>, ScheduleTimeList)
};

class ScheduleRecordPolicy : public DomainRecord<305>
{
    VM_RECORD(ScheduleRecordPolicy)
    VM_FIELD(bool, ScheduleRecordOpen)
    VM_FIELD(int32_t, ScheduleRecordType)
    VM_VALUE(::ScheduleTimeParam, ScheduleTimeParam)
};

// The schedule recording of one camera.
class ScheduleRecordParam : public DomainRecord<304>
{
    VM_RECORD(ScheduleRecordParam)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(bool, EnableRecord)
    VM_FIELD(int32_t, ScheduleRecordType)
    VM_VALUE(::ScheduleTimeParam, ScheduleTimeParam)
    VM_FIELD(bool, EnableRecordAudio)
};

class SavePolicy : public DomainRecord<301>
{
    VM_RECORD(SavePolicy)
    VM_FIELD(int32_t, RecordSaveDays)
};

// The recording quality of one camera.
// The fields of EncodeQuality under its own type id.
class RecordQualityParam : public DomainRecord<279>
{
    VM_RECORD(RecordQualityParam)
    VM_FIELD(int32_t, CameraId)
    VM_VALUE(::VideoEncodeQuality, VideoEncodeQuality)
    VM_VALUE(::AudioEncodeQuality, AudioEncodeQuality)
};

class RecordBackupParam : public DomainRecord<270>
{
    VM_RECORD(RecordBackupParam)
    VM_FIELD(int32_t, FileSize)
    VM_FIELD(int32_t, SubDirType)
    VM_FIELD(bool, CommonFile)
    VM_VALUE(::RecordDirInfo, RecordDirInfo)
};

// The space of one recording directory.
class RecordDirSpaceInfo : public DomainRecord<272>
{
    VM_RECORD(RecordDirSpaceInfo)
    VM_VALUE(::RecordDirInfo, RecordDirInfo)
    // Sizes above 4 GiB are held whole; the XML attributes carry the low 32 bits.
    VM_FIELD(int64_t, TotalSpace)
    VM_FIELD(int64_t, FreeSpace)
    VM_FIELD(int64_t, ActualUseableSpace)
    VM_FIELD(int64_t, RecordFileSize)
};

class ManualRecordPolicy : public DomainRecord<175>
{
    VM_RECORD(ManualRecordPolicy)
    VM_VALUE(::RecordInfo, RecordInfo)
    VM_FIELD(bool, Locked)
    VM_FIELD(int32_t, PreTime)
    VM_FIELD(int32_t, DelayTime)
};

// A request to record one camera by hand.
class ManualRecordParameter : public DomainRecord<174>
{
    VM_RECORD(ManualRecordParameter)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, StreamId)
    VM_FIELD(int32_t, RecordDuration)
};

class ManualRecordStatus : public DomainRecord<176>
{
    VM_RECORD(ManualRecordStatus)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, RecordStatus)
};

// A manual recording command or state of one channel.
class ManualRecord : public DomainRecord<808>
{
    VM_RECORD(ManualRecord)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, ControlType)
    VM_FIELD(int32_t, Status)
    VM_FIELD(int32_t, Duration)
};
