#pragma once

// Record files, their search, the recorded span of a channel and the condition of a record query.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmLogDataRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/CoreDeviceRecords.h"

#include <cstdint>
#include <string>

// One recorded file as a device lists it.
class RecordFile : public DomainRecord<273>
{
    VM_RECORD(RecordFile)
    VM_FIELD(int32_t, Id)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceName)
    VM_FIELD(int32_t, CameraId)
    VM_TEXT(CameraName)
    VM_TEXT(DeviceIp)
    VM_TEXT(RecordFileName)
    VM_FIELD(int32_t, RecordTime)
    VM_FIELD(int32_t, RecordType)
    VM_FIELD(int32_t, AlarmId)
    VM_FIELD(int32_t, AlarmType)
    VM_FIELD(int32_t, FileByteLength)
    VM_FIELD(int32_t, FileTimeLength)
    VM_FIELD(int32_t, ImageFormatId)
};

// A recorded file with its start time as a structure and the directory that holds it.
class RecordFileEx : public DomainRecord<274>
{
    VM_RECORD(RecordFileEx)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, RecordFileBeginTime)
    VM_VALUE(TimeStruct, StructRecordFileBeginTime)
    VM_TEXT(RecordFileName)
    VM_VALUE(::RecordDirInfo, RecordDirInfo)
};

// The condition of a record file search.
class RecordFileSearchParam : public DomainRecord<275>
{
    VM_RECORD(RecordFileSearchParam)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceName)
    VM_FIELD(int32_t, CameraId)
    VM_TEXT(CameraName)
    VM_TEXT(DeviceIp)
    VM_TEXT(RecordFileName)
    VM_FIELD(int32_t, StartTime)
    VM_FIELD(int32_t, EndTime)
    VM_FIELD(int32_t, RecordType)
    VM_FIELD(int32_t, AlarmId)
    VM_FIELD(int32_t, AlarmType)
    VM_FIELD(int32_t, ImageFormatId)
};

// The recorded span of one channel.
class RecordSummaryInfo : public DomainRecord<286>
{
    VM_RECORD(RecordSummaryInfo)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, RecordBeginTime)
    VM_FIELD(int32_t, RecordEndTime)
    VM_VALUE(TimeStruct, RecordBeginTimeStruct)
    VM_VALUE(TimeStruct, RecordEndTimeStruct)
};

class RecordQueryCondition : public DomainRecord<280>
{
    VM_RECORD(RecordQueryCondition)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, RecordBeginTime)
    VM_VALUE(TimeStruct, StructRecordBeginTime)
    VM_FIELD(int32_t, RecordEndTime)
    VM_VALUE(TimeStruct, StructRecordEndTime)
    VM_FIELD(int32_t, RecordSegmentInterval)
    VM_FIELD(int32_t, RecordQueryTimePrecision)
    VM_FIELD(bool, LockFlag)
    VM_FIELD(bool, AlarmFlag)
    VM_VALUE(RecordList<AlarmExType>, AlarmExTypeList)
};
