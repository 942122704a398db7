// Copy and list code of the records of DiskResourceRecords.h, generated once here.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/DiskResourceRecords.h"

VM_RECORD_DEFINE(ExternInterface)
