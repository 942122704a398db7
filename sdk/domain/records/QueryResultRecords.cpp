// Copy and list code of the records of QueryResultRecords.h, generated once here.
#include "domain/records/QueryResultRecords.h"

VM_RECORD_DEFINE(RecordInfo)
