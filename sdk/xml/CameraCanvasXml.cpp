#include "xml/CameraCanvasXml.h"

#include "domain/TableMapper.h"
#include "domain/records/CameraGroupRecords.h"
#include "domain/records/DisplayLayoutRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/SmallCommandRecords.h"

#include "xml/AreaParamXml.h"
#include "xml/OSDInfoXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kCanvasProperRows[] = {
    xmlRecord<AreaParamXml, CanvasProper, &CanvasProper::getAreaParam, &CanvasProper::setAreaParam>(
        "AreaParam"),
    xmlAttr("FrontWidth", &CanvasProper::getFrontWidth, &CanvasProper::setFrontWidth).readAs(XmlRead::Logged),
    xmlAttr("FrontHeight", &CanvasProper::getFrontHeight, &CanvasProper::setFrontHeight)
        .readAs(XmlRead::Logged),
    xmlAttr("AlignMode", &CanvasProper::getAlignMode, &CanvasProper::setAlignMode).readAs(XmlRead::Logged),
    xmlAttr("AreaID", &CanvasProper::getAreaID, &CanvasProper::setAreaID).readAs(XmlRead::Logged),
    xmlList<OSDInfoXml, CanvasProper, &CanvasProper::getOSDInfoList, &CanvasProper::setOSDInfoList>(
        "OSDInfoList")
        .VM_CHILD_LINES("NODE_OSD_INFO_LIST", "OSDInfoList", "OSDInfoList"),
};
constexpr VM_XML_TABLE(kCanvasProperXml, "CanvasProperXml", CanvasProper, "CanvasProper", kCanvasProperRows);

constexpr XmlRow kCameraInfoRows[] = {
    xmlAttr("DeviceId", &CameraInfo::getDeviceId, &CameraInfo::setDeviceId),
    xmlAttr("CameraId", &CameraInfo::getCameraId, &CameraInfo::setCameraId),
};
constexpr VM_XML_TABLE(kCameraInfoXml, "CameraInfoXml", CameraInfo, "CameraInfo", kCameraInfoRows);

constexpr XmlRow kCameraGroupRelationRows[] = {
    xmlAttr("DeviceId", &CameraGroupRelation::getDeviceId, &CameraGroupRelation::setDeviceId),
    xmlAttr("CameraId", &CameraGroupRelation::getCameraId, &CameraGroupRelation::setCameraId),
    xmlAttr("SupGroupId", &CameraGroupRelation::getSupGroupId, &CameraGroupRelation::setSupGroupId),
};
constexpr VM_XML_TABLE(kCameraGroupRelationXml, "CameraGroupRelationXml", CameraGroupRelation,
                       "CameraGroupRelation", kCameraGroupRelationRows);

constexpr XmlRow kCameraGroupRows[] = {
    xmlAttr("GroupId", &CameraGroup::getGroupId, &CameraGroup::setGroupId),
    xmlAttr("GroupName", &CameraGroup::getGroupName, &CameraGroup::setGroupName),
    xmlAttr("SupGroupId", &CameraGroup::getSupGroupId, &CameraGroup::setSupGroupId),
    xmlAttr("GroupLevel", &CameraGroup::getGroupLevel, &CameraGroup::setGroupLevel),
};
constexpr VM_XML_TABLE(kCameraGroupXml, "CameraGroupXml", CameraGroup, "CameraGroup", kCameraGroupRows);

constexpr XmlRow kCameraDeviceRows[] = {
    xmlAttr("ChannelId", &CameraDevice::getChannelId, &CameraDevice::setChannelId),
    xmlAttr("CameraName", &CameraDevice::getCameraName, &CameraDevice::setCameraName),
    xmlAttr("CameraModel", &CameraDevice::getCameraModel, &CameraDevice::setCameraModel),
};
constexpr VM_XML_TABLE(kCameraDeviceXml, "CameraDeviceXml", CameraDevice, "CameraDevice", kCameraDeviceRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(CanvasProperXml, kCanvasProperXml)
VM_TABLE_MAPPER_DEFINE(CameraInfoXml, kCameraInfoXml)
VM_TABLE_MAPPER_DEFINE(CameraGroupRelationXml, kCameraGroupRelationXml)
VM_TABLE_MAPPER_DEFINE(CameraGroupXml, kCameraGroupXml)
VM_TABLE_MAPPER_DEFINE(CameraDeviceXml, kCameraDeviceXml)
