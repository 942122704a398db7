#pragma once

// Protocol records of file access (open, seek, positions, lengths, names, formats) and two disk requests.

#include "domain/TableMapperClass.h"

class EtDiskFormatExReq;
class EtDiskLoadReq;
class EtFileFormatType;
class EtFileLength;
class EtFileName;
class EtFileOpenReq;
class EtFilePlayedPosResp;
class EtFilePosition;
class EtFileSeekReq;
class EtFileSeekTimeReq;
class EtFileTimeLengthResp;

class EtFileOpenReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtFileOpenReq)
};

class EtFileSeekReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtFileSeekReq)
};

class EtFileSeekTimeReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtFileSeekTimeReq)
};

class EtFilePositionXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtFilePosition)
};

class EtFilePlayedPosRespXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtFilePlayedPosResp)
};

class EtFileTimeLengthRespXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtFileTimeLengthResp)
};

class EtFileLengthXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtFileLength)
};

class EtFileNameXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtFileName)
};

class EtFileFormatTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtFileFormatType)
};

class EtDiskLoadReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDiskLoadReq)
};

class EtDiskFormatExReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtDiskFormatExReq)
};
