// Copy and list code of the records of RecorderDisplayRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/RecorderDisplayRecords.h"

VM_RECORD_DEFINE(LastPlayLayout)
VM_RECORD_DEFINE(MessageControlUIOperate)
VM_RECORD_DEFINE(OperateLogInfo)
VM_RECORD_DEFINE(TranspondServiceParam)
