// Copy and list code of the records of WorkStateEncodeDisplayRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/WorkStateEncodeDisplayRecords.h"

VM_RECORD_DEFINE(EncodeQuality)
VM_RECORD_DEFINE(DeviceVideoEncodeQuality)
VM_RECORD_DEFINE(DisplayParam)
VM_RECORD_DEFINE(MonitorType)
VM_RECORD_DEFINE(Resolution)
