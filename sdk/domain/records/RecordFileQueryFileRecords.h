#pragma once

// Record files, their search and the recorded span of a channel.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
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
