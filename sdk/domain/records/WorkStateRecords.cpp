// Copy and list code of the records of WorkStateRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
// First, so that the accessors of the records it lends to other groups are compiled here too.
#include "domain/records/WorkStateSharedRecords.h"

#include "domain/records/WorkStateRecords.h"

VM_RECORD_DEFINE(McuInfo)
VM_RECORD_DEFINE(MCUSelfCheckParam)
VM_RECORD_DEFINE(OSDPrintTime)
