// Copy and list code of the records of ScheduleActionRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/ScheduleActionRecords.h"

VM_RECORD_DEFINE(ScheduleTime)
VM_RECORD_DEFINE(ScheduleTimeParam)
VM_RECORD_DEFINE(AlarmLinkageParam)
VM_RECORD_DEFINE(AlarmActionParam)
VM_RECORD_DEFINE(AlarmOutAction)
// The kind default, after the id; a copy keeps the source's kind.
RecordActionParam::RecordActionParam()
{
    setActionType(4);
}
VM_RECORD_DEFINE_COPY(RecordActionParam)

VM_RECORD_DEFINE(PTZActionParam)
