// Copy and list code of the records of StorageRecordingDiskRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/StorageRecordingDiskRecords.h"

VM_RECORD_DEFINE(DiskParam)
VM_RECORD_DEFINE(RaidInfo)
VM_RECORD_DEFINE(DiskReport)
