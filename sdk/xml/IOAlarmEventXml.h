#pragma once

// The alarm input and motion detection alarm events, which bind a source to its linkage and action
// lists.

#include "domain/TableMapperClass.h"

class IOAlarmEvent;
class MotionDetectEvent;

class MotionDetectEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(MotionDetectEvent)
};

class IOAlarmEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(IOAlarmEvent)
};
