// Copy and list code of the records of PTZAbilityRecords.h, generated once here.
#include "domain/records/PTZAbilityRecords.h"

VM_RECORD_DEFINE(PTZNorth)
