// Copy and list code of the records of AudioQualityRecords.h, generated once here.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AudioQualityRecords.h"

VM_RECORD_DEFINE(AudioEncodeQuality)
VM_RECORD_DEFINE(AudioAbility)
VM_RECORD_DEFINE(BitrateType)
VM_RECORD_DEFINE(BlindAbilityConfigure)
VM_RECORD_DEFINE(BlindAreaInfo)
