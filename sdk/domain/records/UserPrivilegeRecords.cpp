// Copy and list code of the records of UserPrivilegeRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/UserPrivilegeRecords.h"

VM_RECORD_DEFINE(PrivilegeUser)
VM_RECORD_DEFINE(PrivilegeGroup)
