#pragma once

// Mappers of the recorder's upgrade and backup records: upgrade progress and file attributes,
// upgrade and backup devices with their partitions, backup device names and the heterogeneous
// video output. The two upgrade mappers log through debugPrint at level 3.

#include "domain/TableMapperClass.h"

class BackupDeviceInfo;
class BackupDeviceName;
class FileAttribute;
class HeterlogousOutputParam;
class UpdateSoftware;
class UpdateSoftwareDeviceInfo;

class UpdateSoftwareXml : public IDomainXml
{
    VM_TABLE_MAPPER(UpdateSoftware)
};

class FileAttributeXml : public IDomainXml
{
    VM_TABLE_MAPPER(FileAttribute)
};

// Both video outputs with their monitor lists; a missing child or monitor value fails silently.
class HeterlogousOutputParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(HeterlogousOutputParam)
};

// Logs through debugPrint at level 3, the partition list's lines too.
class UpdateSoftwareDeviceInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(UpdateSoftwareDeviceInfo)
};

class BackupDeviceInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(BackupDeviceInfo)
};

class BackupDeviceNameXml : public IDomainXml
{
    VM_TABLE_MAPPER(BackupDeviceName)
};
