// Copy and list code of the records of PrivilegeSystemUserRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/PrivilegeSystemUserRecords.h"

VM_RECORD_DEFINE(Privilege)
VM_RECORD_DEFINE(SystemUser)
VM_RECORD_DEFINE(RebootWeekTime)
