#pragma once

// Privilege, system user, time zone, language, reboot and attribute list records. The privileges,
// system user and reboot times (Privilege, SystemUser, RebootWeekTime) are in
// PrivilegeSystemUserRecords.h, which this header includes.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/PrivilegeLanguageRecords.h"
#include "domain/records/PrivilegeSystemUserRecords.h"
#include "domain/records/TimeRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Attribute name to value: one value per name, enumerated by name in byte order.
using ZQAttributeMap = std::map<std::string, std::string>;

// A named set of attributes, ordered by name byte-wise.
class ZQAttributeList : public DomainRecord<5002>
{
    VM_RECORD(ZQAttributeList)
    VM_TEXT(AttributeSequenceName)
    VM_VALUE(ZQAttributeMap, AttributeSequence)
};
