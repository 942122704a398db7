// Copy and list code of the records of AlarmSettingRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AlarmSettingRecords.h"

VM_RECORD_DEFINE(AlarmInfoExQueryParam)
VM_RECORD_DEFINE(SystemAlarmParam)
VM_RECORD_DEFINE(ManualAlarmParam)
VM_RECORD_DEFINE(AlarmSourceID)
VM_RECORD_DEFINE(AlarmActionID)
VM_RECORD_DEFINE(VideoLostAlarmEvent)
VM_RECORD_DEFINE(NVRIntelligenceAlarmEvent)
VM_RECORD_DEFINE(AlarmPushSwitchParam)
VM_RECORD_DEFINE(AlarmPushParam)
