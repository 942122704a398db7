// Copy and list code of the records of SnapshotQueryRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/SnapshotQueryRecords.h"

VM_RECORD_DEFINE(SnapshotTriggerParameter)
VM_RECORD_DEFINE(SnapshotQueryCondition)
VM_RECORD_DEFINE(SnapshotQueryInfo)
VM_RECORD_DEFINE(SnapshotQueryResult)
VM_RECORD_DEFINE(SnapshotStatus)
VM_RECORD_DEFINE(SnapshotSpaceInfo)
