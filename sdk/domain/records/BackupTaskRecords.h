#pragma once

// Backup, task and record directory records: a recorder's backup settings, the control and
// query of a backup task, a backup device's name, a task number, and one recording directory.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>

class BackupSettingParameter : public DomainRecord<5031>
{
    VM_RECORD(BackupSettingParameter)
    VM_FIELD(int32_t, RecordFileSize)
    VM_FIELD(int32_t, SubDirType)
    VM_FIELD(int32_t, BackupFileType)
    VM_FIELD(bool, IsMergerClips) // merge the clips
    VM_TEXT(UsingDiskPath)
    VM_FIELD(int32_t, UsingDiskId)
};

// A control request for a backup task.
class BackupReq : public DomainRecord<5044>
{
    VM_RECORD(BackupReq)
    VM_FIELD(int32_t, BackupTaskId)
    VM_FIELD(int32_t, CtrlType)
};

// A query of a backup task: BackupReq's shape with its own id and second field name.
class BackupTaskQueryReq : public DomainRecord<5045>
{
    VM_RECORD(BackupTaskQueryReq)
    VM_FIELD(int32_t, BackupTaskId)
    VM_FIELD(int32_t, QueryType)
};

class BackupDeviceName : public DomainRecord<5100>
{
    VM_RECORD(BackupDeviceName)
    VM_TEXT(Name)
};

// The number of a task; the field has the record's name.
class TaskId : public DomainRecord<1130>
{
    VM_RECORD(TaskId)
    VM_FIELD(int32_t, TaskId)
};

// One recording directory on a disk.
class RecordDirInfo : public DomainRecord<271>
{
    VM_RECORD(RecordDirInfo)
    VM_FIELD(int32_t, DiskID)
    VM_FIELD(int32_t, DiskType)
    VM_TEXT(DiskName)
    VM_FIELD(int32_t, GroupId) // disk group
    VM_FIELD(int32_t, UsableSpace)
    VM_FIELD(int32_t, FreeSpace)
    VM_FIELD(int32_t, Attribute)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, AlarmThreshold)
    VM_FIELD(int32_t, Status)
    VM_FIELD(int32_t, FileSystemFormat)
    VM_TEXT(Path)
    VM_FIELD(int32_t, RecordSpaceRate)   // share of the space for recordings
    VM_FIELD(int32_t, SnapshotSpaceRate) // share of the space for snapshots
};
