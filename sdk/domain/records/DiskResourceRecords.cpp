// Copy and list code of the records of DiskResourceRecords.h, generated once here.

#include "domain/records/DiskResourceRecords.h"

VM_RECORD_DEFINE(ExternInterface)
