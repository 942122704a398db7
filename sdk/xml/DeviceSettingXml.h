#pragma once

// Mappers of a device's type, clock, alarm centre service, communication security, search ranges,
// reset hold types and product data. All read silently.

#include "domain/TableMapperClass.h"

class DeviceProductInfo;
class DeviceResetCommandInfo;
class DeviceSearchParam;
class DeviceSecurityParam;
class DeviceServiceParam;
class DeviceTime;
class DeviceType;

class DeviceTypeXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceType)
};

class DeviceTimeXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceTime)
};

class DeviceServiceParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceServiceParam)
};

class DeviceSecurityParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceSecurityParam)
};

class DeviceSearchParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceSearchParam)
};

class DeviceResetCommandInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceResetCommandInfo)
};

class DeviceProductInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceProductInfo)
};
