// Copy and list code of the records of RecordFileQueryRecords.h, generated once here.
#include "domain/records/RecordFileQueryRecords.h"

VM_RECORD_DEFINE(LogRequestParam)
