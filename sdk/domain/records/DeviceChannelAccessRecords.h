#pragma once

// Channel state, machine identity, video device access, virtual channels, web server and DDNS registration;
// DeviceChannelRecords.h includes them.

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
