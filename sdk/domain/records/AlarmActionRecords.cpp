// Copy and list code of the records of AlarmActionRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AlarmActionRecords.h"

VM_RECORD_DEFINE(SendMailAction)
VM_RECORD_DEFINE(AlarmPTZActionEx)
VM_RECORD_DEFINE(AlarmAction)
VM_RECORD_DEFINE(AlarmRecordAction)
VM_RECORD_DEFINE(AlarmPTZAction)
VM_RECORD_DEFINE(AlarmOverlayAction)
VM_RECORD_DEFINE(NVRAlarmAction)
