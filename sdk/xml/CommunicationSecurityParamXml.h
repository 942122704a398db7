#pragma once

// Mapper of the communication security settings: the web access mode and the encryption flag. Reads
// silently.

#include "domain/TableMapper.h"
#include "domain/records/DeviceSearchRecords.h"

class CommunicationSecurityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(CommunicationSecurityParam)
};
