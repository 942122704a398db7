#include "xml/RS485DeviceXml.h"

#include "domain/TableMapper.h"
#include "domain/records/SerialPortRecords.h"

namespace {
using R = RS485Device;
constexpr XmlRow kRS485DeviceRows[] = {xmlAttr("ComId", &R::getComId, &R::setComId),
                                       xmlAttr("ComName", &R::getComName, &R::setComName),
                                       xmlAttr("BaudRate", &R::getBaudRate, &R::setBaudRate),
                                       xmlAttr("DataBits", &R::getDataBits, &R::setDataBits),
                                       xmlAttr("StopBits", &R::getStopBits, &R::setStopBits),
                                       xmlAttr("Parity", &R::getParity, &R::setParity),
                                       xmlAttr("FlowControl", &R::getFlowControl, &R::setFlowControl)};
constexpr VM_XML_TABLE(kRS485DeviceXml, "RS485DeviceXml", RS485Device, "RS485Device", kRS485DeviceRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(RS485DeviceXml, kRS485DeviceXml)
