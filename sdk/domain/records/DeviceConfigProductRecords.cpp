// Copy and list code of the records of DeviceConfigProductRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/DeviceConfigProductRecords.h"

VM_RECORD_DEFINE(CashRegistersParam)
VM_RECORD_DEFINE(DeviceProductInfo)
VM_RECORD_DEFINE(DeviceConfigureInfo)
VM_RECORD_DEFINE(DeviceServiceParam)
VM_RECORD_DEFINE(CommunicationParam)
VM_RECORD_DEFINE(DeviceResetCommandInfo)
VM_RECORD_DEFINE(DeviceImageFormat)
VM_RECORD_DEFINE(BroadcastParam)
