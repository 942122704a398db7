// Copy and list code of the records of SnapshotImageRecords.h, generated once here.

#include "domain/records/SnapshotImageRecords.h"

VM_RECORD_DEFINE(ImageFormat)
