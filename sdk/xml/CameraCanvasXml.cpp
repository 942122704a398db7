#include "xml/CameraCanvasXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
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

VM_TABLE_MAPPER_DEFINE(CameraInfoXml, kCameraInfoXml)
VM_TABLE_MAPPER_DEFINE(CameraGroupRelationXml, kCameraGroupRelationXml)
VM_TABLE_MAPPER_DEFINE(CameraGroupXml, kCameraGroupXml)
VM_TABLE_MAPPER_DEFINE(CameraDeviceXml, kCameraDeviceXml)
