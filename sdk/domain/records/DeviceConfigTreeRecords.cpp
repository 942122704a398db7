// Copy and list code of the records of DeviceConfigTreeRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/DeviceConfigTreeRecords.h"

VM_RECORD_DEFINE(UserVideoConfig)
VM_RECORD_DEFINE(AVAbilityConfig)
