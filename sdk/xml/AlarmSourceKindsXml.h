#pragma once

// The recorder's disk alarm switches, the alarm sources that extend the alarm source part and the
// channel IO alarm event.

#include "domain/TableMapperClass.h"

class ChannelIOAlarmEvent;
class DiskAlarmSourceParam;
class IOAlarmInSourceParam;
class MotionDetectSourceParam;
class NetworkAlarmSourceParam;
class SystemAlarmParam;

class SystemAlarmParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(SystemAlarmParam)
};

class NetworkAlarmSourceParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(NetworkAlarmSourceParam)
};

class MotionDetectSourceParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(MotionDetectSourceParam)
};

class IOAlarmInSourceParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(IOAlarmInSourceParam)
};

class DiskAlarmSourceParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskAlarmSourceParam)
};

class ChannelIOAlarmEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(ChannelIOAlarmEvent)
};
