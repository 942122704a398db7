#pragma once

// Mappers of the protocol records of device registration, recording and PTZ commands. All read
// silently but EtPTZOperationXml, which logs missing attributes and prints trace lines.

#include "domain/TableMapper.h"
#include "domain/records/ProtocolRecords.h"

class EtRegisterRespXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRegisterResp)
};

class EtRegisterXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRegister)
};

class EtRecordServiceStateXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRecordServiceState)
};

class EtRecordSegmentFirstTimeStampRespXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRecordSegmentFirstTimeStampResp)
};

class EtPTZOperationXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtPTZOperation)
};

class EtPTZChannelReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtPTZChannelReq)
};

class EtPrivateLiveVideoLayoutSetXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtPrivateLiveVideoLayoutSet)
};

class EtRecordTimeSegmentXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRecordTimeSegment)
};

class EtRecordQueryXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRecordQuery)
};

class EtRecordPolicyXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRecordPolicy)
};
