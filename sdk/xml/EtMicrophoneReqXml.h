#pragma once

// Mappers of the talk, stream and log request records: the microphone and intercom requests,
// the intercom reply (children "RTPAddr" and "AudioInfo"), the analysis stream switch and the
// log request (child "LogRequestParam"). All read silently; a missing or unreadable child
// keeps its field.

#include "domain/TableMapperClass.h"

class EtIntelligenceAnalyseStreamReq;
class EtInterPhoneReq;
class EtInterPhoneResp;
class EtLogReq;
class EtMicrophoneReq;

class EtMicrophoneReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtMicrophoneReq)
};

class EtInterPhoneReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtInterPhoneReq)
};

class EtInterPhoneRespXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtInterPhoneResp)
};

class EtIntelligenceAnalyseStreamReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtIntelligenceAnalyseStreamReq)
};

class EtLogReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtLogReq)
};
