// Copy and list code of the records of MediaAbilityPTZRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/MediaAbilityPTZRecords.h"

VM_RECORD_DEFINE(AudioExAbility)
VM_RECORD_DEFINE(OSDAbility)
VM_RECORD_DEFINE(MotionDetectionAbility)
VM_RECORD_DEFINE(PTZAbilityParam)
