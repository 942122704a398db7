#include "xml/CMSRegisterXml.h"

#include "domain/TableMapper.h"
#include "domain/records/CentralManagementRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"

#include "xml/VideoEncodeQualityXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kCMSCameraRegisterInfoParamRows[] = {
    xmlAttr("ChannelId", &CMSCameraRegisterInfoParam::getChannelId,
            &CMSCameraRegisterInfoParam::setChannelId),
    xmlAttr("CameraRegisterID", &CMSCameraRegisterInfoParam::getCameraRegisterID,
            &CMSCameraRegisterInfoParam::setCameraRegisterID),
};
constexpr VM_XML_TABLE(kCMSCameraRegisterInfoParamXml, "CMSCameraRegisterInfoParamXml",
                       CMSCameraRegisterInfoParam, "CMSCameraRegisterInfoParam",
                       kCMSCameraRegisterInfoParamRows);

constexpr XmlRow kCMSDeviceRegisterInfoParamRows[] = {
    xmlAttr("DeviceRegisterID", &CMSDeviceRegisterInfoParam::getDeviceRegisterID,
            &CMSDeviceRegisterInfoParam::setDeviceRegisterID),
};
constexpr VM_XML_TABLE(kCMSDeviceRegisterInfoParamXml, "CMSDeviceRegisterInfoParamXml",
                       CMSDeviceRegisterInfoParam, "CMSDeviceRegisterInfoParam",
                       kCMSDeviceRegisterInfoParamRows);

constexpr XmlRow kCMSExternConfigParamRows[] = {
    xmlAttr("ExternConfig1", &CMSExternConfigParam::getExternConfig1,
            &CMSExternConfigParam::setExternConfig1),
    xmlAttr("ExternConfig2", &CMSExternConfigParam::getExternConfig2,
            &CMSExternConfigParam::setExternConfig2),
    xmlAttr("ExternConfig3", &CMSExternConfigParam::getExternConfig3,
            &CMSExternConfigParam::setExternConfig3),
};
constexpr VM_XML_TABLE(kCMSExternConfigParamXml, "CMSExternConfigParamXml", CMSExternConfigParam,
                       "CMSExternConfigParam", kCMSExternConfigParamRows);

constexpr XmlRow kCMSExternConfigParamV2Rows[] = {
    xmlAttr("ExternConfigName", &CMSExternConfigParamV2::getExternConfigName,
            &CMSExternConfigParamV2::setExternConfigName),
    xmlAttr("ExternConfigValue", &CMSExternConfigParamV2::getExternConfigValue,
            &CMSExternConfigParamV2::setExternConfigValue),
};
constexpr VM_XML_TABLE(kCMSExternConfigParamV2Xml, "CMSExternConfigParamV2Xml", CMSExternConfigParamV2,
                       "CMSExternConfigParamV2", kCMSExternConfigParamV2Rows);

constexpr XmlRow kCMSProtocolParamRows[] = {
    xmlAttr("ProtocolName", &CMSProtocolParam::getProtocolName, &CMSProtocolParam::setProtocolName),
    xmlAttr("ProtocolVersion", &CMSProtocolParam::getProtocolVersion, &CMSProtocolParam::setProtocolVersion),
    xmlAttr("ProtocolSoftwareVersion", &CMSProtocolParam::getProtocolSoftwareVersion,
            &CMSProtocolParam::setProtocolSoftwareVersion),
};
constexpr VM_XML_TABLE(kCMSProtocolParamXml, "CMSProtocolParamXml", CMSProtocolParam, "CMSProtocolParam",
                       kCMSProtocolParamRows);

constexpr XmlRow kCMSRegisterInfoParamRows[] = {
    xmlAttr("DeviceProtocolState", &CMSRegisterInfoParam::getDeviceProtocolState,
            &CMSRegisterInfoParam::setDeviceProtocolState),
    xmlAttr("ProtocolName", &CMSRegisterInfoParam::getProtocolName, &CMSRegisterInfoParam::setProtocolName),
    xmlAttr("ProtocolVersion", &CMSRegisterInfoParam::getProtocolVersion,
            &CMSRegisterInfoParam::setProtocolVersion),
    xmlList<CMSRegisterServerParamV2Xml, CMSRegisterInfoParam,
            &CMSRegisterInfoParam::getCMSRegisterServerParam,
            &CMSRegisterInfoParam::setCMSRegisterServerParam>("CMSRegisterServerParam"),
    xmlList<CMSDeviceRegisterInfoParamXml, CMSRegisterInfoParam,
            &CMSRegisterInfoParam::getCMSDeviceRegisterInfoParam,
            &CMSRegisterInfoParam::setCMSDeviceRegisterInfoParam>("CMSDeviceRegisterInfoParam"),
    xmlList<CMSCameraRegisterInfoParamXml, CMSRegisterInfoParam,
            &CMSRegisterInfoParam::getCMSCameraRegisterInfoParam,
            &CMSRegisterInfoParam::setCMSCameraRegisterInfoParam>("CMSCameraRegisterInfoParam"),
    xmlList<CMSExternConfigParamV2Xml, CMSRegisterInfoParam, &CMSRegisterInfoParam::getCMSExternConfigParam,
            &CMSRegisterInfoParam::setCMSExternConfigParam>("CMSExternConfigParam"),
};
constexpr VM_XML_TABLE(kCMSRegisterInfoParamXml, "CMSRegisterInfoParamXml", CMSRegisterInfoParam,
                       "CMSRegisterInfoParam", kCMSRegisterInfoParamRows);

constexpr XmlRow kCMSRegisterParamRows[] = {
    xmlRecord<CMSDeviceRegisterInfoParamXml, CMSRegisterParam,
              &CMSRegisterParam::getCMSDeviceRegisterInfoParam,
              &CMSRegisterParam::setCMSDeviceRegisterInfoParam>("CMSDeviceRegisterInfoParam"),
    xmlRecord<CMSExternConfigParamXml, CMSRegisterParam, &CMSRegisterParam::getCMSExternConfigParam,
              &CMSRegisterParam::setCMSExternConfigParam>("CMSExternConfigParam"),
    xmlRecord<CMSRegisterServerParamXml, CMSRegisterParam, &CMSRegisterParam::getCMSRegisterServerParam,
              &CMSRegisterParam::setCMSRegisterServerParam>("CMSRegisterServerParam"),
    xmlList<CMSCameraRegisterInfoParamXml, CMSRegisterParam,
            &CMSRegisterParam::getCMSCameraRegisterInfoParamList,
            &CMSRegisterParam::setCMSCameraRegisterInfoParamList>("CMSCameraRegisterInfoParamList"),
};
constexpr VM_XML_TABLE(kCMSRegisterParamXml, "CMSRegisterParamXml", CMSRegisterParam, "CMSRegisterParam",
                       kCMSRegisterParamRows);

constexpr XmlRow kCMSRegisterServerParamRows[] = {
    xmlAttr("RegisterSrvIP1", &CMSRegisterServerParam::getRegisterSrvIP1,
            &CMSRegisterServerParam::setRegisterSrvIP1),
    xmlAttr("RegisterSrvPort1", &CMSRegisterServerParam::getRegisterSrvPort1,
            &CMSRegisterServerParam::setRegisterSrvPort1),
    xmlAttr("RegisterSrvIP2", &CMSRegisterServerParam::getRegisterSrvIP2,
            &CMSRegisterServerParam::setRegisterSrvIP2),
    xmlAttr("RegisterSrvPort2", &CMSRegisterServerParam::getRegisterSrvPort2,
            &CMSRegisterServerParam::setRegisterSrvPort2),
    xmlAttr("RegisterSrvIP3", &CMSRegisterServerParam::getRegisterSrvIP3,
            &CMSRegisterServerParam::setRegisterSrvIP3),
    xmlAttr("RegisterSrvPort3", &CMSRegisterServerParam::getRegisterSrvPort3,
            &CMSRegisterServerParam::setRegisterSrvPort3),
    xmlAttr("RegisterSrvIP4", &CMSRegisterServerParam::getRegisterSrvIP4,
            &CMSRegisterServerParam::setRegisterSrvIP4),
    xmlAttr("RegisterSrvPort4", &CMSRegisterServerParam::getRegisterSrvPort4,
            &CMSRegisterServerParam::setRegisterSrvPort4),
};
constexpr VM_XML_TABLE(kCMSRegisterServerParamXml, "CMSRegisterServerParamXml", CMSRegisterServerParam,
                       "CMSRegisterServerParam", kCMSRegisterServerParamRows);

constexpr XmlRow kCMSRegisterServerParamV2Rows[] = {
    xmlAttr("RegisterSrvName", &CMSRegisterServerParamV2::getRegisterSrvName,
            &CMSRegisterServerParamV2::setRegisterSrvName),
    xmlAttr("RegisterSrvIP", &CMSRegisterServerParamV2::getRegisterSrvIP,
            &CMSRegisterServerParamV2::setRegisterSrvIP),
    xmlAttr("RegisterSrvPort", &CMSRegisterServerParamV2::getRegisterSrvPort,
            &CMSRegisterServerParamV2::setRegisterSrvPort),
};
constexpr VM_XML_TABLE(kCMSRegisterServerParamV2Xml, "CMSRegisterServerParamV2Xml", CMSRegisterServerParamV2,
                       "CMSRegisterServerParamV2", kCMSRegisterServerParamV2Rows);

constexpr XmlRow kCMSStreamParamRows[] = {
    xmlAttr("ChannelId", &CMSStreamParam::getChannelId, &CMSStreamParam::setChannelId),
    xmlList<VideoEncodeQualityXml, CMSStreamParam, &CMSStreamParam::getVideoEncodeQualityList,
            &CMSStreamParam::setVideoEncodeQualityList>("VideoEncodeQualityList"),
};
constexpr VM_XML_TABLE(kCMSStreamParamXml, "CMSStreamParamXml", CMSStreamParam, "CMSStreamParam",
                       kCMSStreamParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(CMSCameraRegisterInfoParamXml, kCMSCameraRegisterInfoParamXml)
VM_TABLE_MAPPER_DEFINE(CMSDeviceRegisterInfoParamXml, kCMSDeviceRegisterInfoParamXml)
VM_TABLE_MAPPER_DEFINE(CMSExternConfigParamXml, kCMSExternConfigParamXml)
VM_TABLE_MAPPER_DEFINE(CMSExternConfigParamV2Xml, kCMSExternConfigParamV2Xml)
VM_TABLE_MAPPER_DEFINE(CMSProtocolParamXml, kCMSProtocolParamXml)
VM_TABLE_MAPPER_DEFINE(CMSRegisterInfoParamXml, kCMSRegisterInfoParamXml)
VM_TABLE_MAPPER_DEFINE(CMSRegisterParamXml, kCMSRegisterParamXml)
VM_TABLE_MAPPER_DEFINE(CMSRegisterServerParamXml, kCMSRegisterServerParamXml)
VM_TABLE_MAPPER_DEFINE(CMSRegisterServerParamV2Xml, kCMSRegisterServerParamV2Xml)
VM_TABLE_MAPPER_DEFINE(CMSStreamParamXml, kCMSStreamParamXml)
