#pragma once

// The network and disk alarm events, which bind a source to its linkage and action lists (the alarm
// input and motion detection events: IOAlarmEventXml.h; the recorder's disk alarm switches, the
// alarm sources and the channel IO alarm event: AlarmSourceKindsXml.h).

#include "domain/TableMapperClass.h"

class DiskAlarmEvent;
class NetworkAlarmEvent;

class NetworkAlarmEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(NetworkAlarmEvent)
};

class DiskAlarmEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(DiskAlarmEvent)
};
