// Copy and list code of the records of DeviceConfigRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
// First, so that the accessors of the records it lends to other groups are compiled here too.
#include "domain/records/DeviceConfigSharedRecords.h"

#include "domain/records/DeviceConfigRecords.h"

VM_RECORD_DEFINE(DeviceAccessParam)
VM_RECORD_DEFINE(DeviceOSDInfo)
VM_RECORD_DEFINE(DeviceROIInfoParam)
VM_RECORD_DEFINE(DeviceAVStreamParam)
VM_RECORD_DEFINE(DeviceMcuInfo)
