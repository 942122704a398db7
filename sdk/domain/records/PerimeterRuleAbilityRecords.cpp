// Copy and list code of the records of PerimeterRuleAbilityRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/PerimeterRuleAbilityRecords.h"

VM_RECORD_DEFINE(PerimeterAbility)
VM_RECORD_DEFINE(TripWireAbility)
VM_RECORD_DEFINE(MultiTripWireAbility)
