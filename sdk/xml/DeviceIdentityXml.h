#pragma once

// Mappers of a device's login description, identity and access ports. All read silently; the
// address and version children are kept when missing, ports are 16-bit unsigned, and the 64-bit
// state travels as its low 32 bits, read back sign-extended.

#include "domain/TableMapper.h"
#include "domain/records/CoreDeviceRecords.h"
#include "domain/records/DeviceConfigRecords.h"
#include "domain/records/IdentityLayoutRecords.h"
#include "domain/records/RecorderDisplayRecords.h"

class DeviceAccessParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceAccessParam)
};

class DeviceInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceInfo)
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
