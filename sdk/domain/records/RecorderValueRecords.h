#pragma once

// Single-value records of the recorder: a flag, a disk, a monitor, a percentage, an alarm
// output, a channel name, a disk group and a start index.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

class ZQBool : public DomainRecord<5034>
{
    VM_RECORD(ZQBool)
    VM_FIELD(bool, Bool)
};

class DiskId : public DomainRecord<5080>
{
    VM_RECORD(DiskId)
    VM_FIELD(int32_t, Id)
};

class MonitorID : public DomainRecord<5048>
{
    VM_RECORD(MonitorID)
    VM_FIELD(int32_t, MonitorID)
};

class Percent : public DomainRecord<5033>
{
    VM_RECORD(Percent)
    VM_FIELD(int32_t, Percent)
};

// The number of an alarm output. Never created by element name: "AlarmOutId" belongs to the
// command layer's alarm output record.
class AlarmOutId : public DomainRecord<5079>
{
    VM_RECORD(AlarmOutId)
    VM_FIELD(int32_t, Id)
};

class ChannelName : public DomainRecord<5049>
{
    VM_RECORD(ChannelName)
    VM_TEXT(ChannelName)
};

class GroupId : public DomainRecord<5095>
{
    VM_RECORD(GroupId)
    VM_FIELD(int32_t, Id)
};

class StartIndex : public DomainRecord<5074>
{
    VM_RECORD(StartIndex)
    VM_FIELD(int32_t, Id)
};
