#pragma once

// The FTP upload action, the encoding of one camera and the display settings.

#include "domain/TableMapper.h"
#include "domain/records/NetworkServiceRecords.h"
#include "domain/records/WorkStateRecords.h"

class FTPParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(FTPParam)
};

class EncodeQualityXml : public IDomainXml
{
    VM_TABLE_MAPPER(EncodeQuality)
};

class DisplayParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DisplayParam)
};
