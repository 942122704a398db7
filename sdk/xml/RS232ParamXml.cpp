#include "xml/RS232ParamXml.h"

// One table per mapper: attributes in writing order, list item element name.

namespace {
// The item table of a device on a serial port, shared by the RS-485 and RS-232 records.
template <class R> const XmlTable &serialDeviceTable(const char *className, const char *itemName)
{
    static const XmlRow rows[] = {xmlAttr("Name", &R::getName, &R::setName),
                                  xmlAttr("ComId", &R::getComId, &R::setComId)};
    static const VM_XML_TABLE(table, className, R, itemName, rows);
    return table;
}
const XmlTable &rs232DeviceInfoTable()
{
    return serialDeviceTable<RS232DeviceInfo>("RS232DeviceInfoXml", "RS232DeviceInfo");
}
const XmlTable &rs485DeviceInfoTable()
{
    return serialDeviceTable<RS485DeviceInfo>("RS485DeviceInfoXml", "RS485DeviceInfo");
}

const XmlRow kRS232ParamRows[] = {xmlAttr("ComId", &RS232Param::getComId, &RS232Param::setComId),
                                  xmlAttr("Function", &RS232Param::getFunction, &RS232Param::setFunction),
                                  xmlAttr("BaudRate", &RS232Param::getBaudRate, &RS232Param::setBaudRate),
                                  xmlAttr("DataBits", &RS232Param::getDataBits, &RS232Param::setDataBits),
                                  xmlAttr("StopBits", &RS232Param::getStopBits, &RS232Param::setStopBits),
                                  xmlAttr("Parity", &RS232Param::getParity, &RS232Param::setParity)};
const VM_XML_TABLE(kRS232ParamXml, "RS232ParamXml", RS232Param, "RS232Param", kRS232ParamRows);

const XmlRow kRS485InfoRows[] = {xmlAttr("DataLen", &RS485Info::getDataLen, &RS485Info::setDataLen),
                                 xmlAttr("Type", &RS485Info::getType, &RS485Info::setType)};
const VM_XML_TABLE(kRS485InfoXml, "RS485InfoXml", RS485Info, "RS485Info", kRS485InfoRows);
} // namespace

VM_TABLE_MAPPER_DEFINE(RS232DeviceInfoXml, rs232DeviceInfoTable())
VM_TABLE_MAPPER_DEFINE(RS232ParamXml, kRS232ParamXml)
VM_TABLE_MAPPER_DEFINE(RS485DeviceInfoXml, rs485DeviceInfoTable())
VM_TABLE_MAPPER_DEFINE(RS485InfoXml, kRS485InfoXml)
