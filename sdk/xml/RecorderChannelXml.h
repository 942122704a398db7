#pragma once

// Mappers of a recorder channel's streams and access, the device detection service and search, a
// camera's user OSD settings and the two recorder alarm sources that are the alarm source part
// alone.

#include "domain/TableMapperClass.h"

class ChannelAccessParam;
class ChannelStreamParam;
class DetectServiceCtrlParam;
class DeviceDetectSearchParam;
class NVRIntelligenceAlarm;
class OSDUserParam;
class VideoLostAlarmParam;

// The two recorder alarm sources are the alarm source part alone: their items are written and
// read by createAlarmSourceDerivedNode/parseAlarmSourceDerivedNode, and their list items are
// named "SessionParam".
#define VM_ALARM_SOURCE_MAPPER(RecordClass)                                                                  \
public:                                                                                                      \
    using Record = RecordClass;                                                                              \
    static int typeId();                                                                                     \
    static const char *itemName()                                                                            \
    {                                                                                                        \
        return "SessionParam";                                                                               \
    }                                                                                                        \
    VM_MAPPER_OPERATIONS(RecordClass)

class ChannelStreamParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ChannelStreamParam)
};

class ChannelAccessParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(ChannelAccessParam)
};

class DetectServiceCtrlParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DetectServiceCtrlParam)
};

class DeviceDetectSearchParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceDetectSearchParam)
};

class OSDUserParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(OSDUserParam)
};

class NVRIntelligenceAlarmXml : public IDomainXml
{
    VM_ALARM_SOURCE_MAPPER(NVRIntelligenceAlarm)
};

class VideoLostAlarmParamXml : public IDomainXml
{
    VM_ALARM_SOURCE_MAPPER(VideoLostAlarmParam)
};
