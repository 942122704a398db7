// Copy and list code of the records of QueryAlarmRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/QueryAlarmRecords.h"

VM_RECORD_DEFINE(QueryInfo)
VM_RECORD_DEFINE(QueryResult)
VM_RECORD_DEFINE(RecordMode)
VM_RECORD_DEFINE(AlarmInfo)
VM_RECORD_DEFINE(AlarmInfoRecordSet)
VM_RECORD_DEFINE(AlarmQueryResult)
