#pragma once

// Serial port, peripheral and protocol records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DiskResourceRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// An RS-485 data length and type.
class RS485Info : public DomainRecord<300>
{
    VM_RECORD(RS485Info)
    VM_FIELD(int32_t, DataLen)
    VM_FIELD(int32_t, Type)
};

// A device attached to an RS-485 port.
class RS485DeviceInfo : public DomainRecord<299>
{
    VM_RECORD(RS485DeviceInfo)
    VM_TEXT(Name)
    VM_FIELD(int32_t, ComId)
};

// A device attached to an RS-232 port: the fields and XML form of RS485DeviceInfo.
class RS232DeviceInfo : public DomainRecord<296>
{
    VM_RECORD(RS232DeviceInfo)
    VM_TEXT(Name)
    VM_FIELD(int32_t, ComId)
};

class ScanRegistersParam : public DomainRecord<303>
{
    VM_RECORD(ScanRegistersParam)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, OSDTopX)
    VM_FIELD(int32_t, OSDTopY)
    VM_FIELD(int32_t, DisplayNum)
    VM_VALUE(std::vector<int32_t>, OSDCameraList)
    VM_VALUE(::ExternInterface, ExternInterface)
};

// One version of a protocol.
class ProtocolInfo : public DomainRecord<232>
{
    VM_RECORD(ProtocolInfo)
    VM_TEXT(ProtocolFileName)
    VM_TEXT(ProtocolVersion)
};

// One protocol with its versions.
class ProtocolType : public DomainRecord<234>
{
    VM_RECORD(ProtocolType)
    VM_FIELD(bool, EnableFlag)
    VM_TEXT(Protocol)
    VM_TEXT(ProtocolName)
    VM_TEXT(DefaultVersion)
    VM_VALUE(RecordList<ProtocolInfo>, ProtocolInfoList)
};

// The protocols a device offers.
class ProtocolConfigAbility : public DomainRecord<229>
{
    VM_RECORD(ProtocolConfigAbility)
    VM_VALUE(RecordList<ProtocolType>, ProtocolTypeList)
};

class ProtocolConfigParamItem : public DomainRecord<231>
{
    VM_RECORD(ProtocolConfigParamItem)
    VM_FIELD(bool, EnableFlag)
    VM_TEXT(Protocol)
    VM_TEXT(ProtocolName)
    VM_TEXT(ProtocolVersion)
};

// The protocol configuration.
class ProtocolConfigParam : public DomainRecord<230>
{
    VM_RECORD(ProtocolConfigParam)
    VM_VALUE(ProtocolConfigParamItem, ProtocolConfigParam) // one item by value, under the record's own name
};

class ProtocolTypeInfo : public DomainRecord<235>
{
    VM_RECORD(ProtocolTypeInfo)
    VM_TEXT(ProtocolName)
    VM_TEXT(ProtocolId)
    VM_FIELD(int32_t, ConfigType)
    VM_FIELD(bool, Enable)
};
