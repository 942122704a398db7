#pragma once

// Protocol records (the umbrella ProtocolRecords.h holds them all): analysis streams, interphones,
// adapters, times, serial ids, parameters, schemes, sensors, image formats, operators and time
// zones.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/StreamFormatRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class EtIntelligenceAnalyseStreamReq : public DomainRecord<1093>
{
    VM_RECORD(EtIntelligenceAnalyseStreamReq)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, StreamId)
    VM_FIELD(int32_t, ConsumerId)
    VM_FIELD(int32_t, Type)
};

class EtInterPhoneReq : public DomainRecord<1094>
{
    VM_RECORD(EtInterPhoneReq)
    VM_FIELD(int32_t, DecodeType)
    VM_FIELD(int32_t, DataChannelId)
};

class EtInterPhoneResp : public DomainRecord<1095>
{
    VM_RECORD(EtInterPhoneResp)
    VM_VALUE(InetAddr, RTPAddr)
    VM_FIELD(int32_t, RTPAddrLen)
    VM_VALUE(AudioInfo, AudioInfo)
    VM_FIELD(int32_t, AudioInfoLen)
};

class EtAdapterType : public DomainRecord<1096>
{
    VM_RECORD(EtAdapterType)
    VM_FIELD(int32_t, Type)
};

class EtIPProtoVer : public DomainRecord<1097>
{
    VM_RECORD(EtIPProtoVer)
    VM_FIELD(int32_t, IPProtoVer)
};

// 64-bit values travel in XML as their low 32 bits, read back sign-extended.
class EtLongDeviceTime : public DomainRecord<1098>
{
    VM_RECORD(EtLongDeviceTime)
    VM_FIELD(int64_t, Time)
};

class EtComId : public DomainRecord<1099>
{
    VM_RECORD(EtComId)
    VM_FIELD(int32_t, ComId)
};

class EtParameters : public DomainRecord<1100>
{
    VM_RECORD(EtParameters)
    VM_TEXT(Parameters)
    VM_FIELD(int32_t, ChannelId)
};

class EtParamMode : public DomainRecord<1101>
{
    VM_RECORD(EtParamMode)
    VM_FIELD(int32_t, ParamMode)
};

class EtScheme : public DomainRecord<1102>
{
    VM_RECORD(EtScheme)
    VM_FIELD(int32_t, Scheme)
};

class EtSensorType : public DomainRecord<1103>
{
    VM_RECORD(EtSensorType)
    VM_FIELD(int32_t, SensorType)
};

class EtAlarmOutId : public DomainRecord<1106>
{
    VM_RECORD(EtAlarmOutId)
    VM_FIELD(int32_t, AlarmOutId)
};

class EtImageFormat : public DomainRecord<1107>
{
    VM_RECORD(EtImageFormat)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(int32_t, ImageFormatId)
};

class EtOperatorType : public DomainRecord<1108>
{
    VM_RECORD(EtOperatorType)
    VM_FIELD(int32_t, OperatorType)
    VM_FIELD(int32_t, CameraID, 1)
    VM_FIELD(int32_t, PTZID, 1)
};

class EtTimeZone : public DomainRecord<1109>
{
    VM_RECORD(EtTimeZone)
    VM_FIELD(int32_t, TimeZone)
};
