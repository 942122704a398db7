// Copy and list code of the records of MotionDetectionEventRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/MotionDetectionEventRecords.h"

VM_RECORD_DEFINE(MotionDetectionParam)
VM_RECORD_DEFINE(MotionDetectionEvent)
