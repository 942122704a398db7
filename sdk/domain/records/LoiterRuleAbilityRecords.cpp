// Copy and list code of the records of LoiterRuleAbilityRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/LoiterRuleAbilityRecords.h"

VM_RECORD_DEFINE(LoiterAbility)
VM_RECORD_DEFINE(MultiLoiterAbility)
VM_RECORD_DEFINE(NoParkingAbility)
VM_RECORD_DEFINE(ObjLeftAbility)
VM_RECORD_DEFINE(ObjMovedAbility)
