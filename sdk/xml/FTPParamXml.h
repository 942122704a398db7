#pragma once

// The FTP upload action, the encoding of one camera and the display settings.

#include "domain/TableMapperClass.h"

class DisplayParam;
class EncodeQuality;
class FTPParam;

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
