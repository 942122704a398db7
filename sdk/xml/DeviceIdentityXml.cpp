#include "xml/DeviceIdentityXml.h"

#include "domain/TableMapper.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DeviceConfigSharedRecords.h"
#include "domain/records/IdentityLayoutRecords.h"

#include "xml/CameraChannelXml.h"
#include "xml/InetAddrXml.h"
#include "xml/VideoDeviceInfoXml.h"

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

constexpr XmlRow kDeviceBaseInfoRows[] = {
    xmlAttr("DeviceId", &DeviceBaseInfo::getDeviceId, &DeviceBaseInfo::setDeviceId),
    xmlAttr("UUID", &DeviceBaseInfo::getUUID, &DeviceBaseInfo::setUUID),
    xmlAttr("DeviceName", &DeviceBaseInfo::getDeviceName, &DeviceBaseInfo::setDeviceName),
    xmlAttr("DeviceType", &DeviceBaseInfo::getDeviceType, &DeviceBaseInfo::setDeviceType),
    xmlAttr("DeviceIP", &DeviceBaseInfo::getDeviceIP, &DeviceBaseInfo::setDeviceIP),
    xmlAttr("DevicePort", &DeviceBaseInfo::getDevicePort, &DeviceBaseInfo::setDevicePort),
    xmlAttr("P2PDevicePort", &DeviceBaseInfo::getP2PDevicePort, &DeviceBaseInfo::setP2PDevicePort),
    xmlAttr("IsFisheye", &DeviceBaseInfo::getIsFisheye, &DeviceBaseInfo::setIsFisheye),
    xmlAttr("IPProtoVer", &DeviceBaseInfo::getIPProtoVer, &DeviceBaseInfo::setIPProtoVer),
    xmlAttr("UserID", &DeviceBaseInfo::getUserID, &DeviceBaseInfo::setUserID),
    xmlAttr("Password", &DeviceBaseInfo::getPassword, &DeviceBaseInfo::setPassword),
    xmlAttr("ManufacturerId", &DeviceBaseInfo::getManufacturerId, &DeviceBaseInfo::setManufacturerId),
    xmlAttr("ManufacturerName", &DeviceBaseInfo::getManufacturerName, &DeviceBaseInfo::setManufacturerName),
    xmlAttr("ProductModel", &DeviceBaseInfo::getProductModel, &DeviceBaseInfo::setProductModel),
    xmlAttr("ProductDescription", &DeviceBaseInfo::getProductDescription,
            &DeviceBaseInfo::setProductDescription),
    xmlAttr("HardwareModel", &DeviceBaseInfo::getHardwareModel, &DeviceBaseInfo::setHardwareModel),
    xmlAttr("HardwareDescription", &DeviceBaseInfo::getHardwareDescription,
            &DeviceBaseInfo::setHardwareDescription),
    xmlAttr("MACAddress", &DeviceBaseInfo::getMACAddress, &DeviceBaseInfo::setMACAddress),
    xmlAttr("BarCode", &DeviceBaseInfo::getBarCode, &DeviceBaseInfo::setBarCode),
    xmlAttr("ProductionTime", &DeviceBaseInfo::getProductionTime, &DeviceBaseInfo::setProductionTime),
    xmlRecord<VersionXml, DeviceBaseInfo, &DeviceBaseInfo::getVersion, &DeviceBaseInfo::setVersion>(
        "Version"),
    xmlAttr("CameraNum", &DeviceBaseInfo::getCameraNum, &DeviceBaseInfo::setCameraNum),
    xmlAttr("AlarmInNum", &DeviceBaseInfo::getAlarmInNum, &DeviceBaseInfo::setAlarmInNum),
    xmlAttr("AlarmOutNum", &DeviceBaseInfo::getAlarmOutNum, &DeviceBaseInfo::setAlarmOutNum),
    xmlAttr("RS485Num", &DeviceBaseInfo::getRS485Num, &DeviceBaseInfo::setRS485Num),
    xmlList<ChannelInfoXml, DeviceBaseInfo, &DeviceBaseInfo::getChannelInfoList,
            &DeviceBaseInfo::setChannelInfoList>("ChannelInfoList"),
    xmlAttr("State", &DeviceBaseInfo::getState, &DeviceBaseInfo::setState),
};
constexpr VM_XML_TABLE(kDeviceBaseInfoXml, "DeviceBaseInfoXml", DeviceBaseInfo, "DeviceBaseInfo",
                       kDeviceBaseInfoRows);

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
VM_TABLE_MAPPER_DEFINE(DeviceBaseInfoXml, kDeviceBaseInfoXml)
VM_TABLE_MAPPER_DEFINE(DeviceInfoExXml, kDeviceInfoExXml)
VM_TABLE_MAPPER_DEFINE(DeviceNameXml, kDeviceNameXml)
VM_TABLE_MAPPER_DEFINE(DeviceIdXml, kDeviceIdXml)
