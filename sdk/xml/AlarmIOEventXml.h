#pragma once

// Alarm input events with their schedules and actions, the alarm recording policy and its
// events, the alarm interval, the alarm centre server, alarm data and alarm types.

#include "domain/TableMapperClass.h"

class AlarmData;
class AlarmEvent;
class AlarmExType;
class AlarmIOEvent;
class AlarmParam;
class AlarmRecordPolicy;
class AlarmServiceParam;

class AlarmIOEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmIOEvent)
};

class AlarmRecordPolicyXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmRecordPolicy)
};

class AlarmEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmEvent)
};

class AlarmParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmParam)
};

class AlarmServiceParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmServiceParam)
};

class AlarmDataXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmData)
};

class AlarmExTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmExType)
};
