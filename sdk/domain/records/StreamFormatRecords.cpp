// Copy and list code of the records of StreamFormatRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/StreamFormatRecords.h"

VM_RECORD_DEFINE(AudioInfo)
VM_RECORD_DEFINE(VideoInfo)
VM_RECORD_DEFINE(VideoStreamParamReq)
VM_RECORD_DEFINE(PackFormat)
VM_RECORD_DEFINE(Protocol)
