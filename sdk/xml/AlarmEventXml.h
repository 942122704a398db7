#pragma once

// The alarm events that bind a source to its linkage and action lists (the recorder's disk alarm
// switches, the alarm sources and the channel IO alarm event: AlarmSourceKindsXml.h).

#include "domain/TableMapperClass.h"

class DiskAlarmEvent;
class IOAlarmEvent;
class MotionDetectEvent;
class NetworkAlarmEvent;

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
