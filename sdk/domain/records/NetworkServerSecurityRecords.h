#pragma once

// Mobile data addresses, network storage, central registration, security settings, failed logins and
// privilege modules; NetworkServerRecords.h includes them.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>
#include <vector>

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
