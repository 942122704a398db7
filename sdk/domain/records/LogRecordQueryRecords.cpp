// Copy and list code of the records of LogRecordQueryRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/LogRecordQueryRecords.h"

VM_RECORD_DEFINE(LogInfo)
VM_RECORD_DEFINE(LogQueryResult)
VM_RECORD_DEFINE(RecordTimeSegment)
VM_RECORD_DEFINE(RecordQueryResult)
