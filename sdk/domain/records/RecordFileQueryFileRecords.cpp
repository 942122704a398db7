// Copy and list code of the records of RecordFileQueryFileRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/RecordFileQueryFileRecords.h"

VM_RECORD_DEFINE(RecordFile)
VM_RECORD_DEFINE(RecordFileEx)
VM_RECORD_DEFINE(RecordFileSearchParam)
VM_RECORD_DEFINE(RecordSummaryInfo)
VM_RECORD_DEFINE(RecordQueryCondition)
