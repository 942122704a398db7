// Copy and list code of the records of DeviceConfigRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
// First, so that the accessors of the records it lends to other groups are compiled here too.
#include "domain/records/DeviceConfigSharedRecords.h"

#include "domain/records/DeviceConfigRecords.h"

VM_RECORD_DEFINE(DeviceAccessParam)
VM_RECORD_DEFINE(CashRegistersParam)
VM_RECORD_DEFINE(DeviceProductInfo)
VM_RECORD_DEFINE(DeviceConfigureInfo)
VM_RECORD_DEFINE(DeviceServiceParam)
VM_RECORD_DEFINE(CommunicationParam)
VM_RECORD_DEFINE(DeviceResetCommandInfo)
VM_RECORD_DEFINE(DeviceDateTime)
VM_RECORD_DEFINE(DeviceImageFormat)
VM_RECORD_DEFINE(DeviceOSDInfo)
VM_RECORD_DEFINE(DeviceROIInfoParam)
VM_RECORD_DEFINE(DeviceAVStreamParam)
VM_RECORD_DEFINE(DeviceMcuInfo)
VM_RECORD_DEFINE(DeviceRecordStatReport)
VM_RECORD_DEFINE(BroadcastParam)
