#pragma once

// Snapshot parameters and files, server parameters, the sensor ability, the mail action and the
// account security policy.

#include "domain/TableMapper.h"
#include "domain/records/AlarmActionRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/NetworkServerRecords.h"
#include "domain/records/SnapshotImageRecords.h"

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
