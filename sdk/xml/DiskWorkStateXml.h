#pragma once

// Mappers of file systems, disk attributes and statistics and the device's work state (disk
// alarms: DiskAlarmParamXml.h). All read silently; lists are replaced by what is read, nested
// statistics kept when missing.

#include "domain/TableMapperClass.h"

class DeviceWorkState;
class DiskAttributeEx;
class DiskStatistic;
class FileSystem;
class FileSystemAbility;

class DeviceWorkStateXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceWorkState)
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
