#pragma once

// Mappers of the recorder's alarm events (intelligence and video loss).

#include "domain/TableMapperClass.h"

class NVRIntelligenceAlarmEvent;
class VideoLostAlarmEvent;

// The recorder's alarm events: the alarm source as a child, then five action lists, each with
// its three lines (missing, unreadable, unwritable), replaced by what was read. List items are
// named "SessionParam".
class NVRIntelligenceAlarmEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(NVRIntelligenceAlarmEvent)
};

class VideoLostAlarmEventXml : public IDomainXml
{
    VM_TABLE_MAPPER(VideoLostAlarmEvent)
};
