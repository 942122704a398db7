#include "xml/UARTParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/DeviceChannelRecords.h"

// One table per mapper: attributes and children in the documented order.

namespace {
namespace UARTParamRows {
using R = UARTParam;
constexpr XmlRow kRows[] = {
    xmlAttr("DeviceName", &R::getDeviceName, &R::setDeviceName),
    xmlAttr("BaudRate", &R::getBaudRate, &R::setBaudRate),
    xmlAttr("DataBits", &R::getDataBits, &R::setDataBits),
    xmlAttr("StopBits", &R::getStopBits, &R::setStopBits),
    xmlAttr("Parity", &R::getParity, &R::setParity),
};
} // namespace UARTParamRows
constexpr VM_XML_TABLE(kUARTParamXml, "UARTParamXml", UARTParam, "UARTParam", UARTParamRows::kRows);

} // namespace

VM_TABLE_MAPPER_DEFINE(UARTParamXml, kUARTParamXml)
