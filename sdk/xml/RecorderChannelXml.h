#pragma once

// Mappers of a recorder channel's streams and access, the device detection service and search, a
// camera's user OSD settings and the two recorder alarm sources that are the alarm source part
// alone.

#include "domain/TableMapper.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/StreamEncodingRecords.h"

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
