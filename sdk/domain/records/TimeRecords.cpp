// Copy and list code of the records of TimeRecords.h, generated once here.
#include "domain/records/TimeRecords.h"

VM_RECORD_DEFINE(TimeZoneType)
VM_RECORD_DEFINE(TimeZoneAbility)
VM_RECORD_DEFINE(TimeZoneParam)
VM_RECORD_DEFINE(RebootTime)
VM_RECORD_DEFINE(TimeRebootParam)
