#pragma once

// Mappers of the protocol records of device registration and its answer, and of the record query,
// its time segments and the recording policy. All read silently.

#include "domain/TableMapperClass.h"

class EtRecordPolicy;
class EtRecordQuery;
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
