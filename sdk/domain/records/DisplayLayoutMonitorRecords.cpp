// Copy and list code of the records of DisplayLayoutMonitorRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/DisplayLayoutMonitorRecords.h"

VM_RECORD_DEFINE(SubWinDecodingAbility)
VM_RECORD_DEFINE(LayoutDecodingAbility)
VM_RECORD_DEFINE(DecodingAbility)
VM_RECORD_DEFINE(MonitorResolution)
VM_RECORD_DEFINE(MonitorAbility)
VM_RECORD_DEFINE(MonitorTypeAbility)
