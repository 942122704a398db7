// Copy and list code of the records of DeviceCapabilityHardwareRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/DeviceCapabilityHardwareRecords.h"

VM_RECORD_DEFINE(HardwareCapability)
VM_RECORD_DEFINE(SoftwareCapability)
