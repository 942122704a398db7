// Copy and list code of the records of RecorderValueRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/RecorderValueRecords.h"

VM_RECORD_DEFINE(ZQBool)
VM_RECORD_DEFINE(DiskId)
VM_RECORD_DEFINE(MonitorID)
VM_RECORD_DEFINE(Percent)
VM_RECORD_DEFINE(AlarmOutId)
VM_RECORD_DEFINE(ChannelName)
VM_RECORD_DEFINE(GroupId)
VM_RECORD_DEFINE(StartIndex)
