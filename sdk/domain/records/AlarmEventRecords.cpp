// Copy and list code of the records of AlarmEventRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AlarmEventRecords.h"

VM_RECORD_DEFINE(IOAlarmEvent)
VM_RECORD_DEFINE(DiskAlarmEvent)
VM_RECORD_DEFINE(NetworkAlarmEvent)
VM_RECORD_DEFINE(PIRAlarmEvent)
VM_RECORD_DEFINE(MotionDetectEvent)
// The kind default, after the id; a copy keeps the source's kind.
IOAlarmOutActionParam::IOAlarmOutActionParam()
{
    setActionType(1);
}
VM_RECORD_DEFINE_COPY(IOAlarmOutActionParam)
VM_RECORD_DEFINE(DetectServiceCtrlParam)
