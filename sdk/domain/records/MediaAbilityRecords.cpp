// Copy and list code of the records of MediaAbilityRecords.h, generated once here.

#include "domain/records/MediaAbilityRecords.h"

VM_RECORD_DEFINE(AudioExAbility)
