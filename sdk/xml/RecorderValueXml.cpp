#include "xml/RecorderValueXml.h"

// One table per mapper: attributes in writing order, list item element name.

namespace {
using UserEvent = UserParamEvent;
constexpr XmlRow kUserEventRows[] = {
    xmlAttr("UserName", &UserEvent::getUserName, &UserEvent::setUserName).readAs(XmlRead::Logged),
    xmlAttr("EventId", &UserEvent::getEventId, &UserEvent::setEventId).readAs(XmlRead::Logged),
};
constexpr VM_XML_TABLE(kUserEventXml, "UserParamEventXml", UserEvent, "CloseVideo", kUserEventRows);

// The texts go through the record's refusing setters; the port and count keep their low 16 bits.
using Found = SearchDeviceInfoEx;
constexpr XmlRow kFoundRows[] = {
    xmlAttr("MACAddress", &Found::getMACAddress, &Found::setMACAddress),
    xmlAttr("DeviceId", &Found::getDeviceId, &Found::setDeviceId),
    xmlAttr("DeviceName", &Found::getDeviceName, &Found::setDeviceName),
    xmlAttr("DeviceIP", &Found::getDeviceIP, &Found::setDeviceIP),
    xmlAttr("DevicePort", &Found::getDevicePort, &Found::setDevicePort),
    xmlAttr("CameraNum", &Found::getCameraNum, &Found::setCameraNum),
    xmlAttr("ProtocolType", &Found::getProtocolType, &Found::setProtocolType),
    xmlAttr("DeviceType", &Found::getDeviceType, &Found::setDeviceType),
    xmlAttr("RouteNetWorkCardName", &Found::getRouteNetWorkCardName, &Found::setRouteNetWorkCardName),
};
constexpr VM_XML_TABLE(kFoundXml, "SearchDeviceInfoExXml", Found, "SearchDeviceInfoEx", kFoundRows);

constexpr XmlRow kModeRows[] = {
    xmlAttr("RecordMode", &RecordMode::getRecordMode, &RecordMode::setRecordMode),
};
constexpr VM_XML_TABLE(kModeXml, "RecordModeXml", RecordMode, "RecordMode", kModeRows);

constexpr XmlRow kIntegerRows[] = {
    xmlAttr("Value", &ZQInterger::getValue, &ZQInterger::setValue),
};
constexpr VM_XML_TABLE(kIntegerXml, "ZQIntergerXml", ZQInterger, "ZQInterger", kIntegerRows);

constexpr XmlRow kLayoutRows[] = {
    xmlAttr("LayoutName", &LastPlayLayout::getLayoutName, &LastPlayLayout::setLayoutName),
    xmlAttr("AccessType", &LastPlayLayout::getAccessType, &LastPlayLayout::setAccessType),
};
constexpr VM_XML_TABLE(kLayoutXml, "LastPlayLayoutXml", LastPlayLayout, "LastPlayLayout", kLayoutRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(UserParamEventXml, kUserEventXml)
VM_TABLE_MAPPER_DEFINE(SearchDeviceInfoExXml, kFoundXml)
VM_TABLE_MAPPER_DEFINE(RecordModeXml, kModeXml)
VM_TABLE_MAPPER_DEFINE(ZQIntergerXml, kIntegerXml)
VM_TABLE_MAPPER_DEFINE(LastPlayLayoutXml, kLayoutXml)
