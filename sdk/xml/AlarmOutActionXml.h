#pragma once

// The actions an alarm event triggers: alarm outputs, PTZ commands, recordings, overlays, and
// the composite alarm action of a device.

#include "domain/TableMapperClass.h"

class AlarmAction;
class AlarmOutAction;
class AlarmOverlayAction;
class AlarmPTZAction;
class AlarmPTZActionEx;
class AlarmRecordAction;

class AlarmOutActionXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmOutAction)
};

class AlarmPTZActionXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmPTZAction)
};

class AlarmPTZActionExXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmPTZActionEx)
};

class AlarmRecordActionXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmRecordAction)
};

class AlarmOverlayActionXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmOverlayAction)
};

class AlarmActionXml : public IDomainXml
{
    VM_TABLE_MAPPER(AlarmAction)
};
