// Copy and list code of the records of MotionDetectionRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
// First, so that the accessors of the records it lends to other groups are compiled here too.
#include "domain/records/MotionDetectionSharedRecords.h"

#include "domain/records/MotionDetectionRecords.h"

VM_RECORD_DEFINE(MotionDetectionAbilityConfigure)
VM_RECORD_DEFINE(MotionDetectionEventV2)
VM_RECORD_DEFINE(ROIConfigure)
VM_RECORD_DEFINE(PIRAlarmAbility)
VM_RECORD_DEFINE(NetworkAlarmParam)
