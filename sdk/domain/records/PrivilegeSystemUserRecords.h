#pragma once

// Privileges with the devices they cover, the system account and the reboot times of a weekday.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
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
