#pragma once

// The alarm actions that extend the alarm action part: mail, recording, PTZ and alarm output.

#include "domain/TableMapperClass.h"

class IOAlarmOutActionParam;
class PTZActionParam;
class RecordActionParam;
class SMTPActionParam;

class SMTPActionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(SMTPActionParam)
};

class RecordActionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(RecordActionParam)
};

class PTZActionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(PTZActionParam)
};

class IOAlarmOutActionParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(IOAlarmOutActionParam)
};
