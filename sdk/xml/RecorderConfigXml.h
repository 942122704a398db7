#pragma once

// Mappers of the recorder's configuration records: named values, the maker entry, raw data
// forwarding ports, device list entries, operation log entries (strict readers and writers),
// and the first mapped ports and forwarding state (logged readers).

#include "domain/TableMapperClass.h"

class DeviceListInfo;
class NVRManufacturer;
class NvrRawDataForwardingMapParam;
class OperateLogInfo;
class SmartConfigureParam;
class StartMapPort;
class TranspondServiceParam;

class SmartConfigureParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(SmartConfigureParam)
};

class NVRManufacturerXml : public IDomainXml
{
    VM_TABLE_MAPPER(NVRManufacturer)
};

class NvrRawDataForwardingMapParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(NvrRawDataForwardingMapParam)
};

class DeviceListInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(DeviceListInfo)
};

class OperateLogInfoXml : public IDomainXml
{
    VM_TABLE_MAPPER(OperateLogInfo)
};

class StartMapPortXml : public IDomainXml
{
    VM_TABLE_MAPPER(StartMapPort)
};

class TranspondServiceParamXml : public IDomainXml
{
    VM_TABLE_MAPPER(TranspondServiceParam)
};
