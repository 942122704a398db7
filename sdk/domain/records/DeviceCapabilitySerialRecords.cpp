// Copy and list code of the records of DeviceCapabilitySerialRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/DeviceCapabilitySerialRecords.h"

VM_RECORD_DEFINE(ExternUARTAbility)
