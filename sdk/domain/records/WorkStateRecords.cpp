// Copy and list code of the records of WorkStateRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
// First, so that the accessors of the records it lends to other groups are compiled here too.
#include "domain/records/WorkStateSharedRecords.h"
#include "domain/records/WorkStateStatisticRecords.h"

#include "domain/records/WorkStateRecords.h"

VM_RECORD_DEFINE(CpuStatistic)
VM_RECORD_DEFINE(MemStatistic)
VM_RECORD_DEFINE(DiskStatistic)
VM_RECORD_DEFINE(DeviceWorkState)
VM_RECORD_DEFINE(McuInfo)
VM_RECORD_DEFINE(MCUSelfCheckParam)
VM_RECORD_DEFINE(EncodeQuality)
VM_RECORD_DEFINE(DeviceVideoEncodeQuality)
VM_RECORD_DEFINE(DisplayParam)
VM_RECORD_DEFINE(MonitorType)
VM_RECORD_DEFINE(Resolution)
VM_RECORD_DEFINE(OSDPrintTime)
