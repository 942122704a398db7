#pragma once

// Network setting records: the ports a device serves on, PPPoE, MTU, router port mapping, the
// mobile data policy and state, the wireless state and addresses, 802.1X, P2P, the RTSP address
// rule and the parameters of a device search. Secrets are carried as the device needs them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DeviceSearchRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The mapping of the device's ports on a router.
class DevicePortMappingParam : public DomainRecord<1918>
{
    VM_RECORD(DevicePortMappingParam)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, MapMode, 1)
    VM_VALUE(RecordList<PortMapping>, PortMappingList)
};

// 802.1X authentication of one network card.
class Client8021x : public DomainRecord<429>
{
    VM_RECORD(Client8021x)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, Version, 1)
    VM_TEXT(UserName)
    VM_TEXT(PassWord)
    VM_TEXT(NetworkCardName, "eth0")
};

// The ports of one device.
class DevicePort : public DomainRecord<111>
{
    VM_RECORD(DevicePort)
    VM_TEXT(DeviceId)
    VM_FIELD(uint16_t, ControlPort)
    VM_FIELD(uint16_t, TCPAVPort)
    VM_FIELD(uint16_t, RTSPPort)
    VM_FIELD(uint16_t, RTPPort)
    VM_FIELD(uint16_t, RTCPPort)
    VM_FIELD(uint16_t, RegisterPort)
    VM_FIELD(uint16_t, HttpPort)
    VM_FIELD(uint16_t, ReservePort1)
    VM_FIELD(uint16_t, ReservePort2)
    VM_FIELD(uint16_t, ReservePort3)
    VM_FIELD(uint16_t, ReservePort4)
};

class PPPoEParam : public DomainRecord<224>
{
    VM_RECORD(PPPoEParam)
    VM_FIELD(bool, PPPoEEnableFlag)
    VM_TEXT(PPPoEUserName)
    VM_TEXT(PPPoEPassword)
};

class MTUParam : public DomainRecord<195>
{
    VM_RECORD(MTUParam)
    VM_FIELD(int32_t, MTUValue)
};

// The start ports of the HTTP and media port mapping.
class StartMapPort : public DomainRecord<5372>
{
    VM_RECORD(StartMapPort)
    VM_FIELD(int32_t, HttpStartMapPort)
    VM_FIELD(int32_t, MediaStartMapPort)
};

// The identifier of one network card.
class NetId : public DomainRecord<807>
{
    VM_RECORD(NetId)
    VM_FIELD(int32_t, Id)
};

// When the mobile data connection is made.
class I3GPolicyParam : public DomainRecord<140>
{
    VM_RECORD(I3GPolicyParam)
    VM_FIELD(bool, EnableFlag)
    VM_VALUE(I3GMessageConnectPolicyParam, I3GMessageConnectPolicyParam)
    VM_VALUE(I3GTimeConnectPolicyParam, I3GTimeConnectPolicyParam)
};

// The state of the mobile data connection.
class I3GStateParam : public DomainRecord<141>
{
    VM_RECORD(I3GStateParam)
    VM_FIELD(int32_t, ConnectState)
    VM_TEXT(Operator)
    VM_TEXT(NetType)
    VM_FIELD(int32_t, SignalQuality)
    VM_FIELD(int32_t, SIMState)
};

class WifiStateParam : public DomainRecord<399>
{
    VM_RECORD(WifiStateParam)
    VM_FIELD(int32_t, ConnectState)
    VM_FIELD(int32_t, SignalQuality)
};

// The addresses of the wireless connection.
class WifiNetworkParam : public DomainRecord<397>
{
    VM_RECORD(WifiNetworkParam)
    VM_TEXT(IP)
    VM_TEXT(SubnetMask)
    VM_TEXT(Gateway)
    VM_TEXT(PrimaryDNS)
    VM_TEXT(SpareDNS)
};

class P2PParam : public DomainRecord<423>
{
    VM_RECORD(P2PParam)
    VM_FIELD(bool, IsSupportP2P)
    VM_FIELD(bool, IsOpenP2P)
    VM_TEXT(UUID) // the device's identifier at the P2P service
};

// The rule by which the device's RTSP addresses are formed, with an example.
class RtspUrlInfo : public DomainRecord<1924>
{
    VM_RECORD(RtspUrlInfo)
    VM_TEXT(UrlRule)
    VM_TEXT(UrlExample)
};

// How to search for devices: by broadcast and/or address ranges, on one network card.
class DeviceDetectSearchParam : public DomainRecord<5009>
{
    VM_RECORD(DeviceDetectSearchParam)
    VM_FIELD(bool, UseBroadcastDetectMode)
    VM_FIELD(bool, UseIPRangesDetectMode)
    VM_VALUE(RecordList<DeviceSearchParam>, DeviceSearchParamList)
    VM_TEXT(NetworkCardName)
};
