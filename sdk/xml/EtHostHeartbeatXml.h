#pragma once

// Mappers of the protocol records of image formats, host networks, heartbeat requests, hold
// types and head dates. All read silently. The image format and host network twins read only what
// they are handed: a received element of those names becomes the base record.

#include "domain/TableMapperClass.h"

class EtHeadDate;
class EtHeartbeatReq;
class EtHoldTypeList;
class EtHostNetwork;
class EtImageFormat;

class EtImageFormatXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtImageFormat)
};

class EtHostNetworkXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtHostNetwork)
};

class EtHoldTypeListXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtHoldTypeList)
};

class EtHeartbeatReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtHeartbeatReq)
};

class EtHeadDateXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtHeadDate)
};
