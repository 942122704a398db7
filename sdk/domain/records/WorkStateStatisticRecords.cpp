// Copy and list code of the records of WorkStateStatisticRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/WorkStateStatisticRecords.h"

VM_RECORD_DEFINE(CpuStatistic)
VM_RECORD_DEFINE(MemStatistic)
VM_RECORD_DEFINE(DiskStatistic)
VM_RECORD_DEFINE(DeviceWorkState)
