#include "xml/DeviceIdentityXml.h"

#include "xml/InetAddrXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kDeviceAccessParamRows[] = {
    xmlAttr("LocalIp", &DeviceAccessParam::getLocalIp, &DeviceAccessParam::setLocalIp),
    xmlAttr("ControlPort", &DeviceAccessParam::getControlPort, &DeviceAccessParam::setControlPort),
    xmlAttr("VideoTransferPort", &DeviceAccessParam::getVideoTransferPort,
            &DeviceAccessParam::setVideoTransferPort),
    xmlAttr("AudioTransferPort", &DeviceAccessParam::getAudioTransferPort,
            &DeviceAccessParam::setAudioTransferPort),
    xmlAttr("HttpPort", &DeviceAccessParam::getHttpPort, &DeviceAccessParam::setHttpPort),
};
constexpr VM_XML_TABLE(kDeviceAccessParamXml, "DeviceAccessParamXml", DeviceAccessParam, "DeviceAccessParam",
                       kDeviceAccessParamRows);

constexpr XmlRow kDeviceInfoRows[] = {
    xmlRecord<InetAddrXml, DeviceInfo, &DeviceInfo::getDeviceAddr, &DeviceInfo::setDeviceAddr>("DeviceAddr"),
    xmlAttr("UserID", &DeviceInfo::getUserID, &DeviceInfo::setUserID),
    xmlAttr("Password", &DeviceInfo::getPassword, &DeviceInfo::setPassword),
    xmlAttr("DeviceID", &DeviceInfo::getDeviceID, &DeviceInfo::setDeviceID),
    xmlAttr("DeviceName", &DeviceInfo::getDeviceName, &DeviceInfo::setDeviceName),
    xmlAttr("DeviceType", &DeviceInfo::getDeviceType, &DeviceInfo::setDeviceType),
};
constexpr VM_XML_TABLE(kDeviceInfoXml, "DeviceInfoXml", DeviceInfo, "DeviceInfo", kDeviceInfoRows);

constexpr XmlRow kDeviceInfoExRows[] = {
    xmlRecord<InetAddrXml, DeviceInfoEx, &DeviceInfoEx::getDeviceAddr, &DeviceInfoEx::setDeviceAddr>(
        "DeviceAddr"),
    xmlAttr("UserID", &DeviceInfoEx::getUserID, &DeviceInfoEx::setUserID),
    xmlAttr("Password", &DeviceInfoEx::getPassword, &DeviceInfoEx::setPassword),
    xmlAttr("DeviceID", &DeviceInfoEx::getDeviceID, &DeviceInfoEx::setDeviceID),
    xmlAttr("DeviceName", &DeviceInfoEx::getDeviceName, &DeviceInfoEx::setDeviceName),
    xmlAttr("DeviceType", &DeviceInfoEx::getDeviceType, &DeviceInfoEx::setDeviceType),
    xmlAttr("RouterMappingEnableFlag", &DeviceInfoEx::getRouterMappingEnableFlag,
            &DeviceInfoEx::setRouterMappingEnableFlag),
    xmlAttr("RouterAddr", &DeviceInfoEx::getRouterAddr, &DeviceInfoEx::setRouterAddr),
    xmlAttr("RouterMappingControlPort", &DeviceInfoEx::getRouterMappingControlPort,
            &DeviceInfoEx::setRouterMappingControlPort),
    xmlAttr("RouterMappingTCPAVPort", &DeviceInfoEx::getRouterMappingTCPAVPort,
            &DeviceInfoEx::setRouterMappingTCPAVPort),
    xmlAttr("RouterMappingRTSPPort", &DeviceInfoEx::getRouterMappingRTSPPort,
            &DeviceInfoEx::setRouterMappingRTSPPort),
    xmlAttr("RouterMappingRTPPort", &DeviceInfoEx::getRouterMappingRTPPort,
            &DeviceInfoEx::setRouterMappingRTPPort),
    xmlAttr("RouterMappingRTCPPort", &DeviceInfoEx::getRouterMappingRTCPPort,
            &DeviceInfoEx::setRouterMappingRTCPPort),
};
constexpr VM_XML_TABLE(kDeviceInfoExXml, "DeviceInfoExXml", DeviceInfoEx, "DeviceInfoEx", kDeviceInfoExRows);

constexpr XmlRow kDeviceNameRows[] = {
    xmlAttr("Name", &DeviceName::getName, &DeviceName::setName),
};
constexpr VM_XML_TABLE(kDeviceNameXml, "DeviceNameXml", DeviceName, "DeviceName", kDeviceNameRows);

constexpr XmlRow kDeviceIdRows[] = {
    xmlAttr("Id", &DeviceId::getId, &DeviceId::setId),
};
constexpr VM_XML_TABLE(kDeviceIdXml, "DeviceIdXml", DeviceId, "DeviceId", kDeviceIdRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(DeviceAccessParamXml, kDeviceAccessParamXml)
VM_TABLE_MAPPER_DEFINE(DeviceInfoXml, kDeviceInfoXml)
VM_TABLE_MAPPER_DEFINE(DeviceInfoExXml, kDeviceInfoExXml)
VM_TABLE_MAPPER_DEFINE(DeviceNameXml, kDeviceNameXml)
VM_TABLE_MAPPER_DEFINE(DeviceIdXml, kDeviceIdXml)
