// Copy and list code of the records of DeviceConfigRecords.h, generated once here.
#include "domain/records/DeviceConfigRecords.h"

VM_RECORD_DEFINE(DeviceAccessParam)
VM_RECORD_DEFINE(CashRegistersParam)
