#pragma once

// Recording policies and state and backup conditions (recording quality, record directories,
// backups and the save policy: RecordingScheduleXml.h; recording stream control:
// RecordStreamCtrlXml.h).

#include "domain/TableMapperClass.h"

class RecordBackupCondition;
class RecordPolicy;
class RecordState;

class RecordPolicyXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordPolicy)
};

class RecordStateXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordState)
};

class RecordBackupConditionXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordBackupCondition)
};
