#include "xml/DeviceSettingXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/SecurityRegistrationRecords.h"

#include "xml/CommunicationSecurityParamXml.h"

// One table per mapper, in the documented order: attributes and children in writing order, the
// list item element name.

namespace {
constexpr XmlRow kDeviceTypeRows[] = {
    xmlAttr("DeviceTypeId", &DeviceType::getDeviceTypeId, &DeviceType::setDeviceTypeId),
    xmlAttr("DeviceTypeName", &DeviceType::getDeviceTypeName, &DeviceType::setDeviceTypeName),
};
constexpr VM_XML_TABLE(kDeviceTypeXml, "DeviceTypeXml", DeviceType, "DeviceType", kDeviceTypeRows);

constexpr XmlRow kDeviceTimeRows[] = {
    xmlAttr("Year", &DeviceTime::getYear, &DeviceTime::setYear),
    xmlAttr("Month", &DeviceTime::getMonth, &DeviceTime::setMonth),
    xmlAttr("Day", &DeviceTime::getDay, &DeviceTime::setDay),
    xmlAttr("Hour", &DeviceTime::getHour, &DeviceTime::setHour),
    xmlAttr("Minute", &DeviceTime::getMinute, &DeviceTime::setMinute),
    xmlAttr("Second", &DeviceTime::getSecond, &DeviceTime::setSecond),
};
constexpr VM_XML_TABLE(kDeviceTimeXml, "DeviceTimeXml", DeviceTime, "DeviceTime", kDeviceTimeRows);

constexpr XmlRow kDeviceServiceParamRows[] = {
    xmlAttr("AlarmCenterStartFlag", &DeviceServiceParam::getAlarmCenterStartFlag,
            &DeviceServiceParam::setAlarmCenterStartFlag),
};
constexpr VM_XML_TABLE(kDeviceServiceParamXml, "DeviceServiceParamXml", DeviceServiceParam,
                       "DeviceServiceParam", kDeviceServiceParamRows);

constexpr XmlRow kDeviceSecurityParamRows[] = {
    xmlRecord<CommunicationSecurityParamXml, DeviceSecurityParam,
              &DeviceSecurityParam::getCommunicationSecurityParam,
              &DeviceSecurityParam::setCommunicationSecurityParam>("CommunicationSecurityParam"),
};
constexpr VM_XML_TABLE(kDeviceSecurityParamXml, "DeviceSecurityParamXml", DeviceSecurityParam,
                       "DeviceSecurityParam", kDeviceSecurityParamRows);

constexpr XmlRow kDeviceSearchParamRows[] = {
    xmlAttr("DeviceIPBegin", &DeviceSearchParam::getDeviceIPBegin, &DeviceSearchParam::setDeviceIPBegin),
    xmlAttr("DeviceIPEnd", &DeviceSearchParam::getDeviceIPEnd, &DeviceSearchParam::setDeviceIPEnd),
    xmlAttr("SearchDevicePort", &DeviceSearchParam::getSearchDevicePort,
            &DeviceSearchParam::setSearchDevicePort),
};
constexpr VM_XML_TABLE(kDeviceSearchParamXml, "DeviceSearchParamXml", DeviceSearchParam, "DeviceSearchParam",
                       kDeviceSearchParamRows);

constexpr XmlRow kDeviceResetCommandInfoRows[] = {
    xmlValues("HoldTypeList", "HoldType", &DeviceResetCommandInfo::getHoldTypeList,
              &DeviceResetCommandInfo::setHoldTypeList),
};
constexpr VM_XML_TABLE(kDeviceResetCommandInfoXml, "DeviceResetCommandInfoXml", DeviceResetCommandInfo,
                       "DeviceResetCommandInfo", kDeviceResetCommandInfoRows);

constexpr XmlRow kDeviceProductInfoRows[] = {
    xmlAttr("DeviceIp", &DeviceProductInfo::getDeviceIp, &DeviceProductInfo::setDeviceIp),
    xmlAttr("DeviceBarCode", &DeviceProductInfo::getDeviceBarCode, &DeviceProductInfo::setDeviceBarCode),
};
constexpr VM_XML_TABLE(kDeviceProductInfoXml, "DeviceProductInfoXml", DeviceProductInfo, "DeviceProductInfo",
                       kDeviceProductInfoRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(DeviceTypeXml, kDeviceTypeXml)
VM_TABLE_MAPPER_DEFINE(DeviceTimeXml, kDeviceTimeXml)
VM_TABLE_MAPPER_DEFINE(DeviceServiceParamXml, kDeviceServiceParamXml)
VM_TABLE_MAPPER_DEFINE(DeviceSecurityParamXml, kDeviceSecurityParamXml)
VM_TABLE_MAPPER_DEFINE(DeviceSearchParamXml, kDeviceSearchParamXml)
VM_TABLE_MAPPER_DEFINE(DeviceResetCommandInfoXml, kDeviceResetCommandInfoXml)
VM_TABLE_MAPPER_DEFINE(DeviceProductInfoXml, kDeviceProductInfoXml)
