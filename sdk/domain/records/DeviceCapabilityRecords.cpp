// Copy and list code of the records of DeviceCapabilityRecords.h, generated once here.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
// First, so that the accessors of the records it lends to other groups are compiled here too.
#include "domain/records/DeviceCapabilitySharedRecords.h"

#include "domain/records/DeviceCapabilityRecords.h"

VM_RECORD_DEFINE(NetworkAbility)
VM_RECORD_DEFINE(DiskAbility)
VM_RECORD_DEFINE(I3GAbilityParam)
VM_RECORD_DEFINE(WifiAbilityParam)
VM_RECORD_DEFINE(SNMPSecurityAbility)
VM_RECORD_DEFINE(LanguageAbility)
