// Copy and list code of the records of PrivilegeLanguageRecords.h, generated once here.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/PrivilegeLanguageRecords.h"

VM_RECORD_DEFINE(LanguageType)
