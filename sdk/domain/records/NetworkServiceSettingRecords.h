#pragma once

// Dynamic DNS (a provider and the maker's own service with its ability), Bonjour and UPnP, the alarm centre
// and SNMP v1/v2c/v3; NetworkServiceRecords.h includes them. Secrets are carried as the device needs them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

// Dynamic DNS through a provider.
class DDNSParam : public DomainRecord<90>
{
    VM_RECORD(DDNSParam)
    VM_FIELD(bool, DDNSEnableFlag)
    VM_FIELD(int32_t, DDNSProviderId, -1)
    VM_TEXT(DDNSAccounts) // account name at the provider
    VM_TEXT(DDNSDomainName)
    VM_TEXT(DDNSPassword)
    VM_TEXT(DDNSNetworkCardName)
};

// Whether the device supports the maker's DDNS service; the host name holds at most 64 characters.
class VarnekDDNSAbility : public DomainRecord<5028>
{
    VM_RECORD(VarnekDDNSAbility)
    VM_FIELD(bool, IsSupportVarnekDDNS)
    VM_FIXED_TEXT(65, VarnekDDNSHostName)
};

// The maker's DDNS service: a domain name of at most 64 and a card name of at most 32 characters.
class VarnekDDNSParam : public DomainRecord<5021>
{
    VM_RECORD(VarnekDDNSParam)
    VM_FIELD(bool, DDNSEnableFlag)
    VM_FIXED_TEXT(65, DDNSDomainName)
    VM_FIXED_TEXT(33, NetWorkCardName)
};

class BonjourServiceParam : public DomainRecord<55>
{
    VM_RECORD(BonjourServiceParam)
    VM_FIELD(bool, BonjourEnableFlag)
};

class UpnpServiceParam : public DomainRecord<363>
{
    VM_RECORD(UpnpServiceParam)
    VM_FIELD(bool, UpnpEnableFlag)
};

// The alarm centre the device reports to.
class AlarmServiceParam : public DomainRecord<25>
{
    VM_RECORD(AlarmServiceParam)
    VM_FIELD(bool, AlarmCenterEnableFlag)
    VM_TEXT(AlarmCenterServerIP)
    VM_FIELD(uint16_t, AlarmCenterServerPort)
    VM_FIELD(int32_t, IPProtoVer) // IP protocol version of the address
};

// SNMP in versions 1, 2c and 3; levels and algorithms start unset (-1).
class SNMPParam : public DomainRecord<1926>
{
    VM_RECORD(SNMPParam)
    VM_FIELD(bool, SNMPEnableV1)
    VM_FIELD(bool, SNMPEnableV2c)
    VM_FIELD(bool, SNMPEnableV3)
    VM_FIELD(uint16_t, SNMPPort, 161)
    VM_TEXT(TrapAddress)
    VM_FIELD(uint16_t, TrapPort, 162)
    VM_TEXT(TrapCommunity)
    VM_TEXT(ReadCommunity)
    VM_TEXT(WriteCommunity)
    VM_TEXT(ReadSecurityName)
    VM_FIELD(int32_t, ReadSecurityLevel, -1)
    VM_FIELD(int32_t, ReadEncryAlgorithm, -1)
    VM_TEXT(ReadEncryPassWord)
    VM_FIELD(int32_t, ReadAuthAlgorithm, -1)
    VM_TEXT(ReadAuthPassWord)
    VM_TEXT(WriteSecurityName)
    VM_FIELD(int32_t, WriteSecurityLevel, -1)
    VM_FIELD(int32_t, WriteEncryAlgorithm, -1)
    VM_TEXT(WriteEncryPassWord)
    VM_FIELD(int32_t, WriteAuthAlgorithm, -1)
    VM_TEXT(WriteAuthPassWord)
};
