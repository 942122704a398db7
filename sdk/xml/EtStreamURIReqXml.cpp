#include "xml/EtStreamURIReqXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolDeviceValueRecords.h"
#include "domain/records/ProtocolFileRecords.h"
#include "domain/records/ProtocolLiveRecords.h"
#include "domain/records/ProtocolSessionRecords.h"
#include "domain/records/ProtocolSystemRecords.h"

#include "xml/InetAddrXml.h"
#include "xml/LogRequestParamXml.h"

// One table per mapper: attributes and children in writing order, list item element name.

namespace {
constexpr XmlRow kTotalFramesRows[] = {
    xmlAttr("Frames", &EtTotalFrames::getFrames, &EtTotalFrames::setFrames)};
constexpr VM_XML_TABLE(kEtTotalFramesXml, "EtTotalFramesXml", EtTotalFrames, "EtTotalFrames",
                       kTotalFramesRows);

constexpr XmlRow kTimeZoneRows[] = {xmlAttr("TimeZone", &EtTimeZone::getTimeZone, &EtTimeZone::setTimeZone)};
constexpr VM_XML_TABLE(kEtTimeZoneXml, "EtTimeZoneXml", EtTimeZone, "EtTimeZone", kTimeZoneRows);

constexpr XmlRow kTimeStmapRows[] = {
    xmlAttr("TimeStmap", &EtTimeStmap::getTimeStmap, &EtTimeStmap::setTimeStmap)};
constexpr VM_XML_TABLE(kEtTimeStmapXml, "EtTimeStmapXml", EtTimeStmap, "EtTimeStmap", kTimeStmapRows);

using WriteReq = EtTextFileWriteReq;
constexpr XmlRow kTextFileWriteReqRows[] = {
    xmlAttr("FileName", &WriteReq::getFileName, &WriteReq::setFileName),
    xmlAttr("FileData", &WriteReq::getFileData, &WriteReq::setFileData)};
constexpr VM_XML_TABLE(kEtTextFileWriteReqXml, "EtTextFileWriteReqXml", EtTextFileWriteReq,
                       "EtTextFileWriteReq", kTextFileWriteReqRows);

constexpr XmlTable kEtTextFileReadReqXml{"EtTextFileReadReqXml", EtTextFileReadReq::kTypeId,
                                         "EtTextFileReadReq", xmlFileNameOnlyTable<EtTextFileReadReq>().rows,
                                         xmlFileNameOnlyTable<EtTextFileReadReq>().rowCount};

constexpr XmlRow kTextFileDataRows[] = {
    xmlAttr("FileData", &EtTextFileData::getFileData, &EtTextFileData::setFileData)};
constexpr VM_XML_TABLE(kEtTextFileDataXml, "EtTextFileDataXml", EtTextFileData, "EtTextFileData",
                       kTextFileDataRows);

constexpr XmlRow kSystemRespRows[] = {
    xmlAttr("Response", &EtSystemResp::getResponse, &EtSystemResp::setResponse)};
constexpr VM_XML_TABLE(kEtSystemRespXml, "EtSystemRespXml", EtSystemResp, "EtSystemResp", kSystemRespRows);

constexpr XmlRow kSystemReqRows[] = {
    xmlAttr("SystemCommand", &EtSystemReq::getSystemCommand, &EtSystemReq::setSystemCommand)};
constexpr VM_XML_TABLE(kEtSystemReqXml, "EtSystemReqXml", EtSystemReq, "EtSystemReq", kSystemReqRows);

using LogCollect = EtSystemLogCollect;
constexpr XmlRow kSystemLogCollectRows[] = {
    xmlRecord<LogRequestParamXml, LogCollect, &LogCollect::getLogRequestParam,
              &LogCollect::setLogRequestParam>("LogRequestParam"),
    xmlAttr("SystemLogPath", &LogCollect::getSystemLogPath, &LogCollect::setSystemLogPath)};
constexpr VM_XML_TABLE(kEtSystemLogCollectXml, "EtSystemLogCollectXml", EtSystemLogCollect,
                       "EtSystemLogCollect", kSystemLogCollectRows);

// The record's element "StringList" holds a child "StringList" with one "String" per text.
constexpr XmlRow kStringListRows[] = {
    xmlValues("StringList", "String", &EtStringList::getStringList, &EtStringList::setStringList)};
constexpr VM_XML_TABLE(kEtStringListXml, "EtStringListXml", EtStringList, "EtStringList", kStringListRows);

constexpr XmlRow kStreamURIRespRows[] = {
    xmlAttr("StreamURI", &EtStreamURIResp::getStreamURI, &EtStreamURIResp::setStreamURI)};
constexpr VM_XML_TABLE(kEtStreamURIRespXml, "EtStreamURIRespXml", EtStreamURIResp, "EtStreamURIResp",
                       kStreamURIRespRows);

// The password travels as the record holds it; the mapper neither encodes nor decodes it.
using UriReq = EtStreamURIReq;
constexpr XmlRow kStreamURIReqRows[] = {
    xmlRecord<InetAddrXml, UriReq, &UriReq::getInetAddr, &UriReq::setInetAddr>("InetAddr"),
    xmlAttr("UserName", &UriReq::getUserName, &UriReq::setUserName),
    xmlAttr("Password", &UriReq::getPassword, &UriReq::setPassword),
    xmlAttr("CameraID", &UriReq::getCameraID, &UriReq::setCameraID),
    xmlAttr("StreamID", &UriReq::getStreamID, &UriReq::setStreamID),
    xmlAttr("RtspTransferProtocol", &UriReq::getRtspTransferProtocol, &UriReq::setRtspTransferProtocol)};
constexpr VM_XML_TABLE(kEtStreamURIReqXml, "EtStreamURIReqXml", EtStreamURIReq, "EtStreamURIReq",
                       kStreamURIReqRows);

constexpr XmlRow kStateRows[] = {xmlAttr("State", &EtState::getState, &EtState::setState)};
constexpr VM_XML_TABLE(kEtStateXml, "EtStateXml", EtState, "EtState", kStateRows);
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
