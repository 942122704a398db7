// Copy and list code of the records of AlarmPolicySourcePushRecords.h, generated once here.
#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/AlarmPolicySourcePushRecords.h"

VM_RECORD_DEFINE(ChannelIOAlarmEvent)
VM_RECORD_DEFINE(RecordAlarmSourceParam)
VM_RECORD_DEFINE(AlarmPushServerAddress)
VM_RECORD_DEFINE(AppTokenList)
VM_RECORD_DEFINE(FaceDetectParam)
