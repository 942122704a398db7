// Copy and list code of the records of BackupTaskRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/BackupTaskRecords.h"

VM_RECORD_DEFINE(BackupSettingParameter)
VM_RECORD_DEFINE(BackupReq)
VM_RECORD_DEFINE(BackupTaskQueryReq)
VM_RECORD_DEFINE(BackupDeviceName)
VM_RECORD_DEFINE(TaskId)
VM_RECORD_DEFINE(RecordDirInfo)
