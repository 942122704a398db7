#pragma once

// Snapshot parameters and files, server parameters, the sensor ability, the mail action and the
// account security policy.

#include "domain/TableMapperClass.h"

class SecurityParam;
class SendMailAction;
class SensorAbility;
class ServerParameter;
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

class SensorAbilityXml : public IDomainXml
{
    VM_TABLE_MAPPER(SensorAbility)
};

class SendMailActionXml : public IDomainXml
{
    VM_TABLE_MAPPER(SendMailAction)
};

class SecurityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(SecurityParam)
};

class SnapshotParamEXXml : public IDomainXml
{
    VM_TABLE_MAPPER(SnapshotParamEX)
};

class SnapshotParameterXml : public IDomainXml
{
    VM_TABLE_MAPPER(SnapshotParameter)
};

class ServerParameterXml : public IDomainXml
{
    VM_TABLE_MAPPER(ServerParameter)
};
