#pragma once

// Storage, recording, upload and update records: local storage, the initialisation of the
// storage and recording service and of the disks and RAID, how recordings are written and how
// much space each camera may use, a request about the recordings of several channels, a backup
// state query, and the upload and update servers.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/RecorderValueRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The initialisation settings of the storage and recording service.
class StorageInitParam : public DomainRecord<5087>
{
    VM_RECORD(StorageInitParam)
    VM_FIELD(int32_t, MaxChannelNum)
    VM_FIELD(int32_t, MaxBackupNum)
    VM_FIELD(int32_t, RecordServiceThreadMaxManageNum)
    VM_FIELD(int32_t, RecordServiceThreadRunTimeInterval)
    VM_FIELD(int32_t, RecordFileUsePercent)
    VM_FIELD(int32_t, RecordFileUseMode)
    VM_FIELD(int32_t, IndexReadTimeout)
    VM_FIELD(int32_t, RecordReadTimeout)
    VM_FIELD(int32_t, TSFrameQueuePrintInterval)
    VM_FIELD(bool, KeepSceneFlag)
    VM_FIELD(int32_t, DualDiskStoragePolicy)
    VM_FIELD(int32_t, DiskReferenceCountLimit)
    VM_FIELD(bool, DataSourceLongConnectFlag)
    VM_FIELD(int32_t, TSFrameQueueSize)
};

// Local storage of recordings and snapshots.
class LocalStorageParam : public DomainRecord<5341>
{
    VM_RECORD(LocalStorageParam)
    VM_TEXT(MP4Path)
    VM_FIELD(int32_t, MP4Size)
    VM_TEXT(SnapshotPath)
    VM_FIELD(int32_t, SnapshotPictureFormat)
};

// A request about the recordings of a set of channels ("ChannelInfolist" with a lower-case l).
class RecordChannelReq : public DomainRecord<5043>
{
    VM_RECORD(RecordChannelReq)
    VM_TEXT(BeginDate)
    VM_VALUE(RecordList<ChannelInfo>, ChannelInfolist)
    VM_FIELD(int32_t, RecordChannelType)
};

// A query of the state of a backup task.
class BackupStateQueryReq : public DomainRecord<5046>
{
    VM_RECORD(BackupStateQueryReq)
    VM_FIELD(int32_t, BackupTaskId)
    VM_FIELD(int32_t, QueryType)
};

// The initialisation of the hard disks.
class HDStorageInitParam : public DomainRecord<425>
{
    VM_RECORD(HDStorageInitParam)
    VM_FIELD(bool, SupportRaid)
    VM_FIELD(bool, DiskSleep)
    VM_FIELD(bool, AutoRebuild)
};

// The global RAID settings.
class RaidGlobalConfig : public DomainRecord<428>
{
    VM_RECORD(RaidGlobalConfig)
    VM_FIELD(bool, GlobalDisk)
    VM_FIELD(bool, DiskSleep)
    VM_FIELD(bool, AutoRebuild)
};

// How recordings are written into files.
class WritePolicy : public DomainRecord<403>
{
    VM_RECORD(WritePolicy)
    VM_FIELD(int32_t, StoragePolicy)
    VM_FIELD(int32_t, RecordLengthMode)
    VM_FIELD(int32_t, RecordFileMaxSize)
    VM_FIELD(int32_t, RecordFileTime)
    VM_TEXT(FileNameSuffix)
    VM_FIELD(int32_t, RecordFormatType)
};

// The disk space of one camera, with the shares for scheduled and alarm recording.
class SpacePolicy : public DomainRecord<335>
{
    VM_RECORD(SpacePolicy)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, MaxDiskSize)
    VM_FIELD(float, ScheduleRecordDiskSizePercent)
    VM_FIELD(float, AlarmRecordDiskSizePercent)
};

// The upload server.
class UploadPolicy : public DomainRecord<362>
{
    VM_RECORD(UploadPolicy)
    VM_FIELD(bool, UploadEnableFlag)
    VM_TEXT(UploadServerIP)
    VM_FIELD(uint16_t, UploadServerPort)
    VM_FIELD(int32_t, IPProtoVer) // IP protocol version
};

// The update server.
class UpdateParam : public DomainRecord<361>
{
    VM_RECORD(UpdateParam)
    VM_FIELD(bool, UpdateEnableFlag)
    VM_TEXT(UpdateServerIP)
    VM_FIELD(uint16_t, UpdateServerPort)
    VM_FIELD(int32_t, UpdatePeriod)
    VM_FIELD(int32_t, IPProtoVer)
};
