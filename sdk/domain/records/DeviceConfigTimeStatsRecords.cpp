// Copy and list code of the records of DeviceConfigTimeStatsRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/DeviceConfigTimeStatsRecords.h"

VM_RECORD_DEFINE(DeviceDateTime)
VM_RECORD_DEFINE(DeviceRecordStatReport)
