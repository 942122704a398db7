#include "xml/RecorderConfigXml.h"

#include "domain/TableMapper.h"
#include "domain/records/NetworkMulticastRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/RecorderDisplayRecords.h"
#include "domain/records/SmallCommandRecords.h"

// One table per mapper: attributes in writing order, list item element name.

namespace {
constexpr XmlRead S = XmlRead::Strict;
constexpr XmlRead L = XmlRead::Logged;

using Smart = SmartConfigureParam;
constexpr XmlRow kSmartRows[] = {
    xmlAttr("Name", &Smart::getName, &Smart::setName).readAs(S),
    xmlAttr("Value", &Smart::getValue, &Smart::setValue).readAs(S),
};
constexpr VM_XML_TABLE(kSmartXml, "SmartConfigureParamXml", Smart, "SmartConfigureParam", kSmartRows, nullptr,
                       nullptr, nullptr, true);

// The name setter refuses more than 32 characters; the read does not look at its answer.
using Maker = NVRManufacturer;
constexpr XmlRow kMakerRows[] = {
    xmlAttr("ManufacturerFlag", &Maker::getManufacturerFlag, &Maker::setManufacturerFlag).readAs(S),
    xmlAttr("ManufacturerPort", &Maker::getManufacturerPort, &Maker::setManufacturerPort).readAs(S),
    xmlAttr("ManufacturerName", &Maker::getManufacturerName, &Maker::setManufacturerName).readAs(S),
};
constexpr VM_XML_TABLE(kMakerXml, "NVRManufacturerXml", Maker, "NVRManufacturer", kMakerRows, nullptr, nullptr,
                       nullptr, true);

using Forward = NvrRawDataForwardingMapParam;
constexpr XmlRow kForwardRows[] = {
    xmlAttr("ChannelID", &Forward::getChannelID, &Forward::setChannelID).readAs(S),
    xmlAttr("MappingHttpPort", &Forward::getMappingHttpPort, &Forward::setMappingHttpPort).readAs(S),
    xmlAttr("OriginalHttpPort", &Forward::getOriginalHttpPort, &Forward::setOriginalHttpPort).readAs(S),
    xmlAttr("MappingMediaPort", &Forward::getMappingMediaPort, &Forward::setMappingMediaPort).readAs(S),
    xmlAttr("OriginalMediaPort", &Forward::getOriginalMediaPort, &Forward::setOriginalMediaPort).readAs(S),
    xmlAttr("MappingReservePort1", &Forward::getMappingReservePort1, &Forward::setMappingReservePort1).readAs(S),
    xmlAttr("OriginalReservePort1", &Forward::getOriginalReservePort1, &Forward::setOriginalReservePort1)
        .readAs(S),
    xmlAttr("MappingReservePort2", &Forward::getMappingReservePort2, &Forward::setMappingReservePort2).readAs(S),
    xmlAttr("OriginalReservePort2", &Forward::getOriginalReservePort2, &Forward::setOriginalReservePort2)
        .readAs(S),
};
constexpr VM_XML_TABLE(kForwardXml, "NvrRawDataForwardingMapParamXml", Forward, "NvrRawDataForwardingMapParam",
                       kForwardRows, nullptr, nullptr, nullptr, true);

using DeviceList = DeviceListInfo;
constexpr XmlRow kDeviceListRows[] = {
    xmlAttr("DeviceID", &DeviceList::getDeviceID, &DeviceList::setDeviceID).readAs(S),
    xmlAttr("ChannelCount", &DeviceList::getChannelCount, &DeviceList::setChannelCount).readAs(S),
};
constexpr VM_XML_TABLE(kDeviceListXml, "DeviceListInfoXml", DeviceList, "DeviceListInfo", kDeviceListRows,
                       nullptr, nullptr, nullptr, true);

using OperateLog = OperateLogInfo;
constexpr XmlRow kOperateLogRows[] = {
    xmlAttr("OperateType", &OperateLog::getOperateType, &OperateLog::setOperateType).readAs(S),
    xmlAttr("OperateInfo", &OperateLog::getOperateInfo, &OperateLog::setOperateInfo).readAs(S),
    xmlAttr("DeviceIp", &OperateLog::getDeviceIp, &OperateLog::setDeviceIp).readAs(S),
};
constexpr VM_XML_TABLE(kOperateLogXml, "OperateLogInfoXml", OperateLog, "OperateLogInfo", kOperateLogRows,
                       nullptr, nullptr, nullptr, true);

using MapPort = StartMapPort;
constexpr XmlRow kMapPortRows[] = {
    xmlAttr("HttpStartMapPort", &MapPort::getHttpStartMapPort, &MapPort::setHttpStartMapPort).readAs(L),
    xmlAttr("MediaStartMapPort", &MapPort::getMediaStartMapPort, &MapPort::setMediaStartMapPort).readAs(L),
};
constexpr VM_XML_TABLE(kMapPortXml, "StartMapPortXml", MapPort, "StartMapPort", kMapPortRows);

using Transpond = TranspondServiceParam;
constexpr XmlRow kTranspondRows[] = {
    xmlAttr("ChannelId", &Transpond::getChannelId, &Transpond::setChannelId).readAs(L),
    xmlAttr("Status", &Transpond::getStatus, &Transpond::setStatus).readAs(L),
};
constexpr VM_XML_TABLE(kTranspondXml, "TranspondServiceParamXml", Transpond, "TranspondServiceParam",
                       kTranspondRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(SmartConfigureParamXml, kSmartXml)
VM_TABLE_MAPPER_DEFINE(NVRManufacturerXml, kMakerXml)
VM_TABLE_MAPPER_DEFINE(NvrRawDataForwardingMapParamXml, kForwardXml)
VM_TABLE_MAPPER_DEFINE(DeviceListInfoXml, kDeviceListXml)
VM_TABLE_MAPPER_DEFINE(OperateLogInfoXml, kOperateLogXml)
VM_TABLE_MAPPER_DEFINE(StartMapPortXml, kMapPortXml)
VM_TABLE_MAPPER_DEFINE(TranspondServiceParamXml, kTranspondXml)
