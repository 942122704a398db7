#pragma once

// Manual recording and its policy and status, manual snapshots and network storage.

#include "domain/TableMapperClass.h"

class ManualRecord;
class ManualRecordParameter;
class ManualRecordPolicy;
class ManualRecordStatus;
class ManualSnapshotParameter;
class NasStorageParam;

class ManualRecordXml : public IDomainXml
{
    VM_TABLE_MAPPER(ManualRecord)
};

class ManualRecordParameterXml : public IDomainXml
{
    VM_TABLE_MAPPER(ManualRecordParameter)
};

class ManualRecordPolicyXml : public IDomainXml
{
    VM_TABLE_MAPPER(ManualRecordPolicy)
};

class ManualRecordStatusXml : public IDomainXml
{
    VM_TABLE_MAPPER(ManualRecordStatus)
};

class ManualSnapshotParameterXml : public IDomainXml
{
    VM_TABLE_MAPPER(ManualSnapshotParameter)
};

class NasStorageParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(NasStorageParam)
};
