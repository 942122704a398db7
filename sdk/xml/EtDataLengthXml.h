#pragma once

// Mappers of the data channel request, the decoder request and the two data length records.
// All read silently. "DataLength" travels as its low 32 bits and is read back sign-extended.

#include "domain/TableMapperClass.h"

class EtDataChannelReq;
class EtDataLength;
class EtDataLengthEx;
class EtDecoderReq;

class EtDataChannelReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDataChannelReq)
};

class EtDecoderReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDecoderReq)
};

class EtDataLengthXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDataLength)
};

class EtDataLengthExXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDataLengthEx)
};
