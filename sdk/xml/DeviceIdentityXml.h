#pragma once

// Mappers of a device's identity and access ports (its login description: RecorderDisplayXml.h).
// All read silently; the address and version children are kept when missing, ports are 16-bit
// unsigned, and the 64-bit state travels as its low 32 bits, read back sign-extended.

#include "domain/TableMapperClass.h"

class DeviceAccessParam;
class DeviceBaseInfo;
class DeviceId;
class DeviceInfoEx;
class DeviceName;

class DeviceAccessParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceAccessParam)
};

class DeviceBaseInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceBaseInfo)
};

class DeviceInfoExXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceInfoEx)
};

class DeviceNameXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceName)
};

class DeviceIdXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceId)
};
