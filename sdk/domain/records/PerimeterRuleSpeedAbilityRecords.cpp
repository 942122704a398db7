// Copy and list code of the records of PerimeterRuleSpeedAbilityRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/PerimeterRuleSpeedAbilityRecords.h"

VM_RECORD_DEFINE(ConverseAbility)
VM_RECORD_DEFINE(AbnormalSpeedAbility)
