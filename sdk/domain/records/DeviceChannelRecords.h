#pragma once

// Device, channel and system information records: platform registration, time sync, serial ports, temperature
// check, free parameters and thermal result codes here; channel state, machine identity, device access,
// virtual channels, web server and DDNS in DeviceChannelAccessRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DeviceChannelAccessRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The registration at an outside video platform.
class Viss3XParam : public DomainRecord<393>
{
    VM_RECORD(Viss3XParam)
    VM_TEXT(HttpServerIP)
    VM_FIELD(int32_t, HttpServerPort)
    VM_TEXT(PuID)
    VM_TEXT(PuPW)
};

class DeviceTimeSyncParam : public DomainRecord<5051>
{
    VM_RECORD(DeviceTimeSyncParam)
    VM_FIELD(bool, EnableFlag)
};

// One serial port.
class UARTParam : public DomainRecord<360>
{
    VM_RECORD(UARTParam)
    VM_TEXT(DeviceName)
    VM_FIELD(int32_t, BaudRate)
    VM_FIELD(int32_t, DataBits)
    VM_FIELD(int32_t, StopBits)
    VM_FIELD(int32_t, Parity)
};

// The temperature check of a PTZ unit.
class TemperatureCheckParam : public DomainRecord<350>
{
    VM_RECORD(TemperatureCheckParam)
    VM_FIELD(int32_t, LowestTemperature)
    VM_FIELD(int32_t, PTMoveSpeedValue)
    VM_FIELD(int32_t, PTMoveTime)
    VM_FIELD(int32_t, PTMoveTryTimes)
};

// One free-form parameter.
class UserDefineParamItem : public DomainRecord<366>
{
    VM_RECORD(UserDefineParamItem)
    VM_TEXT(ParamItemType)
    VM_TEXT(ParamItemValue)
};

// A free-form parameter list.
class UserDefineParam : public DomainRecord<365>
{
    VM_RECORD(UserDefineParam)
    VM_TEXT(ParamType)
    VM_VALUE(RecordList<UserDefineParamItem>, ParamItemList)
};

// The outcome of a thermal-imaging operation.
class ThermalOperateResultCode : public DomainRecord<6412>
{
    VM_RECORD(ThermalOperateResultCode)
    VM_VALUE(std::vector<int32_t>, OperateItemIdList)
    VM_VALUE(std::vector<int32_t>, ParamErrorCodeList)
    VM_FIELD(int32_t, OperateReturnCode)
};
