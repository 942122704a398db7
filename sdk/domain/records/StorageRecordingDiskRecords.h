#pragma once

// Disks as the recorder uses them, RAID arrays and the state a disk reports.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

// One disk as the recorder uses it.
class DiskParam : public DomainRecord<5076>
{
    VM_RECORD(DiskParam)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, DiskId)
    VM_FIELD(int32_t, DiskType)
    VM_FIELD(int32_t, RecordSpaceRate)   // share of the disk for recordings
    VM_FIELD(int32_t, SnapshotSpaceRate) // share of the disk for snapshots
    VM_FIELD(int32_t, Attribute)
    VM_FIELD(int32_t, GoupId) // the disk group
    VM_FIELD(int32_t, FileSystemFormat, 8)
    VM_FIELD(int32_t, UseableSpace)
    VM_FIELD(int32_t, AlarmThreshold)
    VM_TEXT(DiskName)
};

// One RAID array, its member and spare disks by disk id.
class RaidInfo : public DomainRecord<426>
{
    VM_RECORD(RaidInfo)
    VM_FIELD(int32_t, RaidID)
    VM_TEXT(RaidName)
    VM_FIELD(int32_t, Level)
    VM_FIELD(int32_t, ChunkSize)
    VM_VALUE(std::vector<int32_t>, SpareDiskIDList)
    VM_VALUE(std::vector<int32_t>, DiskIDList)
    VM_FIELD(bool, EnableFlag)
};

// The state a disk reports, also pushed unasked by the device.
class DiskReport : public DomainRecord<5077>
{
    VM_RECORD(DiskReport)
    VM_FIELD(int32_t, DiskId)
    VM_FIELD(int32_t, DiskType)
    VM_FIELD(int32_t, DiskState)
    VM_FIELD(int32_t, UseDays)
    VM_FIELD(int32_t, DiskSpace)
    VM_FIELD(int32_t, DiskFreeSpace)
    VM_FIELD(int32_t, BadBlockNumber)
    VM_FIELD(int32_t, SMARTInfo)
    VM_FIELD(bool, RecordFlag)
    VM_FIELD(int32_t, RecordBitrate)
    VM_FIELD(int32_t, RecordFreeSpace)
    VM_VALUE(std::vector<int32_t>, RecordChannelIdList)
    VM_FIELD(bool, SnapshotFlag)
    VM_FIELD(int32_t, SnapshotBitrate)
    VM_FIELD(int32_t, SnapshotFreeSpace)
    VM_VALUE(std::vector<int32_t>, SnapshotChannelIdList)
};
