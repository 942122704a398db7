// Copy and list code of the records of IdentityLayoutDeviceRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/IdentityLayoutDeviceRecords.h"

VM_RECORD_DEFINE(CameraDevice)
VM_RECORD_DEFINE(DeviceType)
VM_RECORD_DEFINE(DeviceName)
VM_RECORD_DEFINE(DeviceTime)
VM_RECORD_DEFINE(MonitorParam)
VM_RECORD_DEFINE(LiveVideoRate)
