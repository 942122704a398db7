// Copy and list code of the records of StorageResourceRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/StorageResourceRecords.h"

VM_RECORD_DEFINE(FileSystem)
VM_RECORD_DEFINE(DiskAttributeEx)
VM_RECORD_DEFINE(FileSystemAbility)
VM_RECORD_DEFINE(DiskSummaryInfo)
VM_RECORD_DEFINE(RaidAbility)
VM_RECORD_DEFINE(PartionalDevice)
VM_RECORD_DEFINE(CycleBufferAbility)
VM_RECORD_DEFINE(POEAbility)
VM_RECORD_DEFINE(ExternComInfo)
