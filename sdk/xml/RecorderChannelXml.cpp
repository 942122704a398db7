#include "xml/RecorderChannelXml.h"

#include "xml/AudioInfoXml.h"
#include "xml/DeviceSettingXml.h"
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
} // namespace

VM_TABLE_MAPPER_DEFINE(ChannelStreamParamXml, kChannelStreamParamXml)
VM_TABLE_MAPPER_DEFINE(ChannelAccessParamXml, kChannelAccessParamXml)
VM_TABLE_MAPPER_DEFINE(DetectServiceCtrlParamXml, kDetectServiceCtrlParamXml)
VM_TABLE_MAPPER_DEFINE(DeviceDetectSearchParamXml, kDeviceDetectSearchParamXml)
