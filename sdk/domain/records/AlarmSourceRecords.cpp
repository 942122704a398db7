// Copy and list code of the records of AlarmSourceRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AlarmSourceRecords.h"

VM_RECORD_DEFINE(MotionDetectionParamV2)
VM_RECORD_DEFINE(AlarmSourceParam)
// The kind default, after the id; a copy keeps the source's kind.
IOAlarmInSourceParam::IOAlarmInSourceParam()
{
    setSourceType(1);
}
VM_RECORD_DEFINE_COPY(IOAlarmInSourceParam)

// The kind default, after the id; a copy keeps the source's kind.
MotionDetectSourceParam::MotionDetectSourceParam()
{
    setSourceType(2);
}
VM_RECORD_DEFINE_COPY(MotionDetectSourceParam)

// The kind default, after the id; a copy keeps the source's kind.
DiskAlarmSourceParam::DiskAlarmSourceParam()
{
    setSourceType(3);
}
VM_RECORD_DEFINE_COPY(DiskAlarmSourceParam)

// The kind default, after the id; a copy keeps the source's kind.
NetworkAlarmSourceParam::NetworkAlarmSourceParam()
{
    setSourceType(5);
}
VM_RECORD_DEFINE_COPY(NetworkAlarmSourceParam)

// The kind default, after the id; a copy keeps the source's kind.
PIRAlarmSourceParam::PIRAlarmSourceParam()
{
    setSourceType(22);
}
VM_RECORD_DEFINE_COPY(PIRAlarmSourceParam)

VM_RECORD_DEFINE(VideoLostAlarmParam)
VM_RECORD_DEFINE(NVRIntelligenceAlarm)
VM_RECORD_DEFINE(ScheduleTimeSegment)
VM_RECORD_DEFINE(RecordBackupCondition)
VM_RECORD_DEFINE(SnapshotParameter)
