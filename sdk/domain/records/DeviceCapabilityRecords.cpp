// Copy and list code of the records of DeviceCapabilityRecords.h, generated once here.

#include "domain/records/DeviceCapabilityRecords.h"

VM_RECORD_DEFINE(LanguageAbility)
