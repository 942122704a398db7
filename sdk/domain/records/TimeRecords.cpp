// Copy and list code of the records of TimeRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/TimeRecords.h"

VM_RECORD_DEFINE(TimeZoneType)
VM_RECORD_DEFINE(TimeZoneAbility)
VM_RECORD_DEFINE(TimeZoneParam)
VM_RECORD_DEFINE(RebootTime)
VM_RECORD_DEFINE(TimeRebootParam)
