#pragma once

// The network server records that other record groups nest, apart from the rest of their group so that
// those groups parse only these; NetworkServerRecords.h includes them.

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
