#pragma once

// Storage, recording and backup records: disks and RAID arrays, disk reports, a channel's
// recording policy and state, device files, backup tasks and removable devices. The disks, RAID
// arrays and disk reports (DiskParam, RaidInfo, DiskReport) are in StorageRecordingDiskRecords.h,
// which this header includes.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/ScheduleActionRecords.h"
#include "domain/records/StorageRecordingDiskRecords.h"
#include "domain/records/StorageRecordingSharedRecords.h"
#include "domain/records/StorageResourceRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// How one channel records. Its element name "RecordPolicy" is also the command layer's.
class RecordPolicy : public DomainRecord<411>
{
    VM_RECORD(RecordPolicy)
    VM_FIELD(bool, RecordOpenFlag)
    VM_FIELD(int32_t, RecordMode, 1)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, StreamId)
    VM_FIELD(int32_t, SaveDays)
    VM_FIELD(bool, AudioOpenFlag)
    VM_FIELD(int32_t, DiskGroupId)
    VM_VALUE(RecordList<ScheduleTime>, ScheduleTimeList)
    VM_VALUE(SnapshotParameter, SnapshotParameter)
};

// One file on a device.
class FileAttribute : public DomainRecord<5151>
{
    VM_RECORD(FileAttribute)
    VM_TEXT(FileName)
    VM_FIELD(int32_t, FileType)
    VM_FIELD(int32_t, FileSize)
};

// One backup task. The source account's password is carried as the device needs it.
class BackupTask : public DomainRecord<47>
{
    VM_RECORD(BackupTask)
    VM_FIELD(int32_t, TaskId)
    VM_FIELD(int32_t, BackupDiskId) // the disk written to
    VM_FIELD(int32_t, CreateTime)
    VM_FIELD(int32_t, Type)
    VM_FIELD(int32_t, DiskType)
    VM_FIELD(int32_t, SubDirType)
    VM_FIELD(int32_t, FileSize)
    VM_TEXT(UserName)
    VM_TEXT(PassWord)
    VM_TEXT(DeviceId) // the source device
    VM_TEXT(DeviceIp)
    VM_FIELD(uint16_t, DevicePort)
    VM_FIELD(int32_t, CameraId)
    VM_VALUE(RecordBackupCondition, RecordBackupCondition)
    VM_FIELD(bool, CommonFile)
    VM_TEXT(BackupUserName)
    VM_FIELD(bool, Finish)
    VM_FIELD(int32_t, BackupFileType)
    VM_TEXT(BackupPath)
    VM_FIELD(int32_t, BackupPathMode)
};

// A removable device backups are written to: its partitions between its type and disk number.
class BackupDeviceInfo : public DomainRecord<5004>
{
    VM_RECORD(BackupDeviceInfo)
    VM_TEXT(BackupDeviceName)
    VM_FIELD(int32_t, BackupDeviceType)
    VM_VALUE(RecordList<PartionalDevice>, PartionalDeviceList)
    VM_FIELD(int32_t, BackupDeviceDiskID)
    VM_FIELD(int32_t, BackupDeviceTotalSpace)
    VM_FIELD(int32_t, BackupDeviceUsedSpace)
};

// A device holding a software update: its partitions last.
class UpdateSoftwareDeviceInfo : public DomainRecord<5150>
{
    VM_RECORD(UpdateSoftwareDeviceInfo)
    VM_TEXT(UpdateSoftwareDeviceName)
    VM_FIELD(int32_t, UpdateSoftwareDeviceType)
    VM_FIELD(int32_t, UpdateSoftwareDeviceDiskID)
    VM_FIELD(int32_t, UpdateSoftwareTotalSpace)
    VM_FIELD(int32_t, UpdateSoftwareUsedSpace)
    VM_VALUE(RecordList<PartionalDevice>, PartionalDeviceList)
};
