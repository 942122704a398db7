// Copy and list code of the records of DeviceCapabilityRecords.h, generated once here.

#include "domain/records/DeviceCapabilityRecords.h"

VM_RECORD_DEFINE(HardwareCapability)
VM_RECORD_DEFINE(SoftwareCapability)
VM_RECORD_DEFINE(NetworkAbility)
VM_RECORD_DEFINE(DiskAbility)
VM_RECORD_DEFINE(ExternUARTAbility)
VM_RECORD_DEFINE(I3GAbilityParam)
VM_RECORD_DEFINE(WifiAbilityParam)
VM_RECORD_DEFINE(SNMPSecurityAbility)
VM_RECORD_DEFINE(LanguageAbility)
