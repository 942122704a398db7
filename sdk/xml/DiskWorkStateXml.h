#pragma once

// Mappers of file systems, disk attributes and statistics, disk alarms and the device's work
// state. All read silently; lists are replaced by what is read, nested statistics kept when missing.

#include "domain/TableMapperClass.h"

class DeviceWorkState;
class DiskAlarmParam;
class DiskAlarmParamV2;
class DiskAttributeEx;
class DiskStatistic;
class FileSystem;
class FileSystemAbility;

class DeviceWorkStateXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceWorkState)
};

class DiskAlarmParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskAlarmParam)
};

class DiskAlarmParamV2Xml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskAlarmParamV2)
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
