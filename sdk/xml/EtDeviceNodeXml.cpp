#include "xml/EtDeviceNodeXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolAlarmComRecords.h"
#include "domain/records/ProtocolFileRecords.h"
#include "domain/records/ProtocolNodeRecords.h"
#include "domain/records/ProtocolResultRecords.h"

#include "xml/VideoEncodeQualityXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kEtDeviceSummaryInfoRows[] = {
    xmlAttr("MaxChannelNumber", &EtDeviceSummaryInfo::getMaxChannelNumber,
            &EtDeviceSummaryInfo::setMaxChannelNumber),
    xmlAttr("DiskNumber", &EtDeviceSummaryInfo::getDiskNumber, &EtDeviceSummaryInfo::setDiskNumber),
    xmlAttr("NetworkCardNumber", &EtDeviceSummaryInfo::getNetworkCardNumber,
            &EtDeviceSummaryInfo::setNetworkCardNumber),
    xmlAttr("AlarmInDeviceNumber", &EtDeviceSummaryInfo::getAlarmInDeviceNumber,
            &EtDeviceSummaryInfo::setAlarmInDeviceNumber),
    xmlAttr("AlarmOutputDeviceNumber", &EtDeviceSummaryInfo::getAlarmOutputDeviceNumber,
            &EtDeviceSummaryInfo::setAlarmOutputDeviceNumber),
    xmlAttr("MaxDispatchNumber", &EtDeviceSummaryInfo::getMaxDispatchNumber,
            &EtDeviceSummaryInfo::setMaxDispatchNumber),
    xmlAttr("MaxPlaybackChannelNumber", &EtDeviceSummaryInfo::getMaxPlaybackChannelNumber,
            &EtDeviceSummaryInfo::setMaxPlaybackChannelNumber),
};
constexpr VM_XML_TABLE(kEtDeviceSummaryInfoXml, "EtDeviceSummaryInfoXml", EtDeviceSummaryInfo,
                       "EtDeviceSummaryInfo", kEtDeviceSummaryInfoRows);

constexpr XmlRow kEtCommunicationModeRows[] = {
    xmlAttr("Mode", &EtCommunicationMode::getMode, &EtCommunicationMode::setMode),
};
constexpr VM_XML_TABLE(kEtCommunicationModeXml, "EtCommunicationModeXml", EtCommunicationMode,
                       "EtCommunicationMode", kEtCommunicationModeRows);

constexpr XmlRow kEtCOMOpenReqRows[] = {
    xmlAttr("ComId", &EtCOMOpenReq::getComId, &EtCOMOpenReq::setComId),
    xmlAttr("ComType", &EtCOMOpenReq::getComType, &EtCOMOpenReq::setComType),
    xmlAttr("OpenMode", &EtCOMOpenReq::getOpenMode, &EtCOMOpenReq::setOpenMode),
};
constexpr VM_XML_TABLE(kEtCOMOpenReqXml, "EtCOMOpenReqXml", EtCOMOpenReq, "EtCOMOpenReq", kEtCOMOpenReqRows);

constexpr XmlRow kEtConfigureDeviceTimeReqRows[] = {
    xmlAttr("High32", &EtConfigureDeviceTimeReq::getHigh32, &EtConfigureDeviceTimeReq::setHigh32),
    xmlAttr("Low32", &EtConfigureDeviceTimeReq::getLow32, &EtConfigureDeviceTimeReq::setLow32),
};
constexpr VM_XML_TABLE(kEtConfigureDeviceTimeReqXml, "EtConfigureDeviceTimeReqXml", EtConfigureDeviceTimeReq,
                       "EtConfigureDeviceTimeReq", kEtConfigureDeviceTimeReqRows);

constexpr XmlRow kEtConfigureVideoEncodeQualityReqRows[] = {
    xmlList<VideoEncodeQualityXml, EtConfigureVideoEncodeQualityReq,
            &EtConfigureVideoEncodeQualityReq::getVideoEncodeQualityList,
            &EtConfigureVideoEncodeQualityReq::setVideoEncodeQualityList>("VideoEncodeQualityList"),
    xmlAttr("ConsumerId", &EtConfigureVideoEncodeQualityReq::getConsumerId,
            &EtConfigureVideoEncodeQualityReq::setConsumerId),
};
constexpr VM_XML_TABLE(kEtConfigureVideoEncodeQualityReqXml, "EtConfigureVideoEncodeQualityReqXml",
                       EtConfigureVideoEncodeQualityReq, "EtConfigureVideoEncodeQualityReq",
                       kEtConfigureVideoEncodeQualityReqRows);

constexpr XmlRow kEtDeviceConfigurXmlStringRows[] = {
    xmlAttr("XmlString", &EtDeviceConfigurXmlString::getXmlString, &EtDeviceConfigurXmlString::setXmlString),
};
constexpr VM_XML_TABLE(kEtDeviceConfigurXmlStringXml, "EtDeviceConfigurXmlStringXml",
                       EtDeviceConfigurXmlString, "EtDeviceConfigurXmlString",
                       kEtDeviceConfigurXmlStringRows);

constexpr XmlRow kEtDeviceNodeFileRows[] = {
    xmlAttr("Path", &EtDeviceNodeFile::getPath, &EtDeviceNodeFile::setPath),
    xmlList<EtDeviceNodeInfoXml, EtDeviceNodeFile, &EtDeviceNodeFile::getDeviceNodeInfoList,
            &EtDeviceNodeFile::setDeviceNodeInfoList>("DeviceNodeInfoList"),
};
constexpr VM_XML_TABLE(kEtDeviceNodeFileXml, "EtDeviceNodeFileXml", EtDeviceNodeFile, "EtDeviceNodeFile",
                       kEtDeviceNodeFileRows);

constexpr XmlRow kEtDeviceNodeInfoRows[] = {
    xmlAttr("DomainName", &EtDeviceNodeInfo::getDomainName, &EtDeviceNodeInfo::setDomainName),
    xmlAttr("DomainNode", &EtDeviceNodeInfo::getDomainNode, &EtDeviceNodeInfo::setDomainNode),
    xmlAttr("DomainVer", &EtDeviceNodeInfo::getDomainVer, &EtDeviceNodeInfo::setDomainVer),
};
constexpr VM_XML_TABLE(kEtDeviceNodeInfoXml, "EtDeviceNodeInfoXml", EtDeviceNodeInfo, "EtDeviceNodeInfo",
                       kEtDeviceNodeInfoRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(EtDeviceSummaryInfoXml, kEtDeviceSummaryInfoXml)
VM_TABLE_MAPPER_DEFINE(EtCommunicationModeXml, kEtCommunicationModeXml)
VM_TABLE_MAPPER_DEFINE(EtCOMOpenReqXml, kEtCOMOpenReqXml)
VM_TABLE_MAPPER_DEFINE(EtConfigureDeviceTimeReqXml, kEtConfigureDeviceTimeReqXml)
VM_TABLE_MAPPER_DEFINE(EtConfigureVideoEncodeQualityReqXml, kEtConfigureVideoEncodeQualityReqXml)
VM_TABLE_MAPPER_DEFINE(EtDeviceConfigurXmlStringXml, kEtDeviceConfigurXmlStringXml)
VM_TABLE_MAPPER_DEFINE(EtDeviceNodeFileXml, kEtDeviceNodeFileXml)
VM_TABLE_MAPPER_DEFINE(EtDeviceNodeInfoXml, kEtDeviceNodeInfoXml)
