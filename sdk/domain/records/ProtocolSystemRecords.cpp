// Copy and list code of the protocol records (ProtocolSystemRecords.h): system logs and requests, text
// files, encode formats, consumers, web port, data channels, alarm logs and outputs.

#define VM_RECORD_SOURCE // its records' accessors are compiled here (DomainField.h)
#include "domain/records/ProtocolSystemRecords.h"

VM_RECORD_DEFINE(EtSystemLogCollect)
VM_RECORD_DEFINE(EtSystemReq)
VM_RECORD_DEFINE(EtSystemResp)
VM_RECORD_DEFINE(EtTextFileData)
VM_RECORD_DEFINE(EtTextFileReadReq)
VM_RECORD_DEFINE(EtTextFileWriteReq)
VM_RECORD_DEFINE(EtVideoEncodeFormat)
VM_RECORD_DEFINE(EtVideoStreamRespParam)
VM_RECORD_DEFINE(EtConsumerId)
VM_RECORD_DEFINE(EtHeadDate)
VM_RECORD_DEFINE(EtWebServerPort)
VM_RECORD_DEFINE(EtDataChannelId)
VM_RECORD_DEFINE(EtAlarmLogCollect)
VM_RECORD_DEFINE(EtAlarmOut)
