#pragma once

// Record file, record query and log query records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmLogRecords.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/RecordFileQuerySharedRecords.h"

#include <cstdint>
#include <string>
#include <vector>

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

class RecordQueryInfo : public DomainRecord<1119>
{
    VM_RECORD(RecordQueryInfo)
    VM_VALUE(::QueryInfo, QueryInfo)
    VM_FIELD(int32_t, ChannelId)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_FIELD(int32_t, RecordSegmentInterval)
    VM_FIELD(bool, LockFlag)
    VM_FIELD(int32_t, RecordQueryTimePrecision)
    VM_FIELD(int32_t, Type)
};

class LogQueryInfo : public DomainRecord<1113>
{
    VM_RECORD(LogQueryInfo)
    VM_VALUE(::QueryInfo, QueryInfo)
    VM_FIELD(int32_t, ChannelId)
    VM_TEXT(UserName)
    VM_FIELD(int32_t, SelectMode)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
};

// One playback error reported for one consumer.
class PlayException : public DomainRecord<222>
{
    VM_RECORD(PlayException)
    VM_FIELD(int32_t, ConsumerId)
    VM_FIELD(int32_t, ErrorNO)
};

// A control command for a recording played back as a stream.
class RecordStreamCtrlInfo : public DomainRecord<284>
{
    VM_RECORD(RecordStreamCtrlInfo)
    VM_FIELD(int32_t, Paramer1)
    VM_FIELD(int32_t, Paramer2)
    VM_FIELD(int32_t, ManagerId)
    VM_FIELD(int32_t, CtrlType)
    VM_VALUE(RecordList<PlayException>, PlayExceptionList)
};

// The reply to a playback stream request.
class RecordStreamResponseInfo : public DomainRecord<285>
{
    VM_RECORD(RecordStreamResponseInfo)
    VM_FIELD(int32_t, ConsumerId)
    VM_VALUE(::InetAddr, InetAddr)
    VM_FIELD(int32_t, ManagerId)
};

// The outcome of one request.
class Response : public DomainRecord<415>
{
    VM_RECORD(Response)
    VM_FIELD(int32_t, RequestId)
    VM_FIELD(int32_t, SucceedFlag)
    VM_FIELD(int32_t, ErrorNo)
};

class ResponseInfo : public DomainRecord<291>
{
    VM_RECORD(ResponseInfo)
    VM_FIELD(int32_t, SequenceId)
    VM_FIELD(int32_t, Port)
    VM_TEXT(IP)
};
