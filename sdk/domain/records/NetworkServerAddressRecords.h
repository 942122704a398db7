#pragma once

// Intercom requests, address ranges and the address filter, network cards, server parameters and the
// multicast identity of a device; NetworkServerRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/NetworkSettingRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// A request for an intercom channel.
class InterPhoneRequestInfo : public DomainRecord<146>
{
    VM_RECORD(InterPhoneRequestInfo)
    VM_FIELD(int32_t, DecodeType)
    VM_FIELD(int32_t, DataChannelId)
};

// One range of addresses; the version is named IPProVer here.
class IPAddrSegment : public DomainRecord<147>
{
    VM_RECORD(IPAddrSegment)
    VM_FIELD(int32_t, IPProVer)
    VM_TEXT(BeginIP)
    VM_TEXT(EndIP)
};

// The device's IP address filter.
class IPFilterParam : public DomainRecord<150>
{
    VM_RECORD(IPFilterParam)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, FilterType)
    VM_VALUE(RecordList<IPAddrSegment>, IPAddrList)
};

// One network card.
class NetworkParam : public DomainRecord<205>
{
    VM_RECORD(NetworkParam)
    VM_FIELD(int32_t, NetworkCardId)
    VM_FIELD(int32_t, WorkingType)
    VM_FIELD(bool, AutoGetIpFlag)
    VM_TEXT(DhcpIp)
    VM_TEXT(LocalIp)
    VM_TEXT(LocalSubnetMask)
    VM_TEXT(Gateway)
    VM_FIELD(bool, AutoGetDNSFlag)
    VM_TEXT(PrimaryDNSIp)
    VM_TEXT(SpareDNSIp)
    VM_FIELD(int32_t, IPProtoVer)
};

class ServerParameter : public DomainRecord<314>
{
    VM_RECORD(ServerParameter)
    VM_TEXT(DeviceId)
    VM_TEXT(DeviceName)
    VM_FIELD(int32_t, Version)
    VM_FIELD(uint16_t, ClientBroadcastPort)
    VM_FIELD(uint16_t, WebServicePort)
    VM_FIELD(uint16_t, AlarmCenterPort)
    VM_FIELD(int32_t, WorkingModeID)
    VM_FIELD(int32_t, LanguageID)
    VM_FIELD(bool, NTPStartFlag)
    VM_VALUE(::DevicePort, DevicePort)
};

// A device's identity and network settings.
class MulticastInfo : public DomainRecord<196>
{
    VM_RECORD(MulticastInfo)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, DeviceType)
    VM_TEXT(ManufacturerName)
    VM_TEXT(ProductModel)
    VM_TEXT(MACAddress)
    VM_TEXT(BarCode)
    VM_TEXT(HardwareVer)
    VM_TEXT(SoftwareVer)
    VM_TEXT(DeviceIP)
    VM_TEXT(SubnetMask)
    VM_TEXT(Gateway)
    VM_TEXT(PreferredDNSIp)
    VM_FIELD(uint16_t, ControlPort)
};
