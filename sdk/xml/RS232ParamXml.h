#pragma once

// Mappers of the serial port records: an RS-485 data length and type, the RS-232 port
// settings, and the devices attached to an RS-485 or RS-232 port (both map one item table:
// "Name" then "ComId"). All read silently.

#include "domain/TableMapperClass.h"

class RS232DeviceInfo;
class RS232Param;
class RS485DeviceInfo;
class RS485Info;

class RS232DeviceInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(RS232DeviceInfo)
};

class RS232ParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(RS232Param)
};

class RS485DeviceInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(RS485DeviceInfo)
};

class RS485InfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(RS485Info)
};
