// Copy and list code of the records of RecordFileQueryRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
// First, so that the accessors of the records it lends to other groups are compiled here too.
#include "domain/records/RecordFileQuerySharedRecords.h"

#include "domain/records/RecordFileQueryRecords.h"

VM_RECORD_DEFINE(LogRequestParam)
VM_RECORD_DEFINE(RecordQueryInfo)
VM_RECORD_DEFINE(LogQueryInfo)
