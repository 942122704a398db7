#include "xml/RecorderChannelXml.h"

#include "domain/TableMapper.h"
#include "domain/records/AlarmEventRecords.h"
#include "domain/records/AlarmSourceRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/StreamEncodingRecords.h"

#include "xml/AlarmLinkageBaseXml.h"
#include "xml/AudioInfoXml.h"
#include "xml/CameraCanvasXml.h"
#include "xml/DeviceSettingXml.h"
#include "xml/OSDFontAbilityXml.h"
#include "xml/SystemUserSVCXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kChannelStreamParamRows[] = {
    xmlAttr("ChannelID", &ChannelStreamParam::getChannelID, &ChannelStreamParam::setChannelID),
    xmlList<AVStreamParamXml, ChannelStreamParam, &ChannelStreamParam::getAVStreamParamVec,
            &ChannelStreamParam::setAVStreamParamVec>("AVStreamParamVec", XmlChild::Keep),
    xmlList<SVCStreamParamXml, ChannelStreamParam, &ChannelStreamParam::getSVCStreamParamVec,
            &ChannelStreamParam::setSVCStreamParamVec>("SVCStreamParamVec", XmlChild::Keep),
};
constexpr VM_XML_TABLE(kChannelStreamParamXml, "ChannelStreamParamXml", ChannelStreamParam,
                       "ChannelStreamParam", kChannelStreamParamRows);

constexpr XmlRow kChannelAccessParamRows[] = {
    xmlAttr("ChannelId", &ChannelAccessParam::getChannelId, &ChannelAccessParam::setChannelId),
    xmlAttr("LocalChannelName", &ChannelAccessParam::getLocalChannelName,
            &ChannelAccessParam::setLocalChannelName),
    xmlAttr("HostIp", &ChannelAccessParam::getHostIp, &ChannelAccessParam::setHostIp),
    xmlAttr("Port", &ChannelAccessParam::getPort, &ChannelAccessParam::setPort),
    xmlAttr("RemoteChannelId", &ChannelAccessParam::getRemoteChannelId,
            &ChannelAccessParam::setRemoteChannelId),
    xmlAttr("Protocol", &ChannelAccessParam::getProtocol, &ChannelAccessParam::setProtocol),
    xmlAttr("UserId", &ChannelAccessParam::getUserId, &ChannelAccessParam::setUserId),
    xmlAttr("Passwd", &ChannelAccessParam::getPasswd, &ChannelAccessParam::setPasswd),
    xmlAttr("DeviceId", &ChannelAccessParam::getDeviceId, &ChannelAccessParam::setDeviceId),
    xmlAttr("DeviceType", &ChannelAccessParam::getDeviceType, &ChannelAccessParam::setDeviceType),
    xmlAttr("MACAddress", &ChannelAccessParam::getMACAddress, &ChannelAccessParam::setMACAddress),
};
constexpr VM_XML_TABLE(kChannelAccessParamXml, "ChannelAccessParamXml", ChannelAccessParam,
                       "ChannelAccessParam", kChannelAccessParamRows);

constexpr XmlRow kDetectServiceCtrlParamRows[] = {
    xmlAttr("DetectServiceMode", &DetectServiceCtrlParam::getDetectServiceMode,
            &DetectServiceCtrlParam::setDetectServiceMode),
    xmlAttr("ActionType", &DetectServiceCtrlParam::getActionType, &DetectServiceCtrlParam::setActionType),
};
constexpr VM_XML_TABLE(kDetectServiceCtrlParamXml, "DetectServiceCtrlParamXml", DetectServiceCtrlParam,
                       "DetectServiceCtrlParam", kDetectServiceCtrlParamRows);

constexpr XmlRow kDeviceDetectSearchParamRows[] = {
    xmlAttr("UseBroadcastDetectMode", &DeviceDetectSearchParam::getUseBroadcastDetectMode,
            &DeviceDetectSearchParam::setUseBroadcastDetectMode),
    xmlAttr("UseIPRangesDetectMode", &DeviceDetectSearchParam::getUseIPRangesDetectMode,
            &DeviceDetectSearchParam::setUseIPRangesDetectMode),
    xmlList<DeviceSearchParamXml, DeviceDetectSearchParam, &DeviceDetectSearchParam::getDeviceSearchParamList,
            &DeviceDetectSearchParam::setDeviceSearchParamList>("DeviceSearchParamList"),
    xmlAttr("NetworkCardName", &DeviceDetectSearchParam::getNetworkCardName,
            &DeviceDetectSearchParam::setNetworkCardName),
};
constexpr VM_XML_TABLE(kDeviceDetectSearchParamXml, "DeviceDetectSearchParamXml", DeviceDetectSearchParam,
                       "DeviceDetectSearchParam", kDeviceDetectSearchParamRows);

constexpr XmlRow kOSDUserParamRows[] = {
    xmlAttr("CameraId", &OSDUserParam::getCameraId, &OSDUserParam::setCameraId),
    xmlRecord<OSDGlobalParamXml, OSDUserParam, &OSDUserParam::getOSDGlobalParam,
              &OSDUserParam::setOSDGlobalParam>("OSDGlobalParam"),
    xmlList<CanvasProperXml, OSDUserParam, &OSDUserParam::getCanvasProperList,
            &OSDUserParam::setCanvasProperList>("CanvasProperList"),
};
constexpr VM_XML_TABLE(kOSDUserParamXml, "OSDUserParamXml", OSDUserParam, "OSDUserParam", kOSDUserParamRows);
} // namespace

#define VM_ALARM_SOURCE_MAPPER_DEFINE(MapperClass)                                                           \
    int MapperClass::typeId()                                                                                \
    {                                                                                                        \
        return Record::kTypeId;                                                                              \
    }                                                                                                        \
    bool MapperClass::createDomainXmlNode(const BaseDomain &record, SafePointer<DomainXmlNode> &node)        \
    {                                                                                                        \
        return xmlSlotWrite(*this, record, node);                                                            \
    }                                                                                                        \
    bool MapperClass::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, BaseDomain &record)               \
    {                                                                                                        \
        return xmlSlotRead(*this, node, record);                                                             \
    }                                                                                                        \
    bool MapperClass::createDomainXmlNode(const Record &record, SafePointer<DomainXmlNode> &node)            \
    {                                                                                                        \
        return createAlarmSourceDerivedNode(record, node);                                                   \
    }                                                                                                        \
    bool MapperClass::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, Record &record)                   \
    {                                                                                                        \
        return parseAlarmSourceDerivedNode(node, record);                                                    \
    }                                                                                                        \
    bool MapperClass::createDomainXmlNode(const RecordList<Record> &records,                                \
                                          SafePointer<DomainXmlNode> &node)                                  \
    {                                                                                                        \
        return xmlListWrite(*this, records, node);                                                           \
    }                                                                                                        \
    bool MapperClass::parseDomainXmlNode(SafePointer<DomainXmlNode> &node, RecordList<Record> &records)     \
    {                                                                                                        \
        return xmlListRead(*this, node, records);                                                            \
    }

VM_TABLE_MAPPER_DEFINE(ChannelStreamParamXml, kChannelStreamParamXml)
VM_TABLE_MAPPER_DEFINE(ChannelAccessParamXml, kChannelAccessParamXml)
VM_TABLE_MAPPER_DEFINE(DetectServiceCtrlParamXml, kDetectServiceCtrlParamXml)
VM_TABLE_MAPPER_DEFINE(DeviceDetectSearchParamXml, kDeviceDetectSearchParamXml)
VM_TABLE_MAPPER_DEFINE(OSDUserParamXml, kOSDUserParamXml)
VM_ALARM_SOURCE_MAPPER_DEFINE(NVRIntelligenceAlarmXml)
VM_ALARM_SOURCE_MAPPER_DEFINE(VideoLostAlarmParamXml)
