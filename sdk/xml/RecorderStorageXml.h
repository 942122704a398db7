#pragma once

// Mappers of the recorder's upgrade and backup records: upgrade progress and file attributes,
// upgrade and backup devices with their partitions, backup device names and the heterogeneous
// video output. The two upgrade mappers log through debugPrint at level 3.

#include "domain/TableMapper.h"
#include "domain/records/BackupTaskRecords.h"
#include "domain/records/StorageRecordingRecords.h"
#include "domain/records/TimeSystemRecords.h"

class UpdateSoftwareXml : public IDomainXml
{
    VM_TABLE_MAPPER(UpdateSoftware)
};

class FileAttributeXml : public IDomainXml
{
    VM_TABLE_MAPPER(FileAttribute)
};

class BackupDeviceNameXml : public IDomainXml
{
    VM_TABLE_MAPPER(BackupDeviceName)
};
