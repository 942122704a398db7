#pragma once

// Recording quality, record directories and their space, backups and the save policy.

#include "domain/TableMapperClass.h"

class RecordBackupParam;
class RecordDirInfo;
class RecordDirSpaceInfo;
class RecordQualityParam;
class SavePolicy;

class RecordQualityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordQualityParam)
};

class RecordDirInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordDirInfo)
};

class RecordDirSpaceInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordDirSpaceInfo)
};

class RecordBackupParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordBackupParam)
};

class SavePolicyXml : public IDomainXml
{
    VM_TABLE_MAPPER(SavePolicy)
};
