#pragma once

// Mapper of the communication security settings: the web access mode and the encryption flag. Reads
// silently.

#include "domain/TableMapperClass.h"

class CommunicationSecurityParam;

class CommunicationSecurityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CommunicationSecurityParam)
};
