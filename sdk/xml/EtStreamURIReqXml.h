#pragma once

// Mappers of the time, text-file, system, stream-address and state protocol records
// (TotalFrames to State). All read leniently: a missing attribute reads as 0 or empty, a
// missing child leaves its field as it was (the system log collection's "LogRequestParam",
// the stream URI request's "InetAddr").

#include "domain/TableMapper.h"

class EtState;
class EtStreamURIReq;
class EtStreamURIResp;
class EtStringList;
class EtSystemLogCollect;
class EtSystemReq;
class EtSystemResp;
class EtTextFileData;
class EtTextFileReadReq;
class EtTextFileWriteReq;
class EtTimeStmap;
class EtTimeZone;
class EtTotalFrames;

class EtTotalFramesXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtTotalFrames)
};

class EtTimeZoneXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtTimeZone)
};

class EtTimeStmapXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtTimeStmap)
};

class EtTextFileWriteReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtTextFileWriteReq)
};

class EtTextFileReadReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtTextFileReadReq)
};

class EtTextFileDataXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtTextFileData)
};

class EtSystemRespXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtSystemResp)
};

class EtSystemReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtSystemReq)
};

class EtSystemLogCollectXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtSystemLogCollect)
};

class EtStringListXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtStringList)
};

class EtStreamURIRespXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtStreamURIResp)
};

class EtStreamURIReqXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtStreamURIReq)
};

class EtStateXml : public IDomainXml
{
    VM_TABLE_MAPPER(EtState)
};

// The item table of the records whose only value is the text attribute "FileName"; the
// file-read request and the file name record share it.
template <class R>
inline constexpr XmlRow kXmlFileNameOnlyRows[] = {xmlAttr("FileName", &R::getFileName, &R::setFileName)};
template <class R> inline constexpr VM_XML_TABLE(kXmlFileNameOnlyTable, "", R, "", kXmlFileNameOnlyRows<R>);
template <class R> constexpr const XmlTable &xmlFileNameOnlyTable()
{
    return kXmlFileNameOnlyTable<R>;
}
