#pragma once

// Core device records: device login, the network interface settings, users and the device summary here;
// time, address, versions, channels and device identity in CoreDeviceIdentityRecords.h.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/CoreDeviceIdentityRecords.h"

// How to reach and log in to one device, directly or through a router mapping its ports.
class DeviceInfoEx : public DomainRecord<106>
{
    VM_RECORD(DeviceInfoEx)
    VM_VALUE(InetAddr, DeviceAddr)
    VM_TEXT(UserID)
    VM_TEXT(Password)
    VM_TEXT(DeviceID)
    VM_TEXT(DeviceName)
    VM_FIELD(int32_t, DeviceType)
    VM_FIELD(bool, RouterMappingEnableFlag)
    VM_TEXT(RouterAddr)
    VM_FIELD(uint16_t, RouterMappingControlPort)
    VM_FIELD(uint16_t, RouterMappingTCPAVPort)
    VM_FIELD(uint16_t, RouterMappingRTSPPort)
    VM_FIELD(uint16_t, RouterMappingRTPPort)
    VM_FIELD(uint16_t, RouterMappingRTCPPort)
public:
    // The address and port the command connection to the device is opened on: `RouterAddr`
    // with `RouterMappingControlPort` through a router, else `DeviceAddr`. The protocol
    // version is the one the address text resolved to; `DeviceAddr`'s only when it did not
    // resolve (the IP is then empty or partial and the connection attempt fails).
    InetAddr getConnectAddr() const;
    // The same, answering whether the address text resolved.
    bool getConnectAddr(InetAddr &address) const;
};

class DeviceId : public DomainRecord<1069>
{
    VM_RECORD(DeviceId)
    VM_TEXT(Id)
};

// The settings of one network interface of a device.
class HostNetwork : public DomainRecord<410>
{
    VM_RECORD(HostNetwork)
    VM_FIELD(int32_t, NetId)
    VM_FIELD(int32_t, WorkingType)
    VM_FIELD(bool, DHCP)
    VM_TEXT(LocalIp)
    VM_TEXT(LocalSubnetMask)
    VM_TEXT(Gateway)
    VM_TEXT(PrimaryDNSIp)
    VM_TEXT(SpareDNSIp)
    VM_FIELD(int32_t, IPProtoVer)
};

class User : public DomainRecord<364>
{
    VM_RECORD(User)
    VM_TEXT(SourceId)
    VM_TEXT(IP)
    VM_FIELD(uint16_t, Port)
    VM_TEXT(UserName)
    VM_TEXT(Password)
};

// What a device reports about itself in a login or discovery reply.
class DeviceSummaryInfo : public DomainRecord<409>
{
    VM_RECORD(DeviceSummaryInfo)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, DeviceType)
    VM_TEXT(DeviceName)
    VM_TEXT(DeviceIP)
    VM_FIELD(uint16_t, DevicePort)
    VM_TEXT(MACAddr)
    VM_TEXT(ManufacturerName)
    VM_TEXT(ManufacturerId)
    VM_TEXT(ProductModel)
    VM_TEXT(SN)
    VM_TEXT(SoftWareInfo)
    VM_TEXT(HardWareInfo)
public:
    // Same type id, then every field, stopping at the first difference.
    bool operator==(const DeviceSummaryInfo &other) const;
};
