#pragma once

// Protocol records of alarms: stop, reply, alarm output and its id, log collection and record set entries.

#include "domain/TableMapperClass.h"

class EtAlarmInfoExRecordSet;
class EtAlarmLogCollect;
class EtAlarmOut;
class EtAlarmOutId;
class EtAlarmResp;
class EtAlarmStop;

class EtAlarmStopXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtAlarmStop)
};

class EtAlarmRespXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtAlarmResp)
};

class EtAlarmOutIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtAlarmOutId)
};

class EtAlarmOutXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtAlarmOut)
};

class EtAlarmLogCollectXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtAlarmLogCollect)
};

class EtAlarmInfoExRecordSetXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtAlarmInfoExRecordSet)
};
