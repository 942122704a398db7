#pragma once

// Snapshot parameters and files (server parameters, the mail action and the account security
// policy: ServerParameterXml.h; the sensor ability: MediaAbilityXml.h).

#include "domain/TableMapperClass.h"

class SnapShotConfig;
class SnapshotFile;
class SnapshotParam;
class SnapshotParamEX;
class SnapshotParameter;

class SnapshotParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(SnapshotParam)
};

class SnapshotFileXml : public IDomainXml
{
    VM_TABLE_MAPPER(SnapshotFile)
};

class SnapShotConfigXml : public IDomainXml
{
    VM_TABLE_MAPPER(SnapShotConfig)
};

class SnapshotParamEXXml : public IDomainXml
{
    VM_TABLE_MAPPER(SnapshotParamEX)
};

class SnapshotParameterXml : public IDomainXml
{
    VM_TABLE_MAPPER(SnapshotParameter)
};
