#pragma once

// Privilege, system user, time zone, language, reboot and attribute list records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/PrivilegeLanguageRecords.h"
#include "domain/records/TimeRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One privilege with the devices it covers.
class Privilege : public DomainRecord<225>
{
    VM_RECORD(Privilege)
    VM_TEXT(Privilege)
    VM_TEXT(Desc)
    VM_FIELD(bool, HasDeviceFlag)
    VM_FIELD(bool, AllDeviceFlag)
    VM_VALUE(std::vector<std::string>, DeviceList)
};

// A system account; empty by default, no built-in password.
class SystemUser : public DomainRecord<348>
{
    VM_RECORD(SystemUser)
    VM_TEXT(UserName)
    VM_TEXT(Password)
};

// The reboot times of one day of the week.
class RebootWeekTime : public DomainRecord<5015>
{
    VM_RECORD(RebootWeekTime)
    VM_FIELD(int32_t, Week)
    VM_VALUE(std::vector<int32_t>, TimeList)
};

// Attribute name to value: one value per name, enumerated by name in byte order.
using ZQAttributeMap = std::map<std::string, std::string>;

// A named set of attributes, ordered by name byte-wise.
class ZQAttributeList : public DomainRecord<5002>
{
    VM_RECORD(ZQAttributeList)
    VM_TEXT(AttributeSequenceName)
    VM_VALUE(ZQAttributeMap, AttributeSequence)
};
