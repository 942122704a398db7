#pragma once

// Security, user password, network privilege and central management registration records:
// communication security, password strength, protocol verification, a system user's password
// change, network access control with its black and white lists, and the registration of the
// device with a central management server.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/DeviceSearchRecords.h"
#include "domain/records/PrivilegeSystemRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class DeviceSecurityParam : public DomainRecord<117>
{
    VM_RECORD(DeviceSecurityParam)
    VM_VALUE(CommunicationSecurityParam, CommunicationSecurityParam)
};

// The strength level of user passwords; the field has the record's name.
class UserPasswordLevel : public DomainRecord<424>
{
    VM_RECORD(UserPasswordLevel)
    VM_FIELD(int32_t, UserPasswordLevel)
};

class ProtocolSecurityParam : public DomainRecord<233>
{
    VM_RECORD(ProtocolSecurityParam)
    VM_FIELD(int32_t, SecurityVerificationType)
    VM_FIELD(bool, UserVerificationFlag)
};

// A system user with a new password, carried as the device needs it.
class SystemUserParam : public DomainRecord<349>
{
    VM_RECORD(SystemUserParam)
    VM_VALUE(SystemUser, SystemUser)
    VM_TEXT(NewPassword)
};

// Whether the device has network access control.
class NetworkPrivilegeAbility : public DomainRecord<1914>
{
    VM_RECORD(NetworkPrivilegeAbility)
    VM_FIELD(bool, SupportFlag)
};

// Network access control: address ranges refused and admitted.
class NetworkPrivilegeInfo : public DomainRecord<1913>
{
    VM_RECORD(NetworkPrivilegeInfo)
    VM_FIELD(bool, EnableFlag)
    VM_FIELD(int32_t, WorkMode)
    VM_VALUE(RecordList<IpRangeInfo>, IPBlackList)
    VM_VALUE(RecordList<IpRangeInfo>, IPWhiteList)
};

// The registration of the device with a central management server; the four lists are named
// without "List".
class CMSRegisterInfoParam : public DomainRecord<74>
{
    VM_RECORD(CMSRegisterInfoParam)
    VM_TEXT(DeviceProtocolState)
    VM_TEXT(ProtocolName)
    VM_TEXT(ProtocolVersion)
    VM_VALUE(RecordList<CMSRegisterServerParamV2>, CMSRegisterServerParam)
    VM_VALUE(RecordList<CMSDeviceRegisterInfoParam>, CMSDeviceRegisterInfoParam)
    VM_VALUE(RecordList<CMSCameraRegisterInfoParam>, CMSCameraRegisterInfoParam)
    VM_VALUE(RecordList<CMSExternConfigParamV2>, CMSExternConfigParam)
};

// A protocol the device can speak to a central management server.
class CMSProtocolParam : public DomainRecord<73>
{
    VM_RECORD(CMSProtocolParam)
    VM_TEXT(ProtocolName)
    VM_TEXT(ProtocolVersion)
    VM_TEXT(ProtocolSoftwareVersion)
};
