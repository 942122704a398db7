#include "xml/RecorderValueXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/QueryAlarmRecords.h"
#include "domain/records/SmallCommandRecords.h"
#include "domain/records/StorageUploadRecords.h"

#include "xml/CameraChannelXml.h"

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

// "ChannelInfolist" with a lower-case l: a "ChannelInfoList" child is not it.
using ChannelReq = RecordChannelReq;
constexpr XmlRow kChannelReqRows[] = {
    xmlAttr("BeginDate", &ChannelReq::getBeginDate, &ChannelReq::setBeginDate),
    xmlList<ChannelInfoXml, ChannelReq, &ChannelReq::getChannelInfolist, &ChannelReq::setChannelInfolist>(
        "ChannelInfolist"),
    xmlAttr("RecordChannelType", &ChannelReq::getRecordChannelType, &ChannelReq::setRecordChannelType),
};
constexpr VM_XML_TABLE(kChannelReqXml, "RecordChannelReqXml", RecordChannelReq, "RecordChannelReq",
                       kChannelReqRows);

constexpr XmlRow kModeRows[] = {
    xmlAttr("RecordMode", &RecordMode::getRecordMode, &RecordMode::setRecordMode),
};
constexpr VM_XML_TABLE(kModeXml, "RecordModeXml", RecordMode, "RecordMode", kModeRows);

constexpr XmlRow kIntegerRows[] = {
    xmlAttr("Value", &ZQInterger::getValue, &ZQInterger::setValue),
};
constexpr VM_XML_TABLE(kIntegerXml, "ZQIntergerXml", ZQInterger, "ZQInterger", kIntegerRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(UserParamEventXml, kUserEventXml)
VM_TABLE_MAPPER_DEFINE(SearchDeviceInfoExXml, kFoundXml)
VM_TABLE_MAPPER_DEFINE(RecordChannelReqXml, kChannelReqXml)
VM_TABLE_MAPPER_DEFINE(RecordModeXml, kModeXml)
VM_TABLE_MAPPER_DEFINE(ZQIntergerXml, kIntegerXml)
