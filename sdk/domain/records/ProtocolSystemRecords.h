#pragma once

// Protocol records (the umbrella ProtocolRecords.h holds them all): system logs and requests, text
// files, encode formats, consumers, web port, data channels, alarm logs and outputs.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/AlarmSettingRecords.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/RecordFileQuerySharedRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class EtSystemLogCollect : public DomainRecord<1030>
{
    VM_RECORD(EtSystemLogCollect)
    VM_VALUE(::LogRequestParam, LogRequestParam)
    VM_TEXT(SystemLogPath)
};

class EtSystemReq : public DomainRecord<1031>
{
    VM_RECORD(EtSystemReq)
    VM_TEXT(SystemCommand)
};

class EtSystemResp : public DomainRecord<1032>
{
    VM_RECORD(EtSystemResp)
    VM_TEXT(Response)
};

class EtTextFileData : public DomainRecord<1033>
{
    VM_RECORD(EtTextFileData)
    VM_TEXT(FileData)
};

class EtTextFileReadReq : public DomainRecord<1034>
{
    VM_RECORD(EtTextFileReadReq)
    VM_TEXT(FileName)
};

class EtTextFileWriteReq : public DomainRecord<1035>
{
    VM_RECORD(EtTextFileWriteReq)
    VM_TEXT(FileName)
    VM_TEXT(FileData)
};

class EtVideoEncodeFormat : public DomainRecord<1046>
{
    VM_RECORD(EtVideoEncodeFormat)
    VM_FIELD(int32_t, VideoEncodeFormat)
};

class EtVideoStreamRespParam : public DomainRecord<1048>
{
    VM_RECORD(EtVideoStreamRespParam)
    VM_FIELD(int32_t, ConsumerId)
    VM_VALUE(InetAddr, StreamAddr)
};

class EtConsumerId : public DomainRecord<1050>
{
    VM_RECORD(EtConsumerId)
    VM_FIELD(int32_t, Id)
    VM_FIELD(int32_t, DataChannelId)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, StreamId)
};

class EtHeadDate : public DomainRecord<1051>
{
    VM_RECORD(EtHeadDate)
    VM_TEXT(HeadDate)
};

// WebServerPort is an unsigned 16-bit value on the wire.
class EtWebServerPort : public DomainRecord<1052>
{
    VM_RECORD(EtWebServerPort)
    VM_FIELD(uint16_t, WebServerPort)
};

class EtDataChannelId : public DomainRecord<1053>
{
    VM_RECORD(EtDataChannelId)
    VM_FIELD(int32_t, Id)
};

class EtAlarmLogCollect : public DomainRecord<1054>
{
    VM_RECORD(EtAlarmLogCollect)
    VM_TEXT(AlarmLogPath)
    VM_VALUE(::AlarmInfoExQueryParam, AlarmInfoExQueryParam)
};

class EtAlarmOut : public DomainRecord<1055>
{
    VM_RECORD(EtAlarmOut)
    VM_FIELD(int32_t, AlarmDeviceType)
    VM_FIELD(int32_t, AlarmOutId)
    VM_FIELD(int32_t, AlarmOutFlag)
};
