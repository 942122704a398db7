#include "xml/EtRegistrationRecordXml.h"

#include "domain/TableMapper.h"
#include "domain/records/ProtocolLiveRecords.h"

#include "domain/MapperShape.h"
#include "xml/LiveVideoLayoutXml.h"
#include "xml/RecordFileXml.h"
#include "xml/RecordPolicyXml.h"

#include <cstdio>

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kEtRecordStateRows[] = {
    xmlAttr("DeviceId", &EtRecordState::getDeviceId, &EtRecordState::setDeviceId),
    xmlList<RecordStateXml, EtRecordState, &EtRecordState::getRecordStateList,
            &EtRecordState::setRecordStateList>("RecordStateList"),
};
constexpr VM_XML_TABLE(kEtRecordStateXml, "EtRecordStateXml", EtRecordState, "EtRecordState",
                       kEtRecordStateRows);

constexpr XmlRow kEtRecordServiceStateRows[] = {
    xmlAttr("RecordServiceState", &EtRecordServiceState::getRecordServiceState,
            &EtRecordServiceState::setRecordServiceState),
};
constexpr VM_XML_TABLE(kEtRecordServiceStateXml, "EtRecordServiceStateXml", EtRecordServiceState,
                       "EtRecordServiceState", kEtRecordServiceStateRows);

constexpr XmlRow kEtRecordSegmentFirstTimeStampRespRows[] = {
    xmlAttr("TimeStampLengthHigh32", &EtRecordSegmentFirstTimeStampResp::getTimeStampLengthHigh32,
            &EtRecordSegmentFirstTimeStampResp::setTimeStampLengthHigh32),
    xmlAttr("TimeStampLengthLow32", &EtRecordSegmentFirstTimeStampResp::getTimeStampLengthLow32,
            &EtRecordSegmentFirstTimeStampResp::setTimeStampLengthLow32),
};
constexpr VM_XML_TABLE(kEtRecordSegmentFirstTimeStampRespXml, "EtRecordSegmentFirstTimeStampRespXml",
                       EtRecordSegmentFirstTimeStampResp, "EtRecordSegmentFirstTimeStampResp",
                       kEtRecordSegmentFirstTimeStampRespRows);

constexpr XmlRow kEtRecordOpenRows[] = {
    xmlRecord<RecordInfoXml, EtRecordOpen, &EtRecordOpen::getRecordInfo, &EtRecordOpen::setRecordInfo>(
        "RecordInfo"),
    xmlAttr("Mode", &EtRecordOpen::getMode, &EtRecordOpen::setMode),
};
constexpr VM_XML_TABLE(kEtRecordOpenXml, "EtRecordOpenXml", EtRecordOpen, "EtRecordOpen", kEtRecordOpenRows);

constexpr XmlRow kEtPTZOperationRows[] = {
    xmlAttr("CameraId", &EtPTZOperation::getCameraId, &EtPTZOperation::setCameraId)
        .readAs(XmlRead::Logged)
        .withPreset(1),
    xmlAttr("PTZId", &EtPTZOperation::getPTZId, &EtPTZOperation::setPTZId)
        .readAs(XmlRead::Logged)
        .withPreset(1),
    xmlAttr("PTZOperation", &EtPTZOperation::getPTZOperation, &EtPTZOperation::setPTZOperation)
        .readAs(XmlRead::Logged),
    xmlAttr("Name", &EtPTZOperation::getName, &EtPTZOperation::setName).readAs(XmlRead::Logged),
};
constexpr VM_XML_TABLE(kEtPTZOperationXml, "EtPTZOperationXml", EtPTZOperation, "EtPTZOperation",
                       kEtPTZOperationRows);

constexpr XmlRow kEtPTZChannelReqRows[] = {
    xmlAttr("CameraId", &EtPTZChannelReq::getCameraId, &EtPTZChannelReq::setCameraId),
    xmlAttr("DataChannelId", &EtPTZChannelReq::getDataChannelId, &EtPTZChannelReq::setDataChannelId),
};
constexpr VM_XML_TABLE(kEtPTZChannelReqXml, "EtPTZChannelReqXml", EtPTZChannelReq, "EtPTZChannelReq",
                       kEtPTZChannelReqRows);

constexpr XmlRow kEtPrivateLiveVideoLayoutSetRows[] = {
    xmlList<LiveVideoLayoutXml, EtPrivateLiveVideoLayoutSet,
            &EtPrivateLiveVideoLayoutSet::getLiveVideoLayoutList,
            &EtPrivateLiveVideoLayoutSet::setLiveVideoLayoutList>("LiveVideoLayoutList"),
    xmlAttr("UserName", &EtPrivateLiveVideoLayoutSet::getUserName, &EtPrivateLiveVideoLayoutSet::setUserName),
};
constexpr VM_XML_TABLE(kEtPrivateLiveVideoLayoutSetXml, "EtPrivateLiveVideoLayoutSetXml",
                       EtPrivateLiveVideoLayoutSet, "EtPrivateLiveVideoLayoutSet",
                       kEtPrivateLiveVideoLayoutSetRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(EtRecordStateXml, kEtRecordStateXml)
VM_TABLE_MAPPER_DEFINE(EtRecordServiceStateXml, kEtRecordServiceStateXml)
VM_TABLE_MAPPER_DEFINE(EtRecordSegmentFirstTimeStampRespXml, kEtRecordSegmentFirstTimeStampRespXml)
VM_TABLE_MAPPER_DEFINE(EtRecordOpenXml, kEtRecordOpenXml)
VM_TABLE_MAPPER_DEFINE(EtPTZChannelReqXml, kEtPTZChannelReqXml)
VM_TABLE_MAPPER_DEFINE(EtPrivateLiveVideoLayoutSetXml, kEtPrivateLiveVideoLayoutSetXml)

// The PTZ operation mapper logs by hand: a trace line on entry and after the handle test of each
// typed operation (at fixed numbers, with a fixed source name so that the text does not depend on
// where the tree is built), the camera and PTZ ids around their attributes, and missing ids as 1.
namespace {
void tracePTZOperation(int place)
{
    std::printf("%s%d ###########   EtPTZOperationXml    ########### \n", ".\\EtPTZOperationXml.cpp", place);
}

// A logged int attribute that reads as 1 when missing.
int readPTZOperationId(const SafePointer<DomainXmlNode> &node, const char *attribute)
{
    int value = 0;
    if (!node->getProperty(attribute, value)) {
        xmlPrintLoggedFailure(attribute);
        value = 1;
    }
    return value;
}

std::string readPTZOperationText(const SafePointer<DomainXmlNode> &node, const char *attribute)
{
    std::string value;
    if (!node->getProperty(attribute, value))
        xmlPrintLoggedFailure(attribute);
    return value;
}
} // namespace

const XmlTable &EtPTZOperationXml::table()
{
    return kEtPTZOperationXml;
}

bool EtPTZOperationXml::createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node)
{
    return xmlSlotWrite(*this, record, node);
}

bool EtPTZOperationXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record)
{
    return xmlSlotRead(*this, node, record);
}

bool EtPTZOperationXml::createDomainXmlNode(const Record &record, SafePointer<DomainXmlNode> &node)
{
    tracePTZOperation(22);
    if (!node.get())
        return false;
    tracePTZOperation(28);
    std::printf("setProperty get nCameraID =%d  \n", record.getCameraId());
    node->setProperty("CameraId", record.getCameraId());
    std::printf("setProperty get nPTZId =%d  \n", record.getPTZId());
    node->setProperty("PTZId", record.getPTZId());
    node->setProperty("PTZOperation", record.getPTZOperation());
    node->setProperty("Name", record.getName());
    return true;
}

bool EtPTZOperationXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, Record &record)
{
    tracePTZOperation(53);
    if (!node.get())
        return false;
    tracePTZOperation(59);
    record.setCameraId(readPTZOperationId(node, "CameraId"));
    std::printf("getProperty get nCameraID =%d  \n", record.getCameraId());
    record.setPTZId(readPTZOperationId(node, "PTZId"));
    std::printf("getProperty get nPTZId =%d  \n", record.getPTZId());
    record.setPTZOperation(readPTZOperationText(node, "PTZOperation"));
    record.setName(readPTZOperationText(node, "Name"));
    return true;
}

bool EtPTZOperationXml::createDomainXmlNode(const RecordList<Record> &records,
                                            SafePointer<DomainXmlNode> &node)
{
    tracePTZOperation(102);
    if (!node.get())
        return false;
    tracePTZOperation(107);
    if (!xmlListWrite(*this, records, node))
        return false;
    tracePTZOperation(116);
    return true;
}

bool EtPTZOperationXml::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, RecordList<Record> &records)
{
    tracePTZOperation(123);
    if (!node.get())
        return false;
    tracePTZOperation(129);
    return xmlListRead(*this, node, records);
}
