// Copy and list code of the records of PrivilegeSystemRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/PrivilegeSystemRecords.h"

VM_RECORD_DEFINE(ZQAttributeList)
