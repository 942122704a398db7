#include "xml/UARTParamXml.h"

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
