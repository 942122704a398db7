// Copy and list code of the records of VideoDisplayRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/VideoDisplayRecords.h"

VM_RECORD_DEFINE(VideoOSDFont)
VM_RECORD_DEFINE(VideoOSDInfo)
VM_RECORD_DEFINE(VideoDisplayDeviceInfo)
VM_RECORD_DEFINE(VideoDisplayConfigure)
VM_RECORD_DEFINE(VideoOutAbility)
VM_RECORD_DEFINE(WindowModeInfo)
VM_RECORD_DEFINE(WorkingMode)
VM_RECORD_DEFINE(WorkingModeAbility)
