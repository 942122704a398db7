#pragma once

// Privilege, system user, time zone, language, reboot and attribute list records.

#include "domain/BaseDomain.h"
#include "domain/DomainField.h"

#include <cstdint>
#include <string>

// One language a device offers.
class LanguageType : public DomainRecord<158>
{
    VM_RECORD(LanguageType)
    VM_FIELD(int32_t, LanguageID)
    VM_TEXT(LanguageName)
};
