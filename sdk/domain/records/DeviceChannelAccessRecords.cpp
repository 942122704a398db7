// Copy and list code of the records of DeviceChannelAccessRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/DeviceChannelAccessRecords.h"

VM_RECORD_DEFINE(VideoChannelStatistic)
VM_RECORD_DEFINE(MachineInfo)
VM_RECORD_DEFINE(VideoDeviceAccessParam)
VM_RECORD_DEFINE(VirtualChannelInfo)
VM_RECORD_DEFINE(WebServerInfo)
VM_RECORD_DEFINE(DDNSInfo)
