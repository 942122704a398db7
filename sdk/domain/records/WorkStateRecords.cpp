// Copy and list code of the records of WorkStateRecords.h, generated once here.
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
