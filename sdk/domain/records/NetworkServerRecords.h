#pragma once

// Network, server, security and login session records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/NetworkServerSharedRecords.h"
#include "domain/records/NetworkSettingRecords.h"
#include "domain/records/UserPrivilegeRecords.h"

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

// The addresses of a mobile data connection.
class I3GNetworkParam : public DomainRecord<139>
{
    VM_RECORD(I3GNetworkParam)
    VM_TEXT(IP)
    VM_TEXT(SubnetMask)
    VM_TEXT(Gateway)
    VM_TEXT(PrimaryDNS)
    VM_TEXT(SpareDNS)
};

// A network storage share.
class NasStorageParam : public DomainRecord<198>
{
    VM_RECORD(NasStorageParam)
    VM_TEXT(NasIpAddress)
    VM_TEXT(NasUserName)
    VM_TEXT(NasPassword)
    VM_TEXT(NasPath)
};

// Registration with a central server.
class RegisterParam : public DomainRecord<288>
{
    VM_RECORD(RegisterParam)
    VM_FIELD(bool, RegisterEnableFlag)
    VM_TEXT(RegisterServerIP)
    VM_FIELD(uint16_t, RegisterServerPort)
    VM_FIELD(int32_t, IPProtoVer)
};

class SecurityParam : public DomainRecord<311>
{
    VM_RECORD(SecurityParam)
    VM_FIELD(int32_t, LoginMode)
    VM_FIELD(int32_t, WebMode)
    VM_FIELD(bool, CommunicationEncryptFlag)
    VM_FIELD(int32_t, AccountsLockTime)
    VM_FIELD(int32_t, AccountsUnlockTime)
    VM_FIELD(int32_t, MaxSeriesLoginErrorCount)
    VM_FIELD(bool, AccountsLockEnableFlag)
    VM_FIELD(int32_t, PasswordVerifyMode)
    VM_FIELD(int32_t, PasswordLeastLength)
    VM_FIELD(int32_t, PasswordLevel, 1)
    VM_FIELD(bool, ModifyPasswordFlag)
};

// One logged-in session of a user.
class LoginSession : public DomainRecord<170>
{
    VM_RECORD(LoginSession)
    VM_FIELD(uint16_t, SessionId)
    VM_VALUE(std::vector<std::string>, PrivilegesList)
    VM_FIELD(double, Time) // a double: fractions stay exact
    VM_VALUE(PrivilegeUser, LoginUser)
    VM_TEXT(FromIP)
};

class LoginFailedUser : public DomainRecord<167>
{
    VM_RECORD(LoginFailedUser)
    VM_TEXT(UserName)
    VM_FIELD(int32_t, LoginFailedCount)
    VM_FIELD(int32_t, LoginTime)
};

// One module of the privilege system.
class PrivilegeModule : public DomainRecord<227>
{
    VM_RECORD(PrivilegeModule)
    VM_TEXT(ModuleName)
    VM_TEXT(PrivilegeID)
};
