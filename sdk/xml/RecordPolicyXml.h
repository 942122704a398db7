#pragma once

// Recording policies, quality and state, recording stream control, record directories and their space,
// backups and the save policy.

#include "domain/TableMapperClass.h"

class RecordBackupCondition;
class RecordBackupParam;
class RecordDirInfo;
class RecordDirSpaceInfo;
class RecordPolicy;
class RecordQualityParam;
class RecordState;
class RecordStreamCtrlInfo;
class RecordStreamResponseInfo;
class SavePolicy;

class RecordPolicyXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordPolicy)
};

class RecordQualityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordQualityParam)
};

class RecordStateXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordState)
};

class RecordStreamCtrlInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordStreamCtrlInfo)
};

class RecordStreamResponseInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordStreamResponseInfo)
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

class RecordBackupConditionXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordBackupCondition)
};

class SavePolicyXml : public IDomainXml
{
    VM_TABLE_MAPPER(SavePolicy)
};
