// Copy and list code of the protocol records (ProtocolResultRecords.h): results, the device summary,
// record policies and queries, address, data channel and video stream requests.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/ProtocolResultRecords.h"

VM_RECORD_DEFINE(EtResult)
VM_RECORD_DEFINE(EtDeviceSummaryInfo)
VM_RECORD_DEFINE(EtScheduleTime)
VM_RECORD_DEFINE(EtRecordPolicy)
VM_RECORD_DEFINE(EtRecordQuery)
VM_RECORD_DEFINE(EtRecordTimeSegment)
VM_RECORD_DEFINE(EtAlarmInfoExRecordSet)
VM_RECORD_DEFINE(EtResultNumber)
VM_RECORD_DEFINE(EtHostNetwork)
VM_RECORD_DEFINE(EtAddressReq)
VM_RECORD_DEFINE(EtDataChannelReq)
VM_RECORD_DEFINE(EtVideoStreamReq)
