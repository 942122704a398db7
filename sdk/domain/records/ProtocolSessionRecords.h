#pragma once

// Protocol records (the umbrella ProtocolRecords.h holds them all): registration, serial channels,
// security, session, state, split head, camera and stream address requests.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DeviceConfigSharedRecords.h"
#include "domain/records/NetworkServerSharedRecords.h"
#include "domain/records/SerialPortSharedRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class EtRegister : public DomainRecord<1016>
{
    VM_RECORD(EtRegister)
    VM_VALUE(::DeviceSummaryInfo, DeviceSummaryInfo)
    VM_VALUE(::DeviceAccessParam, DeviceAccessParam)
};

class EtRegisterResp : public DomainRecord<1017>
{
    VM_RECORD(EtRegisterResp)
    VM_VALUE(::HeartbeatParam, HeartbeatParam)
    VM_TEXT(DeviceId)
    VM_FIELD(uint8_t, CommunicationVerifyCode)
};

class EtRS485ChannelClose : public DomainRecord<1018>
{
    VM_RECORD(EtRS485ChannelClose)
    VM_FIELD(int32_t, ComId)
    VM_FIELD(int32_t, ConsumerId)
};

class EtRS485ChannelReq : public DomainRecord<1019>
{
    VM_RECORD(EtRS485ChannelReq)
    VM_VALUE(RS485Device, RS485Device)
    VM_FIELD(int32_t, DataChannelId)
};

class EtRS485Data : public DomainRecord<1020>
{
    VM_RECORD(EtRS485Data)
    VM_FIELD(int32_t, DataLen)
    VM_FIELD(int32_t, Type)
};

// SubCommandID is an unsigned 16-bit value on the wire.
class EtSecurity : public DomainRecord<1021>
{
    VM_RECORD(EtSecurity)
    VM_FIELD(uint16_t, SubCommandID)
    VM_FIELD(int32_t, OperatorType)
};

class EtSessionId : public DomainRecord<1023>
{
    VM_RECORD(EtSessionId)
    VM_FIELD(int32_t, SessionId)
};

class EtState : public DomainRecord<1024>
{
    VM_RECORD(EtState)
    VM_FIELD(int32_t, State)
};

class EtSplitHead : public DomainRecord<1025>
{
    VM_RECORD(EtSplitHead)
    VM_FIELD(int32_t, SplitNum)
};

class EtCameraId : public DomainRecord<1026>
{
    VM_RECORD(EtCameraId)
    VM_FIELD(int32_t, Id)
};

class EtStreamURIReq : public DomainRecord<1027>
{
    VM_RECORD(EtStreamURIReq)
    VM_VALUE(InetAddr, InetAddr)
    VM_TEXT(UserName)
    VM_TEXT(Password)
    VM_FIELD(int32_t, CameraID)
    VM_FIELD(int32_t, StreamID)
    VM_FIELD(int32_t, RtspTransferProtocol)
};

class EtStreamURIResp : public DomainRecord<1028>
{
    VM_RECORD(EtStreamURIResp)
    VM_TEXT(StreamURI)
};

class EtStringList : public DomainRecord<1029>
{
    VM_RECORD(EtStringList)
    VM_VALUE(std::vector<std::string>, StringList)
};
