// Copy and list code of the records of RecordingScheduleRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/RecordingScheduleRecords.h"

VM_RECORD_DEFINE(ScheduleWeek)
VM_RECORD_DEFINE(ScheduleRecordPolicy)
VM_RECORD_DEFINE(ScheduleRecordParam)
VM_RECORD_DEFINE(SavePolicy)
VM_RECORD_DEFINE(RecordQualityParam)
VM_RECORD_DEFINE(RecordBackupParam)
VM_RECORD_DEFINE(RecordDirSpaceInfo)
VM_RECORD_DEFINE(ManualRecordPolicy)
VM_RECORD_DEFINE(ManualRecordParameter)
VM_RECORD_DEFINE(ManualRecordStatus)
VM_RECORD_DEFINE(ManualRecord)
