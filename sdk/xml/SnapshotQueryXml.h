#pragma once

// Snapshot triggers, snapshot storage servers, status and space, and snapshot queries with their results.

#include "domain/TableMapperClass.h"

class SnapshotQueryCondition;
class SnapshotQueryInfo;
class SnapshotQueryResult;
class SnapshotSpaceInfo;
class SnapshotStatus;
class SnapshotStorageParam;
class SnapshotTriggerParameter;

class SnapshotTriggerParameterXml : public IDomainXml
{
    VM_TABLE_MAPPER(SnapshotTriggerParameter)
};

class SnapshotStorageParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(SnapshotStorageParam)
};

class SnapshotStatusXml : public IDomainXml
{
    VM_TABLE_MAPPER(SnapshotStatus)
};

class SnapshotSpaceInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(SnapshotSpaceInfo)
};

class SnapshotQueryResultXml : public IDomainXml
{
    VM_TABLE_MAPPER(SnapshotQueryResult)
};

class SnapshotQueryInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(SnapshotQueryInfo)
};

class SnapshotQueryConditionXml : public IDomainXml
{
    VM_TABLE_MAPPER(SnapshotQueryCondition)
};
