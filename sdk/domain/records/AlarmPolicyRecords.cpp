// Copy and list code of the records of AlarmPolicyRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AlarmPolicyRecords.h"

VM_RECORD_DEFINE(AlarmLinkagePolicy)
VM_RECORD_DEFINE(AlarmActionPolicy)
VM_RECORD_DEFINE(AlarmType)
VM_RECORD_DEFINE(VideoLoseDetectionEvent)
