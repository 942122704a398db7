// Copy and list code of the records of WorkStateRecords.h, generated once here.
#include "domain/records/WorkStateRecords.h"

VM_RECORD_DEFINE(CpuStatistic)
VM_RECORD_DEFINE(MemStatistic)
VM_RECORD_DEFINE(DiskStatistic)
VM_RECORD_DEFINE(DeviceWorkState)
