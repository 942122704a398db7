// Copy and list code of the records of PTZAbilityRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/PTZAbilityRecords.h"

VM_RECORD_DEFINE(PTZNorth)
VM_RECORD_DEFINE(IRPowerItem)
VM_RECORD_DEFINE(IRPowerParamV2)
VM_RECORD_DEFINE(PTZAbility)
VM_RECORD_DEFINE(PTZTourNode)
VM_RECORD_DEFINE(PTCheckParam)
