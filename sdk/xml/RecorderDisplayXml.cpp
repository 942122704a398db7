#include "xml/RecorderDisplayXml.h"

#include "domain/TableMapper.h"
#include "domain/records/RecorderDisplayRecords.h"

#include "xml/InetAddrXml.h"

// One table per mapper: attributes in writing order, list item element name.

namespace {
constexpr XmlRow kLayoutRows[] = {
    xmlAttr("LayoutName", &LastPlayLayout::getLayoutName, &LastPlayLayout::setLayoutName),
    xmlAttr("AccessType", &LastPlayLayout::getAccessType, &LastPlayLayout::setAccessType),
};
constexpr VM_XML_TABLE(kLayoutXml, "LastPlayLayoutXml", LastPlayLayout, "LastPlayLayout", kLayoutRows);

constexpr XmlRow kDeviceInfoRows[] = {
    xmlRecord<InetAddrXml, DeviceInfo, &DeviceInfo::getDeviceAddr, &DeviceInfo::setDeviceAddr>("DeviceAddr"),
    xmlAttr("UserID", &DeviceInfo::getUserID, &DeviceInfo::setUserID),
    xmlAttr("Password", &DeviceInfo::getPassword, &DeviceInfo::setPassword),
    xmlAttr("DeviceID", &DeviceInfo::getDeviceID, &DeviceInfo::setDeviceID),
    xmlAttr("DeviceName", &DeviceInfo::getDeviceName, &DeviceInfo::setDeviceName),
    xmlAttr("DeviceType", &DeviceInfo::getDeviceType, &DeviceInfo::setDeviceType),
};
constexpr VM_XML_TABLE(kDeviceInfoXml, "DeviceInfoXml", DeviceInfo, "DeviceInfo", kDeviceInfoRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(LastPlayLayoutXml, kLayoutXml)
VM_TABLE_MAPPER_DEFINE(DeviceInfoXml, kDeviceInfoXml)
