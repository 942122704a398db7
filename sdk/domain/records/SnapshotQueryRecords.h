#pragma once

// Snapshot trigger, status, space and query records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/SnapshotImageRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class SnapshotTriggerParameter : public DomainRecord<330>
{
    VM_RECORD(SnapshotTriggerParameter)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, Quality)
    VM_FIELD(int32_t, PicNumber)
    VM_FIELD(int32_t, TriggerDelay)
    VM_FIELD(int32_t, SnapshotInterval)
    VM_FIELD(int32_t, Gain)
    VM_FIELD(int32_t, ShutterTime)
    VM_FIELD(int32_t, ExposalDelay)
    VM_FIELD(bool, SparkFlag)
    VM_FIELD(int32_t, SparkState)
    VM_FIELD(int32_t, SparkIOId)
    VM_FIELD(int32_t, SparkReloadTime)
    VM_FIELD(int32_t, SparkDuration)
    VM_FIELD(int32_t, SparkType)
    VM_FIELD(int32_t, SparkDelay)
    VM_VALUE(std::vector<int32_t>, AlarmInIdList)
};

class SnapshotQueryCondition : public DomainRecord<326>
{
    VM_RECORD(SnapshotQueryCondition)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int64_t, QueryBeginTime) // all 64 bits here; the XML attribute carries the low 32
    VM_VALUE(TimeStruct, StructQueryBeginTime)
    VM_FIELD(int64_t, QueryEndTime)
    VM_VALUE(TimeStruct, StructQueryEndTime)
    VM_FIELD(int32_t, SnapshotType)
    VM_FIELD(bool, LockFlag)
};

// A snapshot search with its query settings.
class SnapshotQueryInfo : public DomainRecord<1117>
{
    VM_RECORD(SnapshotQueryInfo)
    VM_VALUE(::QueryInfo, QueryInfo)
    VM_FIELD(int32_t, CameraId)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_FIELD(int32_t, SnapshotType)
    VM_FIELD(bool, LockFlag)
};

// The answer to a search.
class SnapshotQueryResult : public DomainRecord<1118>
{
    VM_RECORD(SnapshotQueryResult)
    VM_VALUE(RecordList<SnapshotFile>, SnapshotFileList)
};

class SnapshotStatus : public DomainRecord<328>
{
    VM_RECORD(SnapshotStatus)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, Status)
};

class SnapshotSpaceInfo : public DomainRecord<327>
{
    VM_RECORD(SnapshotSpaceInfo)
    VM_FIELD(int32_t, UseableSpace)
};
