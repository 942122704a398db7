#pragma once

// Snapshot and image format records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/SnapshotImageSharedRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// One picture format a device offers.
class ImageFormat : public DomainRecord<143>
{
    VM_RECORD(ImageFormat)
    VM_FIELD(int32_t, ImageFormatId)
    VM_TEXT(ImageFormatName)
};

// The snapshot settings of one channel.
class SnapshotParam : public DomainRecord<322>
{
    VM_RECORD(SnapshotParam)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(bool, SnapshotEnableFlag)
    VM_FIELD(int32_t, ImageFormatId)
    VM_FIELD(int32_t, Quality)
    VM_FIELD(int32_t, ShootTimes)
    VM_FIELD(int32_t, PhotoFormat)
};

// One storage target of snapshots.
class SnapshotStorageParam : public DomainRecord<329>
{
    VM_RECORD(SnapshotStorageParam)
    VM_FIELD(int32_t, ServerType)
    VM_TEXT(ServerAddress)
};

// The storage of snapshots.
class SnapshotParamEX : public DomainRecord<324>
{
    VM_RECORD(SnapshotParamEX)
    VM_VALUE(RecordList<SnapshotStorageParam>, SnapshotStorageParamList)
};

// The parameters of a remote snapshot.
class RemoteSnapshotParam : public DomainRecord<289>
{
    VM_RECORD(RemoteSnapshotParam)
    VM_FIELD(int32_t, CameraID)
    VM_FIELD(int32_t, Quality)
    VM_FIELD(int32_t, PhotoFormat)
};

// A snapshot taken by hand.
class ManualSnapshotParameter : public DomainRecord<177>
{
    VM_RECORD(ManualSnapshotParameter)
    VM_FIELD(int32_t, CameraId)
    VM_VALUE(::SnapshotParameter, SnapshotParameter)
};

class SnapshotFile : public DomainRecord<321>
{
    VM_RECORD(SnapshotFile)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceIp)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int64_t, SnapshotFileTime) // all 64 bits here; the XML attribute carries the low 32
    VM_VALUE(TimeStruct, StructSnapshotFileTime)
    VM_FIELD(int32_t, SnapshotFileLength)
    VM_FIELD(int32_t, SnapshotPolicyType)
    VM_TEXT(SnapshotFileName)
    VM_FIELD(bool, LockFlag)
};
