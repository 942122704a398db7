#pragma once

// Mappers of a recorder's disks and storage: disk reports with their channel id lists, disk
// settings, storage abilities with their RAID ability, disk summaries, storage initialisation and
// the disk alarm source. All read silently.

#include "domain/TableMapperClass.h"

class DiskAbility;
class DiskParam;
class DiskReport;
class DiskSummaryInfo;
class RaidAbility;
class RecordAlarmSourceParam;
class StorageInitParam;

class DiskReportXml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskReport)
};

class DiskParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskParam)
};

class DiskSummaryInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskSummaryInfo)
};

class DiskAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskAbility)
};

class StorageInitParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(StorageInitParam)
};

class RecordAlarmSourceParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordAlarmSourceParam)
};

class RaidAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(RaidAbility)
};
