// Copy and list code of the records of LogRecordQueryRecords.h, generated once here.
#include "domain/records/LogRecordQueryRecords.h"

VM_RECORD_DEFINE(LogInfo)
VM_RECORD_DEFINE(LogQueryResult)
VM_RECORD_DEFINE(RecordTimeSegment)
VM_RECORD_DEFINE(RecordQueryResult)
