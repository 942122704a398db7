#pragma once

// Disk, file system, backup device and recorder resource records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DiskResourceRecords.h"
#include "domain/records/SerialPortRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class FileSystem : public DomainRecord<132>
{
    VM_RECORD(FileSystem)
    VM_FIELD(int32_t, FileSystemType)
    VM_TEXT(FileSystemName)
};

class DiskAttributeEx : public DomainRecord<125>
{
    VM_RECORD(DiskAttributeEx)
    VM_FIELD(int32_t, DiskAttribute)
    VM_TEXT(AttributeName)
};

// What one kind of disk supports.
class FileSystemAbility : public DomainRecord<133>
{
    VM_RECORD(FileSystemAbility)
    VM_FIELD(int32_t, DiskType)
    VM_VALUE(RecordList<FileSystem>, FileSystemList)
    VM_VALUE(RecordList<DiskAttributeEx>, DiskAttributeList)
};

// One disk or partition; FileSystem is a number here.
class DiskSummaryInfo : public DomainRecord<5085>
{
    VM_RECORD(DiskSummaryInfo)
    VM_FIELD(int32_t, DiskID)
    VM_FIELD(int32_t, DiskType)
    VM_FIELD(int32_t, PartitionSize)
    VM_FIELD(int32_t, FileSystem)
    VM_TEXT(Path)
    VM_TEXT(Port)
    VM_FIELD(int32_t, UseType)
};

class RaidAbility : public DomainRecord<5102>
{
    VM_RECORD(RaidAbility)
    VM_FIELD(bool, SupportRaid)
    VM_VALUE(std::vector<int32_t>, RaidLevelList)
    VM_FIELD(bool, SupportGlobalDisk)
    VM_FIELD(int32_t, MaxRaidNumber)
    VM_FIELD(bool, SupportDiskSleep)
    VM_FIELD(bool, AutoRebuild)
};

// One partition of a backup device.
class PartionalDevice : public DomainRecord<5003>
{
    VM_RECORD(PartionalDevice)
    VM_TEXT(PartionalDeviceName)
    VM_TEXT(RootPath)
    VM_FIELD(int32_t, BackupDeviceFormat)
    VM_FIELD(int32_t, TotalSpace)
    VM_FIELD(int32_t, UsedSpace)
    VM_FIELD(int32_t, DiskStatus)
};

class CycleBufferAbility : public DomainRecord<1925>
{
    VM_RECORD(CycleBufferAbility)
    VM_FIELD(int32_t, BaseBlockSize)
    VM_FIELD(int32_t, AutoBlockSize)
    VM_FIELD(int32_t, AutoBlockNum)
    VM_FIELD(int32_t, FrameListNum)
    VM_FIELD(int32_t, StreamListNum)
};

class POEAbility : public DomainRecord<5351>
{
    VM_RECORD(POEAbility)
    VM_FIELD(int32_t, POENumber)
};

// One kind of external serial port.
class ExternComInfo : public DomainRecord<1915>
{
    VM_RECORD(ExternComInfo)
    VM_TEXT(ExternComType)
    VM_VALUE(std::vector<int32_t>, ExternComIDList)
};

