#pragma once

// Network, server, security and login session records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

// The heartbeat towards a central server.
class HeartbeatParam : public DomainRecord<135>
{
    VM_RECORD(HeartbeatParam)
    VM_FIELD(bool, HeartbeatEnableFlag)
    VM_TEXT(HeartbeatServerIp)
    VM_FIELD(uint16_t, HeartbeatServerPort)
    VM_FIELD(int32_t, HeartbeatInterval)
    VM_FIELD(int32_t, HeartbeatAckTimeout)
    VM_FIELD(int32_t, HeartbeatTimeoutCount)
    VM_FIELD(int32_t, IPProtoVer)
};

// A request for an intercom channel.
class InterPhoneRequestInfo : public DomainRecord<146>
{
    VM_RECORD(InterPhoneRequestInfo)
    VM_FIELD(int32_t, DecodeType)
    VM_FIELD(int32_t, DataChannelId)
};

// One range of addresses; the version is named IPProVer here.
class IPAddrSegment : public DomainRecord<147>
{
    VM_RECORD(IPAddrSegment)
    VM_FIELD(int32_t, IPProVer)
    VM_TEXT(BeginIP)
    VM_TEXT(EndIP)
};

// The device's IP address filter.
class IPFilterParam : public DomainRecord<150>
{
    VM_RECORD(IPFilterParam)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, FilterType)
    VM_VALUE(std::vector<IPAddrSegment>, IPAddrList)
};
