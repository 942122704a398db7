#pragma once

// Protocol records (the umbrella ProtocolRecords.h holds them all): results, the device summary,
// record policies and queries, address, data channel and video stream requests.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

class EtResult : public DomainRecord<801>
{
    VM_RECORD(EtResult)
    VM_FIELD(int32_t, Code)
};

class EtDeviceSummaryInfo : public DomainRecord<802>
{
    VM_RECORD(EtDeviceSummaryInfo)
    VM_FIELD(int32_t, MaxChannelNumber)
    VM_FIELD(int32_t, DiskNumber)
    VM_FIELD(int32_t, NetworkCardNumber)
    VM_FIELD(int32_t, AlarmInDeviceNumber)
    VM_FIELD(int32_t, AlarmOutputDeviceNumber)
    VM_FIELD(int32_t, MaxDispatchNumber)
    VM_FIELD(int32_t, MaxPlaybackChannelNumber)
};

class EtScheduleTime : public DomainRecord<805>
{
    VM_RECORD(EtScheduleTime)
    VM_FIELD(int32_t, WeekDay)
    VM_FIELD(int32_t, StartTime)
    VM_FIELD(int32_t, EndTime)
};

class EtRecordPolicy : public DomainRecord<804>
{
    VM_RECORD(EtRecordPolicy)
    VM_FIELD(bool, ScheduleRecordOpenFlag)
    VM_FIELD(int32_t, ScheduleReocrdType)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, StreamId)
    VM_FIELD(int32_t, SaveDays)
    VM_FIELD(bool, AudioOpenFlag)
    VM_FIELD(bool, CycleWriteFlag)
    VM_FIELD(int32_t, DiskGroupId)
    VM_VALUE(RecordList<EtScheduleTime>, ScheduleTimeList)
};

class EtRecordQuery : public DomainRecord<809>
{
    VM_RECORD(EtRecordQuery)
    VM_FIELD(int32_t, ChannelId)
    VM_FIELD(int32_t, BeginTime)
    VM_FIELD(int32_t, EndTime)
    VM_FIELD(int32_t, RecordType)
};

class EtRecordTimeSegment : public DomainRecord<811>
{
    VM_RECORD(EtRecordTimeSegment)
    VM_FIELD(int32_t, BeginTime)
    VM_FIELD(int32_t, EndTime)
    VM_FIELD(int32_t, RecordType)
    VM_FIELD(int32_t, RecordDataLen)
};

class EtAlarmInfoExRecordSet : public DomainRecord<814>
{
    VM_RECORD(EtAlarmInfoExRecordSet)
    VM_FIELD(int32_t, AlarmSourceId)
    VM_FIELD(int32_t, MajorType)
    VM_FIELD(int32_t, MinorType)
    VM_FIELD(int32_t, AlarmBeginTime)
    VM_FIELD(int32_t, AlarmEndTime)
    VM_TEXT(Description)
};

class EtResultNumber : public DomainRecord<815>
{
    VM_RECORD(EtResultNumber)
    VM_FIELD(int32_t, TotalNumber)
    VM_FIELD(int32_t, LeaveNumber)
};

class EtHostNetwork : public DomainRecord<816>
{
    VM_RECORD(EtHostNetwork)
    VM_FIELD(int32_t, NetId)
    VM_FIELD(bool, DHCP)
    VM_TEXT(LocalIp)
    VM_TEXT(LocalSubnetMask)
    VM_TEXT(Gateway)
    VM_TEXT(PrimaryDNSIp)
    VM_TEXT(SpareDNSIp)
    VM_FIELD(int32_t, IPProtoVer)
};

class EtAddressReq : public DomainRecord<819>
{
    VM_RECORD(EtAddressReq)
    VM_FIELD(int32_t, AddressType)
    VM_FIELD(int32_t, IPProtoVer)
    VM_FIELD(int32_t, LinkType)
};

class EtDataChannelReq : public DomainRecord<821>
{
    VM_RECORD(EtDataChannelReq)
    VM_FIELD(int32_t, ChannelID)
    VM_FIELD(int32_t, LinkMode)
};

class EtVideoStreamReq : public DomainRecord<823>
{
    VM_RECORD(EtVideoStreamReq)
    VM_FIELD(int32_t, ChannelID)
    VM_FIELD(int32_t, StreamID)
    VM_FIELD(int32_t, StreamFormat)
    VM_FIELD(int32_t, DataChannelId)
};
