#pragma once

// User and privilege records: the accounts and groups of a device's own user management, each
// with its rights as a list of Privilege. Groups and users refer to each other by name only.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/PrivilegeSystemRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// One account. The password is carried as the device needs it; nothing prints a record.
class PrivilegeUser : public DomainRecord<228>
{
    VM_RECORD(PrivilegeUser)
    VM_TEXT(UserName)
    VM_TEXT(Password)
    VM_TEXT(GroupName) // the group the user belongs to, by name
    VM_FIELD(bool, LockFlag)
    VM_FIELD(int32_t, LockTime)
    VM_FIELD(bool, MultiLoginFlag) // may be logged in more than once at a time
    VM_TEXT(Desc)
    VM_VALUE(RecordList<Privilege>, PrivilegeList)
};

// One group with its superior group, by name.
class PrivilegeGroup : public DomainRecord<226>
{
    VM_RECORD(PrivilegeGroup)
    VM_TEXT(GroupName)
    VM_TEXT(Desc)
    VM_TEXT(SupGroupName)
    VM_VALUE(RecordList<Privilege>, PrivilegeList)
};
