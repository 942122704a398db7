#include "xml/PTZParamXml.h"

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
} // namespace

VM_TABLE_MAPPER_DEFINE(PTZParamXml, kPTZParamXml)
