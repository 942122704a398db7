#pragma once

// Mappers of the protocol records of recording and PTZ commands (registration, record queries and
// the recording policy: EtRegisterXml.h). All read silently but EtPTZOperationXml, which logs
// missing attributes and prints trace lines.

#include "domain/TableMapperClass.h"

class EtPTZChannelReq;
class EtPTZOperation;
class EtPrivateLiveVideoLayoutSet;
class EtRecordOpen;
class EtRecordSegmentFirstTimeStampResp;
class EtRecordServiceState;
class EtRecordState;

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
