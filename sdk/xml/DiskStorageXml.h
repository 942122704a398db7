#pragma once

// Mappers of a recorder's disks and storage: disk reports with their channel id lists, disk
// settings, storage abilities with their RAID ability, disk summaries, storage initialisation and
// the disk alarm source. All read silently.

#include "domain/TableMapper.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/StorageResourceRecords.h"
#include "domain/records/StorageUploadRecords.h"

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

class StorageInitParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(StorageInitParam)
};

class RaidAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(RaidAbility)
};
