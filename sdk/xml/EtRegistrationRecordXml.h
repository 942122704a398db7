#pragma once

// Mappers of the protocol records of device registration, recording and PTZ commands. All read
// silently but EtPTZOperationXml, which logs missing attributes and prints trace lines.

#include "domain/TableMapperClass.h"

class EtPTZChannelReq;
class EtPTZOperation;
class EtPrivateLiveVideoLayoutSet;
class EtRecordOpen;
class EtRecordPolicy;
class EtRecordQuery;
class EtRecordSegmentFirstTimeStampResp;
class EtRecordServiceState;
class EtRecordState;
class EtRecordTimeSegment;
class EtRegister;
class EtRegisterResp;

class EtRegisterRespXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRegisterResp)
};

class EtRegisterXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRegister)
};

class EtRecordStateXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRecordState)
};

class EtRecordServiceStateXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRecordServiceState)
};

class EtRecordSegmentFirstTimeStampRespXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRecordSegmentFirstTimeStampResp)
};

class EtRecordOpenXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtRecordOpen)
};

class EtPTZOperationXml : public IDomainXml
{
    VM_TABLE_HAND_MAPPER(EtPTZOperation)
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
