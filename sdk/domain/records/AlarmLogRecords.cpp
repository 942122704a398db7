// Copy and list code of the records of AlarmLogRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AlarmLogRecords.h"

VM_RECORD_DEFINE(AlarmIOEvent)
VM_RECORD_DEFINE(CameraMaskEvent)
VM_RECORD_DEFINE(AlarmQueryInfo)
