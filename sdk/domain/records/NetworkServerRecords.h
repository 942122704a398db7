#pragma once

// Network, server, security and login session records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>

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
