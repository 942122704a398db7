// Copy and list code of the records of StorageRecordingRecords.h, generated once here.
#include "domain/records/StorageRecordingRecords.h"

VM_RECORD_DEFINE(RecordState)
