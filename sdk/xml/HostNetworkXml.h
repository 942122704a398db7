#pragma once

// Mappers of a device's network settings, its heartbeat settings and an external serial
// interface (child "RS485Device", always written, kept when missing or unreadable). All read
// silently; the heartbeat server port is 16-bit unsigned.

#include "domain/TableMapperClass.h"

class ExternInterface;
class HeartbeatParam;
class HostNetwork;

class HostNetworkXml : public IDomainXml
{
    VM_TABLE_MAPPER(HostNetwork)
};

class HeartbeatParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(HeartbeatParam)
};

class ExternInterfaceXml : public IDomainXml
{
    VM_TABLE_MAPPER(ExternInterface)
};
