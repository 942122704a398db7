#pragma once

// Mappers of the serial port, password, camera, audio and network protocol records. All read
// silently. The broadcast reply carries the children "HostNetwork" and "DeviceSummaryInfo",
// always written, looked up by name on reading and kept when missing or unreadable. The
// password change request writes both passwords as the record holds them.

#include "domain/TableMapperClass.h"

class EtAdapterType;
class EtAddressReq;
class EtAudioStreamReq;
class EtBeginTime;
class EtBroadcastResp;
class EtCOMCloseReq;
class EtCameraId;
class EtChangePasswordReq;
class EtComId;

class EtComIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtComId)
};

class EtCOMCloseReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtCOMCloseReq)
};

class EtChangePasswordReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtChangePasswordReq)
};

class EtCameraIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtCameraId)
};

class EtBroadcastRespXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtBroadcastResp)
};

class EtBeginTimeXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtBeginTime)
};

class EtAudioStreamReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtAudioStreamReq)
};

class EtAddressReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtAddressReq)
};

class EtAdapterTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtAdapterType)
};
