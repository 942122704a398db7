// Copy and list code of the records of RecordFileQueryPlaybackRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/RecordFileQueryPlaybackRecords.h"

VM_RECORD_DEFINE(PlayException)
VM_RECORD_DEFINE(RecordStreamCtrlInfo)
VM_RECORD_DEFINE(RecordStreamResponseInfo)
VM_RECORD_DEFINE(Response)
VM_RECORD_DEFINE(ResponseInfo)
