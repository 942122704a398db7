// Copy and list code of the records of QueryInfoRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/QueryInfoRecords.h"

VM_RECORD_DEFINE(QueryHandle)
VM_RECORD_DEFINE(BeginIndex)
VM_RECORD_DEFINE(EndIndex)
VM_RECORD_DEFINE(QueryInfoType)
