#pragma once

// Recording policies and state, recording stream control and backup conditions (recording quality,
// record directories, backups and the save policy: RecordingScheduleXml.h).

#include "domain/TableMapperClass.h"

class RecordBackupCondition;
class RecordPolicy;
class RecordState;
class RecordStreamCtrlInfo;
class RecordStreamResponseInfo;

class RecordPolicyXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordPolicy)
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

class RecordBackupConditionXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordBackupCondition)
};
