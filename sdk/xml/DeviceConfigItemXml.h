#pragma once

// Mappers of device configuration items: MCU entries, a camera's image format, date and time
// settings, configuration command ids and stream settings. All read silently; lists are replaced
// by what is read.

#include "domain/TableMapperClass.h"

class DeviceAVStreamParam;
class DeviceConfigureInfo;
class DeviceDateTime;
class DeviceImageFormat;
class DeviceMcuInfo;

class DeviceAVStreamParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceAVStreamParam)
};

class DeviceConfigureInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceConfigureInfo)
};

class DeviceDateTimeXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceDateTime)
};

class DeviceImageFormatXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceImageFormat)
};

class DeviceMcuInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceMcuInfo)
};
