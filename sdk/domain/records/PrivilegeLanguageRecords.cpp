// Copy and list code of the records of PrivilegeLanguageRecords.h, generated once here.

#include "domain/records/PrivilegeLanguageRecords.h"

VM_RECORD_DEFINE(LanguageType)
