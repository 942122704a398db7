// Copy and list code of the records of SnapshotImageRecords.h, generated once here.
#include "domain/records/SnapshotImageRecords.h"

VM_RECORD_DEFINE(ImageFormat)
VM_RECORD_DEFINE(SnapshotParam)
VM_RECORD_DEFINE(SnapshotStorageParam)
VM_RECORD_DEFINE(SnapshotParamEX)
VM_RECORD_DEFINE(RemoteSnapshotParam)
VM_RECORD_DEFINE(ManualSnapshotParameter)
VM_RECORD_DEFINE(SnapShotConfig)
VM_RECORD_DEFINE(SnapshotFile)

