// Copy and list code of the records of AlarmLogDataRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AlarmLogDataRecords.h"

VM_RECORD_DEFINE(AlarmEvent)
VM_RECORD_DEFINE(AlarmRecordPolicy)
VM_RECORD_DEFINE(AlarmData)
VM_RECORD_DEFINE(AlarmExType)
VM_RECORD_DEFINE(AlarmParam)
VM_RECORD_DEFINE(ConfigChangeFlag)
VM_RECORD_DEFINE(AlarmLogQueryParam)
VM_RECORD_DEFINE(AlarmLogRecordSet)
