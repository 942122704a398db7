// Copy and list code of the records of StorageRecordingRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
// First, so that the accessors of the records it lends to other groups are compiled here too.
#include "domain/records/StorageRecordingSharedRecords.h"

#include "domain/records/StorageRecordingRecords.h"

VM_RECORD_DEFINE(RecordState)
VM_RECORD_DEFINE(RecordPolicy)
VM_RECORD_DEFINE(FileAttribute)
VM_RECORD_DEFINE(BackupTask)
VM_RECORD_DEFINE(BackupDeviceInfo)
VM_RECORD_DEFINE(UpdateSoftwareDeviceInfo)
