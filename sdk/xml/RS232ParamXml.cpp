#include "xml/RS232ParamXml.h"

#include "domain/TableMapper.h"
#include "domain/records/PeripheralProtocolRecords.h"
#include "domain/records/SerialPortRecords.h"

// One table per mapper: attributes in writing order, list item element name.

namespace {
// The item table of a device on a serial port, shared by the RS-485 and RS-232 records.
template <class R>
constexpr XmlRow kSerialDeviceRows[] = {xmlAttr("Name", &R::getName, &R::setName),
                                        xmlAttr("ComId", &R::getComId, &R::setComId)};
constexpr VM_XML_TABLE(kRS232DeviceInfoXml, "RS232DeviceInfoXml", RS232DeviceInfo, "RS232DeviceInfo",
                       kSerialDeviceRows<RS232DeviceInfo>);
constexpr VM_XML_TABLE(kRS485DeviceInfoXml, "RS485DeviceInfoXml", RS485DeviceInfo, "RS485DeviceInfo",
                       kSerialDeviceRows<RS485DeviceInfo>);

constexpr XmlRow kRS232ParamRows[] = {xmlAttr("ComId", &RS232Param::getComId, &RS232Param::setComId),
                                      xmlAttr("Function", &RS232Param::getFunction, &RS232Param::setFunction),
                                      xmlAttr("BaudRate", &RS232Param::getBaudRate, &RS232Param::setBaudRate),
                                      xmlAttr("DataBits", &RS232Param::getDataBits, &RS232Param::setDataBits),
                                      xmlAttr("StopBits", &RS232Param::getStopBits, &RS232Param::setStopBits),
                                      xmlAttr("Parity", &RS232Param::getParity, &RS232Param::setParity)};
constexpr VM_XML_TABLE(kRS232ParamXml, "RS232ParamXml", RS232Param, "RS232Param", kRS232ParamRows);

constexpr XmlRow kRS485InfoRows[] = {xmlAttr("DataLen", &RS485Info::getDataLen, &RS485Info::setDataLen),
                                     xmlAttr("Type", &RS485Info::getType, &RS485Info::setType)};
constexpr VM_XML_TABLE(kRS485InfoXml, "RS485InfoXml", RS485Info, "RS485Info", kRS485InfoRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(RS232DeviceInfoXml, kRS232DeviceInfoXml)
VM_TABLE_MAPPER_DEFINE(RS232ParamXml, kRS232ParamXml)
VM_TABLE_MAPPER_DEFINE(RS485DeviceInfoXml, kRS485DeviceInfoXml)
VM_TABLE_MAPPER_DEFINE(RS485InfoXml, kRS485InfoXml)
