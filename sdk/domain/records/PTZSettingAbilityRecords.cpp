// Copy and list code of the records of PTZSettingAbilityRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/PTZSettingAbilityRecords.h"

VM_RECORD_DEFINE(PTZParam)
VM_RECORD_DEFINE(PTZProtocol)
VM_RECORD_DEFINE(PTZTimerTimeSegment)
VM_RECORD_DEFINE(PTZOSDParam)
VM_RECORD_DEFINE(PTZStageToSpeedParam)
VM_RECORD_DEFINE(PTZSpeedParam)
VM_RECORD_DEFINE(MagnifyPTSpeedParam)
VM_RECORD_DEFINE(PTSpeedTable)
