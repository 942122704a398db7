#pragma once

// Device search, network card, mobile link and central management records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/ScheduleActionRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// A device found by a search; its texts are fixed texts held inline.
class SearchDeviceInfoEx : public DomainRecord<5018>
{
    VM_RECORD(SearchDeviceInfoEx)
    VM_FIXED_TEXT(21, MACAddress)
    VM_FIXED_TEXT(129, DeviceId)
    VM_FIXED_TEXT(33, DeviceName)
    VM_FIXED_TEXT(49, DeviceIP)
    VM_FIELD(uint16_t, DevicePort)
    VM_FIELD(uint16_t, CameraNum)
    VM_FIELD(int32_t, ProtocolType)
    VM_FIELD(int32_t, DeviceType)
    VM_FIXED_TEXT(33, RouteNetWorkCardName)
};

// One address range to search.
class DeviceSearchParam : public DomainRecord<116>
{
    VM_RECORD(DeviceSearchParam)
    VM_TEXT(DeviceIPBegin)
    VM_TEXT(DeviceIPEnd)
    VM_FIELD(int32_t, SearchDevicePort)
};

class NetworkCardAbility : public DomainRecord<202>
{
    VM_RECORD(NetworkCardAbility)
    VM_FIELD(int32_t, NetWorkCardId)
    VM_FIELD(int32_t, NetWorkCardType)
    VM_TEXT(NetWorkCardName)
    VM_TEXT(Description)
    VM_FIELD(bool, SupportAlarm)
    VM_FIELD(bool, SupportIPConfigFlag)
    VM_FIELD(bool, SupportDHCPServerFlag)
    VM_FIELD(bool, SupportDHCPClientFlag)
    VM_FIELD(bool, SupportDNSConfigFlag)
    VM_FIELD(bool, SupportPOEConfigFlag)
};

// One port mapped on a router.
class PortMapping : public DomainRecord<1917>
{
    VM_RECORD(PortMapping)
    VM_TEXT(PortName)
    VM_FIELD(int32_t, OutPort)
    VM_TEXT(OutPortIP)
    VM_FIELD(bool, WorkingFlag)
};

class IpRangeInfo : public DomainRecord<1912>
{
    VM_RECORD(IpRangeInfo)
    VM_TEXT(BeginIpAddr)
    VM_TEXT(EndIpAddr)
    VM_TEXT(IpDescribeInfo)
};

// Going online and offline on a text message.
class I3GMessageConnectPolicyParam : public DomainRecord<138>
{
    VM_RECORD(I3GMessageConnectPolicyParam)
    VM_FIELD(bool, EnableFlag)
    VM_TEXT(ConnectMessagePhoneNO)
    VM_TEXT(ConnectMessageContent)
    VM_TEXT(DisconnectMessagePhoneNO)
    VM_TEXT(DisconnectMessageContent)
};

// Going online by schedule.
class I3GTimeConnectPolicyParam : public DomainRecord<142>
{
    VM_RECORD(I3GTimeConnectPolicyParam)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, OnlineMode)
    VM_VALUE(ScheduleTimeParam, ScheduleTimeParam)
};

class CommunicationSecurityParam : public DomainRecord<82>
{
    VM_RECORD(CommunicationSecurityParam)
    VM_FIELD(int32_t, WebMode)
    VM_FIELD(bool, CommunicationEncryptFlag)
};

class CMSRegisterServerParamV2 : public DomainRecord<77>
{
    VM_RECORD(CMSRegisterServerParamV2)
    VM_TEXT(RegisterSrvName)
    VM_TEXT(RegisterSrvIP)
    VM_FIELD(uint16_t, RegisterSrvPort)
};

class CMSDeviceRegisterInfoParam : public DomainRecord<70>
{
    VM_RECORD(CMSDeviceRegisterInfoParam)
    VM_TEXT(DeviceRegisterID)
};

class CMSCameraRegisterInfoParam : public DomainRecord<69>
{
    VM_RECORD(CMSCameraRegisterInfoParam)
    VM_FIELD(int32_t, ChannelId)
    VM_TEXT(CameraRegisterID)
};

// One extra name and value pair.
class CMSExternConfigParamV2 : public DomainRecord<72>
{
    VM_RECORD(CMSExternConfigParamV2)
    VM_TEXT(ExternConfigName)
    VM_TEXT(ExternConfigValue)
};
