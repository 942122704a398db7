// Copy and list code of the records of AVAbilityTreeRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AVAbilityTreeRecords.h"

VM_RECORD_DEFINE(UserVideoParam)
VM_RECORD_DEFINE(AVAbility)
