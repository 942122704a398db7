#include "xml/VideoDeviceInfoXml.h"

#include "domain/TableMapper.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DeviceChannelRecords.h"
#include "domain/records/MediaAbilityRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"
#include "domain/records/StreamFormatRecords.h"
#include "domain/records/VideoDisplayRecords.h"

#include "xml/AVAbilityXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kVideoInfoRows[] = {
    xmlAttr("BitRate", &VideoInfo::getBitRate, &VideoInfo::setBitRate),
    xmlAttr("BitErrorRate", &VideoInfo::getBitErrorRate, &VideoInfo::setBitErrorRate),
    xmlAttr("TimePerFrame", &VideoInfo::getTimePerFrame, &VideoInfo::setTimePerFrame),
    xmlAttr("Size", &VideoInfo::getSize, &VideoInfo::setSize),
    xmlAttr("Width", &VideoInfo::getWidth, &VideoInfo::setWidth),
    xmlAttr("Height", &VideoInfo::getHeight, &VideoInfo::setHeight),
    xmlAttr("Planes", &VideoInfo::getPlanes, &VideoInfo::setPlanes),
    xmlAttr("BitCount", &VideoInfo::getBitCount, &VideoInfo::setBitCount),
    xmlAttr("Compression", &VideoInfo::getCompression, &VideoInfo::setCompression),
    xmlAttr("SizeImage", &VideoInfo::getSizeImage, &VideoInfo::setSizeImage),
    xmlAttr("XPelsPerMeter", &VideoInfo::getXPelsPerMeter, &VideoInfo::setXPelsPerMeter),
    xmlAttr("YPelsPerMeter", &VideoInfo::getYPelsPerMeter, &VideoInfo::setYPelsPerMeter),
    xmlAttr("ClrUsed", &VideoInfo::getClrUsed, &VideoInfo::setClrUsed),
    xmlAttr("ClrImportant", &VideoInfo::getClrImportant, &VideoInfo::setClrImportant),
    xmlAttr("SPS_PPSData", &VideoInfo::getSPS_PPSData, &VideoInfo::setSPS_PPSData),
    xmlAttr("SPS_PPSDataLen", &VideoInfo::getSPS_PPSDataLen, &VideoInfo::setSPS_PPSDataLen),
};
constexpr VM_XML_TABLE(kVideoInfoXml, "VideoInfoXml", VideoInfo, "VideoInfo", kVideoInfoRows);

constexpr XmlRow kVideoDisplayDeviceInfoRows[] = {
    xmlAttr("DeviceName", &VideoDisplayDeviceInfo::getDeviceName, &VideoDisplayDeviceInfo::setDeviceName),
    xmlAttr("Description", &VideoDisplayDeviceInfo::getDescription, &VideoDisplayDeviceInfo::setDescription),
};
constexpr VM_XML_TABLE(kVideoDisplayDeviceInfoXml, "VideoDisplayDeviceInfoXml", VideoDisplayDeviceInfo,
                       "VideoDisplayDeviceInfo", kVideoDisplayDeviceInfoRows);

constexpr XmlRow kVideoDisplayConfigureRows[] = {
    xmlAttr("SupportFlag", &VideoDisplayConfigure::getSupportFlag, &VideoDisplayConfigure::setSupportFlag),
    xmlAttr("ShowIpFlag", &VideoDisplayConfigure::getShowIpFlag, &VideoDisplayConfigure::setShowIpFlag),
    xmlAttr("CaptureId", &VideoDisplayConfigure::getCaptureId, &VideoDisplayConfigure::setCaptureId),
    xmlAttr("InputMode", &VideoDisplayConfigure::getInputMode, &VideoDisplayConfigure::setInputMode),
    xmlAttr("InterPolation", &VideoDisplayConfigure::getInterPolation,
            &VideoDisplayConfigure::setInterPolation),
    xmlAttr("DisplayVideoSystem", &VideoDisplayConfigure::getDisplayVideoSystem,
            &VideoDisplayConfigure::setDisplayVideoSystem),
    xmlAttr("HDMISupportFlag", &VideoDisplayConfigure::getHDMISupportFlag,
            &VideoDisplayConfigure::setHDMISupportFlag),
    xmlAttr("DigitaltoCVBSFlag", &VideoDisplayConfigure::getDigitaltoCVBSFlag,
            &VideoDisplayConfigure::setDigitaltoCVBSFlag),
    xmlList<VideoDisplayDeviceInfoXml, VideoDisplayConfigure,
            &VideoDisplayConfigure::getVideoDisplayDeviceInfoList,
            &VideoDisplayConfigure::setVideoDisplayDeviceInfoList>("VideoDisplayDeviceInfoList"),
    xmlAttr("VideoOutSwitchFlag", &VideoDisplayConfigure::getVideoOutSwitchFlag,
            &VideoDisplayConfigure::setVideoOutSwitchFlag),
};
constexpr VM_XML_TABLE(kVideoDisplayConfigureXml, "VideoDisplayConfigureXml", VideoDisplayConfigure,
                       "VideoDisplayConfigure", kVideoDisplayConfigureRows);

constexpr XmlRow kVideoDeviceAccessParamRows[] = {
    xmlAttr("DeviceID", &VideoDeviceAccessParam::getDeviceID, &VideoDeviceAccessParam::setDeviceID),
    xmlAttr("DeviceName", &VideoDeviceAccessParam::getDeviceName, &VideoDeviceAccessParam::setDeviceName),
    xmlAttr("DeviceType", &VideoDeviceAccessParam::getDeviceType, &VideoDeviceAccessParam::setDeviceType),
    xmlAttr("DeviceIP", &VideoDeviceAccessParam::getDeviceIP, &VideoDeviceAccessParam::setDeviceIP),
    xmlAttr("DevicePort", &VideoDeviceAccessParam::getDevicePort, &VideoDeviceAccessParam::setDevicePort),
    xmlAttr("IPProtoVer", &VideoDeviceAccessParam::getIPProtoVer, &VideoDeviceAccessParam::setIPProtoVer),
    xmlAttr("UserID", &VideoDeviceAccessParam::getUserID, &VideoDeviceAccessParam::setUserID),
    xmlAttr("Password", &VideoDeviceAccessParam::getPassword, &VideoDeviceAccessParam::setPassword),
    xmlAttr("RouterMappingEnableFlag", &VideoDeviceAccessParam::getRouterMappingEnableFlag,
            &VideoDeviceAccessParam::setRouterMappingEnableFlag),
    xmlAttr("RouterAddr", &VideoDeviceAccessParam::getRouterAddr, &VideoDeviceAccessParam::setRouterAddr),
    xmlAttr("RouterMappingControlPort", &VideoDeviceAccessParam::getRouterMappingControlPort,
            &VideoDeviceAccessParam::setRouterMappingControlPort),
    xmlAttr("RouterMappingTCPAVPort", &VideoDeviceAccessParam::getRouterMappingTCPAVPort,
            &VideoDeviceAccessParam::setRouterMappingTCPAVPort),
    xmlAttr("RouterMappingRTSPPort", &VideoDeviceAccessParam::getRouterMappingRTSPPort,
            &VideoDeviceAccessParam::setRouterMappingRTSPPort),
    xmlAttr("RouterMappingRTPPort", &VideoDeviceAccessParam::getRouterMappingRTPPort,
            &VideoDeviceAccessParam::setRouterMappingRTPPort),
    xmlAttr("RouterMappingRTCPPort", &VideoDeviceAccessParam::getRouterMappingRTCPPort,
            &VideoDeviceAccessParam::setRouterMappingRTCPPort),
};
constexpr VM_XML_TABLE(kVideoDeviceAccessParamXml, "VideoDeviceAccessParamXml", VideoDeviceAccessParam,
                       "VideoDeviceAccessParam", kVideoDeviceAccessParamRows);

constexpr XmlRow kVideoChannelStatisticRows[] = {
    xmlAttr("CameraId", &VideoChannelStatistic::getCameraId, &VideoChannelStatistic::setCameraId),
    xmlAttr("RecordStatus", &VideoChannelStatistic::getRecordStatus, &VideoChannelStatistic::setRecordStatus),
    xmlAttr("CaptureStatus", &VideoChannelStatistic::getCaptureStatus,
            &VideoChannelStatistic::setCaptureStatus),
    xmlAttr("SignalStatus", &VideoChannelStatistic::getSignalStatus, &VideoChannelStatistic::setSignalStatus),
    xmlAttr("HardwareStatus", &VideoChannelStatistic::getHardwareStatus,
            &VideoChannelStatistic::setHardwareStatus),
    xmlAttr("BitRate", &VideoChannelStatistic::getBitRate, &VideoChannelStatistic::setBitRate),
};
constexpr VM_XML_TABLE(kVideoChannelStatisticXml, "VideoChannelStatisticXml", VideoChannelStatistic,
                       "VideoChannelStatistic", kVideoChannelStatisticRows);

constexpr XmlRow kVideoAbilityRows[] = {
    xmlList<VideoAbilityParamXml, VideoAbility, &VideoAbility::getVideoAbilityParamList,
            &VideoAbility::setVideoAbilityParamList>("VideoAbilityParamList"),
};
constexpr VM_XML_TABLE(kVideoAbilityXml, "VideoAbilityXml", VideoAbility, "VideoAbility", kVideoAbilityRows);

constexpr XmlRow kVersionRows[] = {
    xmlAttr("HardwareVer", &Version::getHardwareVer, &Version::setHardwareVer),
    xmlAttr("SoftwareVer", &Version::getSoftwareVer, &Version::setSoftwareVer),
};
constexpr VM_XML_TABLE(kVersionXml, "VersionXml", Version, "Version", kVersionRows);

constexpr XmlRow kUserPasswordLevelRows[] = {
    xmlAttr("UserPasswordLevel", &UserPasswordLevel::getUserPasswordLevel,
            &UserPasswordLevel::setUserPasswordLevel),
};
constexpr VM_XML_TABLE(kUserPasswordLevelXml, "UserPasswordLevelXml", UserPasswordLevel, "UserPasswordLevel",
                       kUserPasswordLevelRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(VideoInfoXml, kVideoInfoXml)
VM_TABLE_MAPPER_DEFINE(VideoDisplayDeviceInfoXml, kVideoDisplayDeviceInfoXml)
VM_TABLE_MAPPER_DEFINE(VideoDisplayConfigureXml, kVideoDisplayConfigureXml)
VM_TABLE_MAPPER_DEFINE(VideoDeviceAccessParamXml, kVideoDeviceAccessParamXml)
VM_TABLE_MAPPER_DEFINE(VideoChannelStatisticXml, kVideoChannelStatisticXml)
VM_TABLE_MAPPER_DEFINE(VideoAbilityXml, kVideoAbilityXml)
VM_TABLE_MAPPER_DEFINE(VersionXml, kVersionXml)
VM_TABLE_MAPPER_DEFINE(UserPasswordLevelXml, kUserPasswordLevelXml)
