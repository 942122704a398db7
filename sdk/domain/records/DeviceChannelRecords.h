#pragma once

// Device, channel and system information records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

// The state of one video channel.
class VideoChannelStatistic : public DomainRecord<371>
{
    VM_RECORD(VideoChannelStatistic)
    VM_FIELD(int32_t, CameraId)
    VM_FIELD(uint8_t, RecordStatus)
    VM_FIELD(uint8_t, CaptureStatus)
    VM_FIELD(uint8_t, SignalStatus)
    VM_FIELD(uint8_t, HardwareStatus)
    VM_FIELD(int32_t, BitRate)
};

// The identity of a machine.
class MachineInfo : public DomainRecord<5089>
{
    VM_RECORD(MachineInfo)
    VM_FIELD(int32_t, DeviceType)
    VM_TEXT(ManufacturerId)
    VM_TEXT(ManufacturerName)
    VM_TEXT(ProductModel)
    VM_TEXT(ProductDescription)
    VM_TEXT(HardwareModel)
    VM_TEXT(HardwareCode)
    VM_TEXT(HardwareDescription)
    VM_TEXT(ProgramDir)
    VM_TEXT(LogDir)
    VM_TEXT(MACAddress1)
    VM_TEXT(MACAddress2)
    VM_TEXT(BarCode)
    VM_TEXT(SN)
    VM_TEXT(ProductionTime)
};

class VideoDeviceAccessParam : public DomainRecord<372>
{
    VM_RECORD(VideoDeviceAccessParam)
    VM_TEXT(DeviceID)
    VM_TEXT(DeviceName)
    VM_FIELD(int32_t, DeviceType)
    VM_TEXT(DeviceIP)
    VM_FIELD(uint16_t, DevicePort)
    VM_FIELD(int32_t, IPProtoVer)
    VM_TEXT(UserID)
    VM_TEXT(Password)
    VM_FIELD(bool, RouterMappingEnableFlag)
    VM_TEXT(RouterAddr)
    VM_FIELD(uint16_t, RouterMappingControlPort)
    VM_FIELD(uint16_t, RouterMappingTCPAVPort)
    VM_FIELD(uint16_t, RouterMappingRTSPPort)
    VM_FIELD(uint16_t, RouterMappingRTPPort)
    VM_FIELD(uint16_t, RouterMappingRTCPPort)
};

// A remote camera shown as a local channel.
class VirtualChannelInfo : public DomainRecord<391>
{
    VM_RECORD(VirtualChannelInfo)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, CameraId)
    VM_TEXT(DeviceIP)
    VM_FIELD(int32_t, ChannelId)
};

class WebServerInfo : public DomainRecord<394>
{
    VM_RECORD(WebServerInfo)
    VM_FIELD(int32_t, WebServerPort)
};

// A DDNS registration.
class DDNSInfo : public DomainRecord<1891>
{
    VM_RECORD(DDNSInfo)
    VM_FIELD(int32_t, DDNSProviderId)
    VM_TEXT(DDNSHostName)
    VM_TEXT(DDNSCommand)
};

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
