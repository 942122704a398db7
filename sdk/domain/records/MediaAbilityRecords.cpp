// Copy and list code of the records of MediaAbilityRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/MediaAbilityRecords.h"

VM_RECORD_DEFINE(VideoAbility)
VM_RECORD_DEFINE(SensorAbility)
VM_RECORD_DEFINE(BlindAbility)
