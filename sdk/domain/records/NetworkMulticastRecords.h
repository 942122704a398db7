#pragma once

// Network, multicast and wifi records: multicast sending, wifi settings and hotspots, network
// card state, DDNS providers, a recorder channel's access to a remote camera, port mapping per
// channel, camera makers and free named settings. Secrets are carried as the device needs them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>

class MulticastParam : public DomainRecord<197>
{
    VM_RECORD(MulticastParam)
    VM_FIELD(bool, MulticastEnableFlag)
    VM_FIELD(uint16_t, MulticastPort)
    VM_FIELD(int32_t, MulticastInterval)
    VM_TEXT(MulticastHostIP) // the multicast group address
    VM_FIELD(int32_t, MulticastIPProtoVer)
};

// The wifi client settings.
class WifiParam : public DomainRecord<398>
{
    VM_RECORD(WifiParam)
    VM_FIELD(bool, EnableFlag)
    VM_TEXT(SSID)
    VM_TEXT(Password)
    VM_FIELD(bool, UseDynamicIPFlag)
    VM_TEXT(StaticIP)
    VM_TEXT(SubnetMask)
    VM_TEXT(Gateway)
    VM_TEXT(DNS)
};

// One network a wifi scan found.
class WifiHotspotParam : public DomainRecord<396>
{
    VM_RECORD(WifiHotspotParam)
    VM_TEXT(SSID)
    VM_TEXT(EncryptionType)
    VM_FIELD(int32_t, SignalQuality)
};

// The state of a network card, also pushed unasked by the device.
class NetworkCardStatus : public DomainRecord<203>
{
    VM_RECORD(NetworkCardStatus)
    VM_FIELD(int32_t, NetworkCardId)
    VM_FIELD(int32_t, ConnectStatus)
    VM_FIELD(int32_t, Speed)
    VM_FIELD(bool, IPConflictedFlag)
    VM_FIELD(int32_t, State)
};

// One dynamic DNS service offered.
class DDNSProvider : public DomainRecord<92>
{
    VM_RECORD(DDNSProvider)
    VM_FIELD(int32_t, ProviderId)
    VM_TEXT(ProviderName)
    VM_TEXT(HostName)
};

// How a recorder channel reaches a remote camera, with the login there.
class ChannelAccessParam : public DomainRecord<5005>
{
    VM_RECORD(ChannelAccessParam)
    VM_FIELD(int32_t, ChannelId) // the recorder's own channel
    VM_TEXT(LocalChannelName)
    VM_TEXT(HostIp)
    VM_FIELD(uint16_t, Port)
    VM_FIELD(int32_t, RemoteChannelId)
    VM_FIELD(int32_t, Protocol)
    VM_TEXT(UserId)
    VM_TEXT(Passwd)
    VM_TEXT(DeviceId)
    VM_FIELD(int32_t, DeviceType)
    VM_TEXT(MACAddress)
};

// The ports a recorder maps through to the camera on one channel: each Mapping port is the
// recorder's, each Original port the camera's.
class NvrRawDataForwardingMapParam : public DomainRecord<5371>
{
    VM_RECORD(NvrRawDataForwardingMapParam)
    VM_FIELD(int32_t, ChannelID)
    VM_FIELD(int32_t, MappingHttpPort)
    VM_FIELD(int32_t, OriginalHttpPort)
    VM_FIELD(int32_t, MappingMediaPort)
    VM_FIELD(int32_t, OriginalMediaPort)
    VM_FIELD(int32_t, MappingReservePort1)
    VM_FIELD(int32_t, OriginalReservePort1)
    VM_FIELD(int32_t, MappingReservePort2)
    VM_FIELD(int32_t, OriginalReservePort2)
};

// One named setting.
class SmartConfigureParam : public DomainRecord<5322>
{
    VM_RECORD(SmartConfigureParam)
    VM_TEXT(Name)
    VM_TEXT(Value)
};

// A camera maker a recorder can reach; the name holds at most 32 characters.
class NVRManufacturer : public DomainRecord<5321>
{
    VM_RECORD(NVRManufacturer)
    VM_FIELD(int32_t, ManufacturerFlag)
    VM_FIELD(int32_t, ManufacturerPort)
    VM_FIXED_TEXT(33, ManufacturerName)
};
