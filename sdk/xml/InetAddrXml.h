#pragma once

#include "domain/TableMapper.h"
#include "domain/records/CoreDeviceRecords.h"

// A network endpoint: "IP", "PORT" (16-bit unsigned), "IPProtoVer"; silent reader. Nested
// by the stream reply, the stream URI request and other records.
class InetAddrXml : public IDomainXml
{
    VM_TABLE_MAPPER(InetAddr)
};
