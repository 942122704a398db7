// Copy and list code of the records of PeripheralProtocolRecords.h, generated once here.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/PeripheralProtocolRecords.h"

VM_RECORD_DEFINE(RS485Info)
VM_RECORD_DEFINE(RS485DeviceInfo)
VM_RECORD_DEFINE(RS232DeviceInfo)
VM_RECORD_DEFINE(ScanRegistersParam)
VM_RECORD_DEFINE(ProtocolInfo)
VM_RECORD_DEFINE(ProtocolType)
VM_RECORD_DEFINE(ProtocolConfigAbility)
VM_RECORD_DEFINE(ProtocolConfigParamItem)
VM_RECORD_DEFINE(ProtocolConfigParam)
VM_RECORD_DEFINE(ProtocolTypeInfo)
