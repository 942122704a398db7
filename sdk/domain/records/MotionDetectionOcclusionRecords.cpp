// Copy and list code of the records of MotionDetectionOcclusionRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/MotionDetectionOcclusionRecords.h"

VM_RECORD_DEFINE(OcclusionDetectionParam)
VM_RECORD_DEFINE(OcclusionDetectionEvent)
VM_RECORD_DEFINE(MosaicParam)
VM_RECORD_DEFINE(DiskAlarmParam)
VM_RECORD_DEFINE(DiskAlarmParamV2)
