// Copy and list code of the records of QueryInfoRecords.h, generated once here.
#include "domain/records/QueryInfoRecords.h"

VM_RECORD_DEFINE(QueryHandle)
VM_RECORD_DEFINE(BeginIndex)
VM_RECORD_DEFINE(EndIndex)
VM_RECORD_DEFINE(QueryInfoType)
