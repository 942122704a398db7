// Copy and list code of the records of SnapshotImageRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
// First, so that the accessors of the records it lends to other groups are compiled here too.
#include "domain/records/SnapshotImageSharedRecords.h"

#include "domain/records/SnapshotImageRecords.h"

VM_RECORD_DEFINE(ImageFormat)
VM_RECORD_DEFINE(SnapshotParam)
VM_RECORD_DEFINE(SnapshotStorageParam)
VM_RECORD_DEFINE(SnapshotParamEX)
VM_RECORD_DEFINE(RemoteSnapshotParam)
VM_RECORD_DEFINE(ManualSnapshotParameter)
VM_RECORD_DEFINE(SnapShotConfig)
VM_RECORD_DEFINE(SnapshotFile)

