#pragma once

// Device capability records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"
#include "domain/records/PrivilegeLanguageRecords.h"

#include <vector>

// The languages a device offers.
class LanguageAbility : public DomainRecord<157>
{
    VM_RECORD(LanguageAbility)
    VM_VALUE(std::vector<LanguageType>, LanguageTypeList)
};
