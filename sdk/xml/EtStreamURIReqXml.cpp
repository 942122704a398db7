#include "xml/EtStreamURIReqXml.h"

#include "xml/InetAddrXml.h"
#include "xml/LogRequestParamXml.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
const XmlRow kTotalFramesRows[] = {xmlAttr("Frames", &EtTotalFrames::getFrames, &EtTotalFrames::setFrames)};
const VM_XML_TABLE(kEtTotalFramesXml, "EtTotalFramesXml", EtTotalFrames, "EtTotalFrames", kTotalFramesRows);

const XmlRow kTimeZoneRows[] = {xmlAttr("TimeZone", &EtTimeZone::getTimeZone, &EtTimeZone::setTimeZone)};
const VM_XML_TABLE(kEtTimeZoneXml, "EtTimeZoneXml", EtTimeZone, "EtTimeZone", kTimeZoneRows);

const XmlRow kTimeStmapRows[] = {
    xmlAttr("TimeStmap", &EtTimeStmap::getTimeStmap, &EtTimeStmap::setTimeStmap)};
const VM_XML_TABLE(kEtTimeStmapXml, "EtTimeStmapXml", EtTimeStmap, "EtTimeStmap", kTimeStmapRows);

using WriteReq = EtTextFileWriteReq;
const XmlRow kTextFileWriteReqRows[] = {xmlAttr("FileName", &WriteReq::getFileName, &WriteReq::setFileName),
                                        xmlAttr("FileData", &WriteReq::getFileData, &WriteReq::setFileData)};
const VM_XML_TABLE(kEtTextFileWriteReqXml, "EtTextFileWriteReqXml", EtTextFileWriteReq, "EtTextFileWriteReq",
                   kTextFileWriteReqRows);

const XmlTable kEtTextFileReadReqXml{"EtTextFileReadReqXml", EtTextFileReadReq::kTypeId, "EtTextFileReadReq",
                                     xmlFileNameOnlyTable<EtTextFileReadReq>().rows,
                                     xmlFileNameOnlyTable<EtTextFileReadReq>().rowCount};

const XmlRow kTextFileDataRows[] = {
    xmlAttr("FileData", &EtTextFileData::getFileData, &EtTextFileData::setFileData)};
const VM_XML_TABLE(kEtTextFileDataXml, "EtTextFileDataXml", EtTextFileData, "EtTextFileData",
                   kTextFileDataRows);

const XmlRow kSystemRespRows[] = {
    xmlAttr("Response", &EtSystemResp::getResponse, &EtSystemResp::setResponse)};
const VM_XML_TABLE(kEtSystemRespXml, "EtSystemRespXml", EtSystemResp, "EtSystemResp", kSystemRespRows);

const XmlRow kSystemReqRows[] = {
    xmlAttr("SystemCommand", &EtSystemReq::getSystemCommand, &EtSystemReq::setSystemCommand)};
const VM_XML_TABLE(kEtSystemReqXml, "EtSystemReqXml", EtSystemReq, "EtSystemReq", kSystemReqRows);

using LogCollect = EtSystemLogCollect;
const XmlRow kSystemLogCollectRows[] = {
    xmlRecord<LogRequestParamXml>("LogRequestParam", &LogCollect::getLogRequestParam,
                                  &LogCollect::setLogRequestParam),
    xmlAttr("SystemLogPath", &LogCollect::getSystemLogPath, &LogCollect::setSystemLogPath)};
const VM_XML_TABLE(kEtSystemLogCollectXml, "EtSystemLogCollectXml", EtSystemLogCollect, "EtSystemLogCollect",
                   kSystemLogCollectRows);

// The record's element "StringList" holds a child "StringList" with one "String" per text.
const XmlRow kStringListRows[] = {
    xmlValues("StringList", "String", &EtStringList::getStringList, &EtStringList::setStringList)};
const VM_XML_TABLE(kEtStringListXml, "EtStringListXml", EtStringList, "EtStringList", kStringListRows);

const XmlRow kStreamURIRespRows[] = {
    xmlAttr("StreamURI", &EtStreamURIResp::getStreamURI, &EtStreamURIResp::setStreamURI)};
const VM_XML_TABLE(kEtStreamURIRespXml, "EtStreamURIRespXml", EtStreamURIResp, "EtStreamURIResp",
                   kStreamURIRespRows);

// The password travels as the record holds it; the mapper neither encodes nor decodes it.
using UriReq = EtStreamURIReq;
const XmlRow kStreamURIReqRows[] = {
    xmlRecord<InetAddrXml>("InetAddr", &UriReq::getInetAddr, &UriReq::setInetAddr),
    xmlAttr("UserName", &UriReq::getUserName, &UriReq::setUserName),
    xmlAttr("Password", &UriReq::getPassword, &UriReq::setPassword),
    xmlAttr("CameraID", &UriReq::getCameraID, &UriReq::setCameraID),
    xmlAttr("StreamID", &UriReq::getStreamID, &UriReq::setStreamID),
    xmlAttr("RtspTransferProtocol", &UriReq::getRtspTransferProtocol, &UriReq::setRtspTransferProtocol)};
const VM_XML_TABLE(kEtStreamURIReqXml, "EtStreamURIReqXml", EtStreamURIReq, "EtStreamURIReq",
                   kStreamURIReqRows);

const XmlRow kStateRows[] = {xmlAttr("State", &EtState::getState, &EtState::setState)};
const VM_XML_TABLE(kEtStateXml, "EtStateXml", EtState, "EtState", kStateRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(EtTotalFramesXml, kEtTotalFramesXml)
VM_TABLE_MAPPER_DEFINE(EtTimeZoneXml, kEtTimeZoneXml)
VM_TABLE_MAPPER_DEFINE(EtTimeStmapXml, kEtTimeStmapXml)
VM_TABLE_MAPPER_DEFINE(EtTextFileWriteReqXml, kEtTextFileWriteReqXml)
VM_TABLE_MAPPER_DEFINE(EtTextFileReadReqXml, kEtTextFileReadReqXml)
VM_TABLE_MAPPER_DEFINE(EtTextFileDataXml, kEtTextFileDataXml)
VM_TABLE_MAPPER_DEFINE(EtSystemRespXml, kEtSystemRespXml)
VM_TABLE_MAPPER_DEFINE(EtSystemReqXml, kEtSystemReqXml)
VM_TABLE_MAPPER_DEFINE(EtSystemLogCollectXml, kEtSystemLogCollectXml)
VM_TABLE_MAPPER_DEFINE(EtStringListXml, kEtStringListXml)
VM_TABLE_MAPPER_DEFINE(EtStreamURIRespXml, kEtStreamURIRespXml)
VM_TABLE_MAPPER_DEFINE(EtStreamURIReqXml, kEtStreamURIReqXml)
VM_TABLE_MAPPER_DEFINE(EtStateXml, kEtStateXml)
