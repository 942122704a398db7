// Copy and list code of the records of StorageUploadRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/StorageUploadRecords.h"

VM_RECORD_DEFINE(StorageInitParam)
VM_RECORD_DEFINE(LocalStorageParam)
VM_RECORD_DEFINE(RecordChannelReq)
VM_RECORD_DEFINE(BackupStateQueryReq)
VM_RECORD_DEFINE(HDStorageInitParam)
VM_RECORD_DEFINE(RaidGlobalConfig)
VM_RECORD_DEFINE(WritePolicy)
VM_RECORD_DEFINE(SpacePolicy)
VM_RECORD_DEFINE(UploadPolicy)
VM_RECORD_DEFINE(UpdateParam)
