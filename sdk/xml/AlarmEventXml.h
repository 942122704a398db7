#pragma once

// The recorder's disk alarm switches, the alarm sources that extend the alarm source part and
// the alarm events that bind a source to its linkage and action lists.

#include "domain/TableMapperClass.h"

class ChannelIOAlarmEvent;
class DiskAlarmEvent;
class DiskAlarmSourceParam;
class IOAlarmEvent;
class IOAlarmInSourceParam;
class MotionDetectEvent;
class MotionDetectSourceParam;
class NetworkAlarmEvent;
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

class NetworkAlarmEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(NetworkAlarmEvent)
};

class MotionDetectEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(MotionDetectEvent)
};

class IOAlarmEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(IOAlarmEvent)
};

class DiskAlarmEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskAlarmEvent)
};

class ChannelIOAlarmEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(ChannelIOAlarmEvent)
};
