#pragma once

// Mappers of file systems, disk attributes and statistics, disk alarms and the device's work
// state. All read silently; lists are replaced by what is read, nested statistics kept when missing.

#include "domain/TableMapper.h"
#include "domain/records/MotionDetectionRecords.h"
#include "domain/records/StorageResourceRecords.h"
#include "domain/records/WorkStateRecords.h"

class DiskAlarmParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskAlarmParam)
};

class DiskAttributeExXml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskAttributeEx)
};

class DiskStatisticXml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskStatistic)
};

class FileSystemXml : public IDomainXml
{
    VM_TABLE_MAPPER(FileSystem)
};

class FileSystemAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(FileSystemAbility)
};
