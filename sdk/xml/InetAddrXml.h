#pragma once

#include "domain/TableMapperClass.h"

class InetAddr;

// A network endpoint: "IP", "PORT" (16-bit unsigned), "IPProtoVer"; silent reader. Nested
// by the stream reply, the stream URI request and other records.
class InetAddrXml : public IDomainXml
{
    VM_TABLE_MAPPER(InetAddr)
};
