#pragma once

// Log and recording query records, and the byte buffer.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DataBuffer.h"
#include "domain/records/QueryResultRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// One log entry.
class LogInfo : public DomainRecord<168>
{
    VM_RECORD(LogInfo)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_FIELD(int32_t, CameraId)
    VM_TEXT(UserName)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
    VM_VALUE(TimeStruct, LogTime)
    VM_TEXT(LogData)
    VM_TEXT(OldParamInfo)
    VM_TEXT(NewParamInfo)
};

class LogQueryResult : public DomainRecord<1114>
{
    VM_RECORD(LogQueryResult)
    VM_VALUE(RecordList<LogInfo>, LogInfoList)
};

// One span of recorded data.
class RecordTimeSegment : public DomainRecord<413>
{
    VM_RECORD(RecordTimeSegment)
    VM_VALUE(TimeStruct, RecordBeginTime)
    VM_VALUE(TimeStruct, RecordEndTime)
    VM_FIELD(int32_t, RecordDataLength)
    VM_FIELD(bool, Lock)
    VM_FIELD(bool, AlarmRecord)
    VM_FIELD(int32_t, VideoEncoderType)
};

class RecordQueryResult : public DomainRecord<412>
{
    VM_RECORD(RecordQueryResult)
    VM_VALUE(RecordList<RecordTimeSegment>, RecordTimeSegmentList)
};
