#include "xml/PTZParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/FisheyeKeyboardRecords.h"
#include "domain/records/PTZSettingAbilityRecords.h"

#include "xml/HostNetworkXml.h"

// One table per mapper, rows in writing order.

namespace {
constexpr XmlRow kPTZParamRows[] = {
    xmlAttr("PTZEnableFlag", &PTZParam::getPTZEnableFlag, &PTZParam::setPTZEnableFlag),
    xmlAttr("ChannelId", &PTZParam::getChannelId, &PTZParam::setChannelId),
    xmlAttr("PTZDeviceId", &PTZParam::getPTZDeviceId, &PTZParam::setPTZDeviceId),
    xmlAttr("PTZProtocol", &PTZParam::getPTZProtocol, &PTZParam::setPTZProtocol),
    xmlAttr("ComId", &PTZParam::getComId, &PTZParam::setComId),
    xmlAttr("BaudRate", &PTZParam::getBaudRate, &PTZParam::setBaudRate),
    xmlAttr("DataBits", &PTZParam::getDataBits, &PTZParam::setDataBits),
    xmlAttr("StopBits", &PTZParam::getStopBits, &PTZParam::setStopBits),
    xmlAttr("Parity", &PTZParam::getParity, &PTZParam::setParity),
};
constexpr VM_XML_TABLE(kPTZParamXml, "PTZParamXml", PTZParam, "PTZParam", kPTZParamRows);

using Ex = PTZParamEx;
constexpr XmlRow kPTZParamExRows[] = {
    xmlList<PTZParamXml, Ex, &Ex::getPTZParamList, &Ex::setPTZParamList>("PTZParamList"),
    xmlAttr("InternalPTZId", &Ex::getInternalPTZId, &Ex::setInternalPTZId),
    xmlAttr("PTZType", &Ex::getPTZType, &Ex::setPTZType),
};
constexpr VM_XML_TABLE(kPTZParamExXml, "PTZParamExXml", PTZParamEx, "PTZParamEx", kPTZParamExRows);

using Keyboard = PTZKeyboardParam;
constexpr XmlRow kPTZKeyboardParamRows[] = {
    xmlAttr("EnableFlag", &Keyboard::getEnableFlag, &Keyboard::setEnableFlag),
    xmlRecord<ExternInterfaceXml, Keyboard, &Keyboard::getExternInterface, &Keyboard::setExternInterface>(
        "ExternInterface"),
};
constexpr VM_XML_TABLE(kPTZKeyboardParamXml, "PTZKeyboardParamXml", PTZKeyboardParam, "PTZKeyboardParam",
                       kPTZKeyboardParamRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(PTZParamXml, kPTZParamXml)
VM_TABLE_MAPPER_DEFINE(PTZParamExXml, kPTZParamExXml)
VM_TABLE_MAPPER_DEFINE(PTZKeyboardParamXml, kPTZKeyboardParamXml)
