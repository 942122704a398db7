// Copy and list code of the records of DeviceChannelRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/DeviceChannelRecords.h"

VM_RECORD_DEFINE(Viss3XParam)
VM_RECORD_DEFINE(DeviceTimeSyncParam)
VM_RECORD_DEFINE(UARTParam)
VM_RECORD_DEFINE(TemperatureCheckParam)
VM_RECORD_DEFINE(UserDefineParamItem)
VM_RECORD_DEFINE(UserDefineParam)
VM_RECORD_DEFINE(ThermalOperateResultCode)
